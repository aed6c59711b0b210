#include "board/input/GestureHandler.h"

#include <array>

#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "engine/ui/input/EventSystem.h"

namespace veltrix::board {
namespace {

constexpr float kZoomPerNotch = 0.1f;
constexpr float kMinWheelZoom = 0.5f;
constexpr float kMaxWheelZoom = 2;

/// The first two fingers, if that many are down.
std::optional<std::array<Touch, 2>> TwoFingers() {
    const Touch* first = nullptr;
    for (const Touch& touch : Input::Touches()) {
        // A finger lifted this frame is still listed: counted, it would swallow the press of the next finger to land.
        if (touch.IsOver()) continue;
        if (first) return std::array{*first, touch};
        first = &touch;
    }
    return std::nullopt;
}

bool IsDown(int pointerId) {
    return std::ranges::count(Input::Touches(), pointerId, &Touch::id) > 0;
}

}  // namespace

void GestureHandler::OnPointerDown(PointerEvent& event) {
    if (!IsPointerOver(event.position)) return;
    if (_isDragging ? event.pointerId != _activePointerId : TwoFingers().has_value()) return;
    TakePress(event);
    if (_isDragging) return;
    _isHolding = false;
    _isScaling = false;
}

void GestureHandler::TakePress(const PointerEvent& event) {
    _pointerDownPos = event.position;
    _pointerDownTime = Time::RealNow();
    if (!_activePointerId) _activePointerId = event.pointerId;
}

void GestureHandler::OnPointerUp(PointerEvent& event) {
    if (event.pointerId != _activePointerId) return;
    if (IsClick(event)) OnClick.Raise(ToLocal(event.position), _gestureMode);
    EndInteraction();
}

bool GestureHandler::IsClick(const PointerEvent& release) const {
    // A press that the event system gave to a drag elsewhere, or cancelled, was no tap on the board.
    if (_isDragging || _isScaling || _isHolding || !release.eligibleForClick) return false;
    return Time::RealNow() - _pointerDownTime < _settings.holdTime &&
           glm::distance(release.position, _pointerDownPos) < _settings.minDragDistance * Screen::Scale();
}

void GestureHandler::EndInteraction() {
    _isDragging = false;
    _isHolding = false;
    _isScaling = false;
    _activePointerId.reset();
    OnInteractionEnd.Raise();
}

void GestureHandler::OnDrag(PointerEvent& event) {
    if (_isScaling) return;
    if (!_activePointerId) TakePress(event);
    if (event.pointerId != _activePointerId || (!_isDragging && TwoFingers())) return;
    OnDragDelta.Raise(ToLocal(event.position) - ToLocal(event.position - event.delta));
    _isDragging = true;
}

void GestureHandler::OnScroll(PointerEvent& event) {
    if (!IsPointerOver(event.position)) return;
    OnZoom.Raise(std::clamp(1 + kZoomPerNotch * event.wheel, kMinWheelZoom, kMaxWheelZoom));
    _isScaling = true;
}

void GestureHandler::Update() {
    // A release that came while this was disabled would otherwise leave its press to turn into a hold.
    if (_activePointerId && !IsDown(*_activePointerId)) EndInteraction();

    if (const auto fingers = TwoFingers()) {
        if (_isDragging) StartZoom();
        return UpdatePinch((*fingers)[0], (*fingers)[1]);
    }
    // Ended even while one finger drags: left standing until the release, a wheel turn during a drag would stop the
    // drag from moving the board for the rest of the press (drags are ignored while zooming) and its zoom would never
    // be reported finished.
    if (std::exchange(_isScaling, false)) OnZoomFinished.Raise();
    if (!_isDragging) UpdateHold();
}

void GestureHandler::StartZoom() {
    _isDragging = false;
    _isHolding = false;
    _isScaling = true;
    _activePointerId.reset();
}

void GestureHandler::UpdatePinch(const Touch& first, const Touch& second) {
    if (!IsPointerOver(first.position) || !IsPointerOver(second.position)) return;
    if (!_isScaling) StartZoom();

    const Vec2 firstBefore = first.position - first.delta;
    const Vec2 secondBefore = second.position - second.delta;
    const float spanBefore = glm::distance(firstBefore, secondBefore);
    if (spanBefore > 0) OnZoom.Raise(glm::distance(first.position, second.position) / spanBefore);

    const Vec2 pan = ToLocal((first.position + second.position) / 2.0f) - ToLocal((firstBefore + secondBefore) / 2.0f);
    if (glm::dot(pan, pan) >= 1e-10f) OnDragDelta.Raise(pan);
}

void GestureHandler::UpdateHold() {
    if (!_activePointerId || _isHolding || Time::RealNow() - _pointerDownTime < _settings.holdTime) return;
    _isHolding = true;
    OnHold.Raise(ToLocal(_pointerDownPos));
}

bool GestureHandler::IsPointerOver(Vec2 screenPoint) const {
    return EventSystem::Current().Raycast(screenPoint) == GetNode();
}

Vec2 GestureHandler::ToLocal(Vec2 screenPoint) const {
    return ScreenToLocal(*GetNode(), screenPoint);
}

}  // namespace veltrix::board
