#include "ui/kit/popups/text/QuilPopupController.h"

namespace veltrix::kit {

void QuilPopupController::Open(QuilPopupData data) {
    _data = std::move(data);
    _isClosed = false;
}

void QuilPopupController::OnShow(bool playAnimation, Action onComplete) {
    _isClosed = false;
    _view->SetAfterActivateCallback({this, [this] {
                                         if (_data) _view->Fill(*_data);
                                     }});
    AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
}

void QuilPopupController::OnHide(bool playAnimation, Action onComplete) {
    // The data stays: a popup that a full window has hidden comes back without a new opening.
    _isClosed = true;
    AbstractWindowController::OnHide(playAnimation, std::move(onComplete));
}

void QuilPopupController::OnSubscribe() {
    if (!_data) return;
    _view->Listen(*_data);
    _manager->SetOnEscape(_data->backButtonClick.value_or(_data->button1Data.buttonClick));
}

}  // namespace veltrix::kit
