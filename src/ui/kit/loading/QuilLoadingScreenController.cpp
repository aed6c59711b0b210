/*
 * Drives a loading page and tells its owner about each step through the actions passed to `Open`.
 * That call has to come first, because the later steps read the stored data. The page's button and
 * the escape action both end in `OnBack`.
 */
#include "ui/kit/loading/QuilLoadingScreenController.h"

#include "ui/kit/popups/PopupFrame.h"

namespace veltrix::kit {

ui::Element QuilLoadingScreenView::Template() {
    return ui::View<QuilLoadingScreenView>([](QuilLoadingScreenView& view) { return LoadingPage(view._backButton); });
}

void QuilLoadingScreenController::Open(QuilLoadingScreenData data) {
    _data = std::move(data);
    if (_data.overrideSorting) SetWindowSorting(*GetView(), true, _data.sortingOrder);
}

void QuilLoadingScreenController::OnSubscribe() {
    _view->Listen({this, &QuilLoadingScreenController::OnBack});
    _manager->SetOnEscape({this, &QuilLoadingScreenController::OnBack});
    _data.onSubscribe();
}

void QuilLoadingScreenController::OnUnsubscribe() {
    if (_manager) _manager->SetOnEscape({});
    _data.onUnsubscribe();
}

void QuilLoadingScreenController::OnShow(bool playAnimation, Action onComplete) {
    // Copied first, so that the action of this showing still runs if the base call leads to
    // another `Open`.
    const Action onShow = _data.onShow;
    AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
    onShow();
}

void QuilLoadingScreenController::OnHide(bool playAnimation, Action onComplete) {
    // The hide's completion may open the screen again, with other data.
    const Action onClose = _data.onClose;
    AbstractWindowController::OnHide(playAnimation, std::move(onComplete));
    onClose();
}

void QuilLoadingScreenController::OnBack() {
    // Going back can close the screen and so let it open again with other data; the copy is still
    // the action of the page that was pressed. It runs after the manager has been told to go back.
    const Action onBackButtonClick = _data.onBackButtonClick;
    if (_data.needBackInvokeOnBackButtonClick) _manager->Back();
    onBackButtonClick();
}

}  // namespace veltrix::kit
