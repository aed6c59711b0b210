/*
 * Hands each step of a window's life to its content controllers in list order. Showing and hiding
 * run the window's own step first; the other steps go straight to the contents.
 */
#pragma once

#include "screens/game/content/WindowContentController.h"
#include "ui/framework/windows/AbstractWindowController.h"

namespace veltrix::screens {

/// A window that passes its life on to its contents, in their order.
template <class TView>
class AbstractWindowControllerWithContent : public ui::AbstractWindowController<TView> {
public:
    const ContentControllerList& ContentControllers() const { return _contentControllers; }
    void SetContentControllers(ContentControllerList controllers) { _contentControllers = std::move(controllers); }

protected:
    void OnShow(bool playAnimation, Action onComplete) override {
        ui::AbstractWindowController<TView>::OnShow(playAnimation, std::move(onComplete));
        // Runs as soon as the base call returns and does not wait for `onComplete`, so contents
        // can start while the show animation is still playing.
        TellContents(&IWindowContentController::ShowLogic);
    }
    void OnHide(bool playAnimation, Action onComplete) override {
        // A hide without animation may end the window before it returns.
        const ContentControllerList contents = _contentControllers;
        ui::AbstractWindowController<TView>::OnHide(playAnimation, std::move(onComplete));
        for (const ContentControllerPtr& content : contents) content->HideLogic();
    }
    void OnSubscribe() override { TellContents(&IWindowContentController::OnSubscribe); }
    void OnUnsubscribe() override { TellContents(&IWindowContentController::OnUnsubscribe); }
    void OnUnload() override { TellContents(&IWindowContentController::OnUnload); }
    void OnOrientationChanged(ui::QuilScreenOrientation) override {
        TellContents(&IWindowContentController::OnOrientationChanged);
    }

private:
    void TellContents(void (IWindowContentController::*step)()) {
        // The copy keeps the loop valid and the controllers alive if a step replaces the list or
        // ends the window. After it, the loop no longer touches this object.
        const ContentControllerList contents = _contentControllers;
        for (const ContentControllerPtr& content : contents) (*content.*step)();
    }

    ContentControllerList _contentControllers;
};

}  // namespace veltrix::screens
