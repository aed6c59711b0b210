#include "board/input/TapEffectsController.h"

namespace veltrix::board {

void TapEffectsController::Awake() {
    if (!_template) return;
    const auto create = [build = _template](Node* parent) {
        kit::TapViewBase* marker = build(parent);
        marker->Initialize();
        return marker;
    };
    _pool.emplace(create, GetNode());
}

void TapEffectsController::OnEnable() {
    if (_gestureHandler) _gestureHandler->OnClick.Subscribe(this, &TapEffectsController::OnClick);
}

void TapEffectsController::OnDisable() {
    if (_gestureHandler) _gestureHandler->OnClick.Unsubscribe(this, &TapEffectsController::OnClick);
}

void TapEffectsController::OnClick(Vec2 localPosition, GestureMode) {
    if (!_pool) return;
    kit::TapViewBase* marker = _pool->GetObject(true);
    marker->GetNode()->SetPosition(_gestureHandler->LocalToWorldPoint(localPosition));
    marker->ApplyScale(1);
    marker->Animate({this, [this](kit::TapViewBase* finished) { _pool->ReturnToPool(finished); }});
}

}  // namespace veltrix::board
