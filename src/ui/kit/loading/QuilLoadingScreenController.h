/*
 * Splits a loading screen into a view and a controller that are configured by one data struct. The
 * view owns the button and forwards its clicks to a single action, which the controller supplies.
 * The controller takes everything that differs between openings, even its screen id, from the data
 * of the last `Open`.
 */
#pragma once

#include "ui/framework/windows/AbstractWindowController.h"
#include "ui/kit/loading/LoadingPage.h"

namespace veltrix::kit {

struct QuilLoadingScreenData {
    Action onBackButtonClick;
    Action onClose;
    Action onSubscribe;
    Action onUnsubscribe;
    Action onShow;
    // Becomes the controller's `ScreenId`, which is therefore this default until the first `Open`.
    std::string screenId = "quil_loading_screen";
    bool overrideSorting = false;
    // Used only when `overrideSorting` is on.
    int sortingOrder = 0;
    /// Going back also closes the screen.
    bool needBackInvokeOnBackButtonClick = true;
};

/// The page of `QuilLoadingScreenController`.
class QuilLoadingScreenView : public ui::AbstractWindowView {
public:
    static ui::Element Template();

    void Listen(Action onBack) { _backButton->Clicked.Subscribe(std::move(onBack)); }

protected:
    // Removes every listener of the button, so a later `Listen` does not add a second call for one
    // click.
    void OnUnsubscribe() override { _backButton->Clicked.Clear(); }

private:
    Ref<engine::Button> _backButton;
};

/// Covers the screen while something loads, and reports every step of its life.
class QuilLoadingScreenController : public ui::AbstractWindowController<QuilLoadingScreenView>,
                                    public ui::IOpen<QuilLoadingScreenData> {
public:
    std::string ScreenId() const override { return _data.screenId; }
    void Open(QuilLoadingScreenData data) override;

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnShow(bool playAnimation, Action onComplete) override;
    void OnHide(bool playAnimation, Action onComplete) override;

private:
    void OnBack();

    QuilLoadingScreenData _data;
};

}  // namespace veltrix::kit
