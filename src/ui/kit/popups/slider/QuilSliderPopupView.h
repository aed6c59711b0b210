/*
 * Declares the view that the slider popup's controller fills and listens to. `Compose` binds the
 * references, and the getters lend those parts to the controller, which writes the texts, drives
 * the paginator and hands the content parent and drag listener to the slider. The controller sets
 * the activation callback before each show, since `ShowLogic` passes it on.
 */
#pragma once

#include "ui/framework/windows/AbstractWindowView.h"
#include "ui/kit/paging/QuilPaginator.h"
#include "ui/kit/popups/slider/QuilSliderPopupData.h"

namespace veltrix::kit {

/// The slider popup's card: a title, the pages, the dots and one button.
class QuilSliderPopupView : public ui::AbstractWindowView {
public:
    static ui::Element Template() { return ui::View<QuilSliderPopupView>(&QuilSliderPopupView::Compose); }

    Label* Title() const { return _title; }
    Node* ContentParent() const { return _contentParent; }
    DragListener* GetDragListener() const { return _dragListener; }
    QuilPaginator* Paginator() const { return _paginator; }
    engine::Button* GetButton() const { return _button; }
    Label* ButtonText() const { return _buttonText; }
    // The card's current width, so it is read after `ConfigureWidth` when that is used.
    float Width() const { return _card->Width(); }

    /// Runs at each show, as soon as the view is visible.
    void SetAfterActivateCallback(Action callback) { _afterActivateCallback = std::move(callback); }
    void ConfigureWidth(const QuilSliderPopupLayoutSettings& settings);
    void BuildLayout(const QuilSliderPopupLayoutSettings& settings, float pagesHeight, bool hasPaginator);

protected:
    void ShowLogic(Action onComplete) override;
    // Drops every click handler at once, the controller's included, so a later subscription does
    // not add a second one.
    void OnUnsubscribe() override { _button->Clicked.Clear(); }

private:
    ui::Element Compose();

    Ref<Node> _card;
    Ref<Label> _title;
    Ref<Node> _contentParent;
    Ref<DragListener> _dragListener;
    Ref<QuilPaginator> _paginator;
    Ref<engine::Button> _button;
    Ref<Label> _buttonText;
    Action _afterActivateCallback;
};

}  // namespace veltrix::kit
