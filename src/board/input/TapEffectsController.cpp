/*
 * Answers each click from the gesture handler with a marker taken from a pool, which goes back
 * there when its animation ends. Awake builds the pools that OnClick draws from, and clicks are
 * heard only between OnEnable and OnDisable.
 */
#include "board/input/TapEffectsController.h"

namespace veltrix::board {

void TapEffectsController::Awake() {
    _pools.resize(_tapEffectTemplates.size());
    for (size_t i = 0; i < _tapEffectTemplates.size(); ++i) {
        if (!_tapEffectTemplates[i]) continue;
        // The template is copied into the factory, which therefore does not depend on the vector's
        // storage.
        const auto create = [build = _tapEffectTemplates[i]](Node* parent) {
            kit::TapViewBase* marker = build(parent);
            marker->Initialize();
            return marker;
        };
        _pools[i].emplace(create, GetNode());
    }
}

void TapEffectsController::OnEnable() {
    if (_gestureHandler) _gestureHandler->OnClick.Subscribe(this, &TapEffectsController::OnClick);
}

void TapEffectsController::OnDisable() {
    if (_gestureHandler) _gestureHandler->OnClick.Unsubscribe(this, &TapEffectsController::OnClick);
}

void TapEffectsController::OnClick(Vec2 localPosition, GestureMode) {
    if (_pools.empty() || !_pools.front()) return;
    kit::TapViewBase* marker = _pools.front()->GetObject(true);
    // The click is in the gesture handler's space, so it is turned into a world point first.
    marker->GetNode()->SetPosition(_gestureHandler->LocalToWorldPoint(localPosition));
    marker->ApplyScale(1);
    marker->Animate({this, &TapEffectsController::OnMarkerFinished});
}

void TapEffectsController::OnMarkerFinished(kit::TapViewBase* marker) {
    Pool& pool = *_pools.front();
    // With 9999 markers idle this one is kept, with 10000 it is destroyed.
    if (pool.IdleCount() < kMaxIdleMarkers) return pool.ReturnToPool(marker);
    if (marker) Destroy(marker->GetNode());
}

}  // namespace veltrix::board
