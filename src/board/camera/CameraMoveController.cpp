/*
 * Turns gestures and scripted requests into the position and orthographic size of one camera. The
 * field size, the extra margin and the present size give the pan range, and moves made by gestures
 * go through MoveBy, which clamps to it. OnRelease may start a fling, which LateUpdate carries on
 * until it slows, meets an edge or is interrupted. Scripted glides tween the camera directly, so
 * the range is worked out again when a zoom glide ends. ApplyDensityScale must come before
 * SetFieldLimits, because it resets the zoom-out limit that the latter may widen.
 */
#include "board/camera/CameraMoveController.h"

#include "core/container/ProjectContext.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "game_data/config/ConfigGroups.h"

namespace veltrix::board {
namespace {

constexpr float kMinimalSidePadding = 8;
/// Points between neighbouring cells that a finger can tell apart.
constexpr float kTouchTarget = 44;
constexpr float kZoomOutPadding = 1;
/// A zoom counts as under way for this many real seconds after its last step.
constexpr float kZoomCooldown = 0.05f;
constexpr float kVelocityStopThreshold = 0.01f;
/// A finger or mouse that has rested this many real seconds before it lets go has no speed left to fling with: a
/// finger never rests quite still, but a mouse does, and then no move comes to bring its speed down.
constexpr float kRestBeforeRelease = 0.1f;
/// A shorter move counts as none.
constexpr float kMinMove = 0.001f;
constexpr float kMinMoveDuration = 0.4f;
constexpr float kMaxMoveDuration = 0.8f;
// Seconds per board unit, before the two bounds above: 2 units would take 0.2 s and are given 0.4,
// 6 take 0.6, and 20 are held to 0.8.
constexpr float kMoveDurationPerUnit = 0.1f;
constexpr float kMoveToSettleDuration = 0.125f;

bool IsFullZoomOutEnabled() {
    const auto* groups = core::ProjectContext::TryGetInstance<game_data::ConfigGroups>();
    // Without config groups, full zoom-out counts as enabled.
    return !groups || groups->Zoom().FullZoomOutEnabled();
}

bool IsPositionClose(Vec2 current, Vec2 target, Vec2 epsilon) {
    // Each axis is tested on its own, so the tolerance is a box and not a circle.
    return std::abs(current.x - target.x) <= epsilon.x && std::abs(current.y - target.y) <= epsilon.y;
}

}  // namespace

// The base size is kept apart from the default one so that a density scale applies to the
// original: a scale of 2 followed by 3 gives 3 times the base, not 6.
CameraMoveController::CameraMoveController(Camera& camera, Node& rect, GestureHandler& gestureHandler,
                                           CameraMoveSettings settings)
    : _camera(camera),
      _rect(rect),
      _gestureHandler(gestureHandler),
      _settings(settings),
      _baseDefaultOrthographicSize(camera.OrthographicSize()),
      _defaultOrthographicSize(camera.OrthographicSize()),
      _zoomInMax(settings.zoomInMax),
      _zoomOutMax(settings.zoomOutMax) {}

void CameraMoveController::OnEnable() {
    _gestureHandler->OnDragDelta.Subscribe(this, &CameraMoveController::OnPan);
    _gestureHandler->OnHold.Subscribe(this, &CameraMoveController::OnHold);
    _gestureHandler->OnZoom.Subscribe(this, &CameraMoveController::OnZoom);
    _gestureHandler->OnZoomFinished.Subscribe(this, &CameraMoveController::OnZoomFinished);
    _gestureHandler->OnInteractionEnd.Subscribe(this, &CameraMoveController::OnRelease);
}

void CameraMoveController::OnDisable() {
    if (!_gestureHandler) return;
    _gestureHandler->OnDragDelta.UnsubscribeAll(this);
    _gestureHandler->OnHold.UnsubscribeAll(this);
    _gestureHandler->OnZoom.UnsubscribeAll(this);
    _gestureHandler->OnZoomFinished.UnsubscribeAll(this);
    _gestureHandler->OnInteractionEnd.UnsubscribeAll(this);
}

// Limits

void CameraMoveController::ApplyDensityScale(float scale) {
    _cellSize = scale;
    // The closest zoom is the device's: where the set one leaves a cell smaller than a touch target (16 points on a
    // 320x568 phone), the player may zoom in until a cell is one.
    const float height = _rect ? _rect->Size().y : 0;
    // The orthographic size is half the view's height in units, so this is the size at which one
    // unit spans 44 points. A height of 440 gives 5, which replaces a set limit of 9.3; a height
    // of 880 gives 10, and 9.3 stays. With no height yet, the set limit is used.
    const float touchable = height > 0 ? height / (2 * kTouchTarget) : _settings.zoomInMax;
    _zoomInMax = std::min(_settings.zoomInMax, touchable) * scale;
    _zoomOutMax = _settings.zoomOutMax * scale;
    _defaultOrthographicSize = _baseDefaultOrthographicSize * scale;
}

void CameraMoveController::SetFieldLimits(Vec2 fieldSize) {
    _fieldSize = fieldSize;
    // A 10x13 field gets max(5, 6.5, 8) = 8 units of margin; a 30-unit side raises it to 15.
    _extraLimit = std::max({fieldSize.x / 2, fieldSize.y / 2, kMinimalSidePadding});
    if (IsFullZoomOutEnabled()) {
        const Vec2 reach = fieldSize / 2.0f + kZoomOutPadding;
        // Half the field and its padding must fit both ways, and the width is turned into a size
        // by the aspect. For a 20x13 field at aspect 0.5 the reach is 11 by 7.5, so the width asks
        // for 22 and the limit grows from 17.17 to 22. It is never lowered here.
        _zoomOutMax = std::max({_zoomOutMax, reach.y, reach.x / GetViewportAspect()});
    }
    ApplyLimits();
}

void CameraMoveController::UpdateLimits() {
    const Vec2 halfView = CurrentOrthoSize() * Vec2(_camera->Aspect(), 1);
    // With a 10x13 field, a margin of 8, size 9.3 and aspect 0.5, the range is 5 + 8 - 4.65 = 8.35
    // across and 6.5 + 8 - 9.3 = 5.2 up. Where the view outgrows the field and margin, the range
    // is 0 and that axis stays centred.
    _panRange = glm::max(_fieldSize / 2.0f + _extraLimit - halfView, Vec2(0));
}

void CameraMoveController::ApplyLimits() {
    UpdateLimits();
    // A move by nothing still clamps, which pulls the camera back in when the range has shrunk.
    MoveBy({0, 0});
}

Vec2 CameraMoveController::Clamped(Vec2 position) const {
    return glm::clamp(position, -_panRange, _panRange);
}

Vec2 CameraMoveController::MoveBy(Vec2 offset) {
    const Vec2 before = Position();
    _camera->GetNode()->SetLocalPosition(Clamped(before + offset));
    // Less than the offset at an edge. OnPan takes its speed from this and LateUpdate its sign to
    // stop.
    return Position() - before;
}

void CameraMoveController::UpdateZoomRadiusFactor() {
    const bool isZoomedOut = CurrentOrthoSize() > _defaultOrthographicSize;
    // With a default of 10 and a limit of 20, size 15 gives 0.5. Sizes closer than the default
    // count as 0.
    _zoomRadiusFactor = isZoomedOut ? InverseLerp(_defaultOrthographicSize, _zoomOutMax, CurrentOrthoSize()) : 0;
}

// Gestures

void CameraMoveController::OnPan(Vec2 delta) {
    _isInertiaActive = false;
    _viewBeforeZoomOut.reset();
    _isDragging = true;
    if (_rect->Height() <= 0) return;
    // The view is twice the size in units over the rectangle's height: at size 10 and height 400,
    // a drag of 100 moves the camera 5 units. The sign is turned so that the board follows the
    // finger.
    const Vec2 moved = MoveBy(-delta * (2 * CurrentOrthoSize() / _rect->Height()));
    // Taken from the clamped move, so that pushing against an edge stores no speed. A frame of no
    // length keeps the last speed instead of dividing by zero.
    if (Time::Delta() > 0) _velocity = moved / Time::Delta();
    _lastPanTime = Time::RealNow();
}

void CameraMoveController::OnHold(Vec2) {
    StopInertia();
    if (!_isZooming) _isDragging = true;
}

void CameraMoveController::OnZoom(float ratio) {
    StopInertia();
    _viewBeforeZoomOut.reset();
    _isZooming = true;
    _lastZoomTime = Time::RealNow();

    const float present = CurrentOrthoSize();
    const float wanted = present / ratio;
    const float allowed = Clamp(wanted, _zoomInMax, _zoomOutMax);
    // Within the limits the size follows the fingers exactly. Past one, a step covers only a share
    // of what is left: from 10, a ratio of 2 wants 5, the limit allows 9.3, and the size becomes
    // 10 - 0.3 * 0.7 = 9.79.
    _camera->SetOrthographicSize(wanted == allowed ? wanted : Lerp(present, allowed, _settings.elasticity));
    UpdateZoomRadiusFactor();
    ApplyLimits();
}

void CameraMoveController::OnZoomFinished() {
    _isZooming = false;
    // A pinch raises drag deltas too, so OnPan has left a drag flag and a speed behind. Clearing
    // both keeps the end of a pinch from starting a fling.
    StopGestures();
}

void CameraMoveController::OnRelease() {
    _isDragging = false;
    if (Time::RealNow() - _lastPanTime > kRestBeforeRelease) _velocity = {0, 0};
    if (!_isZooming && glm::length(_velocity) > kVelocityStopThreshold) _isInertiaActive = true;
}

void CameraMoveController::StopInertia() {
    _isInertiaActive = false;
    _velocity = {0, 0};
}

void CameraMoveController::StopGestures() {
    _isDragging = false;
    StopInertia();
}

void CameraMoveController::LateUpdate() {
    // Fingers that rest send no more zoom steps, so the flag also lapses by itself.
    if (_isZooming && Time::RealNow() - _lastZoomTime > kZoomCooldown) _isZooming = false;
    if (!_isInertiaActive) return;
    if (_isDragging || _isZooming || glm::length(_velocity) < kVelocityStopThreshold) return StopInertia();

    if (_panRange.x == 0) _velocity.x = 0;
    if (_panRange.y == 0) _velocity.y = 0;
    // Compares the distance really covered, so a fling ends at an edge. At 60 frames a second it
    // also ends below about 0.06 units a second.
    if (glm::length(MoveBy(_velocity * Time::Delta())) < kMinMove) return StopInertia();
    _velocity *= _settings.inertiaDamping;
}

// Scripted glides

Tween CameraMoveController::MoveTo(Vec2 target, const Rect& validationBounds, Action onComplete, bool forceMove,
                                   bool instantWhenNoMove) {
    // Zoom tweens change the size without touching the pan range, so it may be stale here.
    UpdateLimits();
    target = Clamped(target);
    const float distance = glm::distance(Position(), target);
    // Two opposite corners in view mean that the whole rectangle is.
    const bool isInView = IsLocalPointVisible(validationBounds.Min()) && IsLocalPointVisible(validationBounds.Max());
    const bool isNeeded = distance >= kMinMove && (forceMove || !isInView);
    // An unforced call that needs no move leaves the player's drag or fling alone.
    if (isNeeded || forceMove) StopGestures();

    if (isNeeded) {
        const float duration = std::clamp(distance * kMoveDurationPerUnit, kMinMoveDuration, kMaxMoveDuration);
        // The returned tween is the glide alone: onComplete comes after the pause that Settle
        // adds.
        return tween::LocalMove(_camera->GetNode(), target, duration)
            .SetEase(Ease::InOutCubic)
            .OnComplete({this, [this, onComplete] { Settle(onComplete); }});
    }
    if (!instantWhenNoMove) return Settle(std::move(onComplete));
    onComplete();
    return {};
}

Tween CameraMoveController::Settle(Action onComplete) {
    return Sequence::Create(this).AppendInterval(kMoveToSettleDuration).SetRealTime().OnComplete(std::move(onComplete));
}

void CameraMoveController::AnimateToCenterAndZoomOut(Action onComplete) {
    StopGestures();
    // A second zoom-out before the return keeps the view of the first.
    if (!_viewBeforeZoomOut) _viewBeforeZoomOut = View{Position(), CurrentOrthoSize()};
    // The tweens bypass the clamp, so the limits are applied on arrival, before the caller is
    // told.
    const Action arrive{this, [this, onComplete] {
                            ApplyLimits();
                            onComplete();
                        }};
    const CameraAnimationSettings& glide = _settings.animation;
    if (std::abs(CurrentOrthoSize() - _zoomOutMax) <= glide.zoomEpsilon &&
        IsPositionClose(Position(), glide.centerOffset, glide.positionEpsilon)) {
        return arrive();
    }

    // Both tweens last equally long, so only the second carries the callback.
    tween::LocalMove(_camera->GetNode(), glide.centerOffset, glide.centerZoomDuration).SetEase(glide.centerMoveEase);
    const auto resize = [camera = _camera.Get()](float size) { camera->SetOrthographicSize(size); };
    tween::Float(_camera, CurrentOrthoSize(), _zoomOutMax, glide.centerZoomDuration, resize)
        .SetEase(glide.zoomOutEase)
        .OnComplete(arrive);
}

void CameraMoveController::ReturnFromZoomOut() {
    // Taking the view out makes a second call do nothing.
    const std::optional<View> view = std::exchange(_viewBeforeZoomOut, std::nullopt);
    if (!view) return;
    StopGestures();
    const CameraAnimationSettings& glide = _settings.animation;
    tween::LocalMove(_camera->GetNode(), view->position, glide.centerZoomDuration).SetEase(glide.centerMoveEase);
    const auto resize = [camera = _camera.Get()](float size) { camera->SetOrthographicSize(size); };
    // Until the size is back, the pan range still belongs to the zoomed-out view and could pin the
    // camera near the centre, so it is renewed only at the end.
    tween::Float(_camera, CurrentOrthoSize(), view->size, glide.centerZoomDuration, resize)
        .SetEase(glide.zoomOutEase)
        .OnComplete({this, &CameraMoveController::ApplyLimits});
}

// Visibility

float CameraMoveController::GetViewportAspect() const {
    const Vec2 size = _rect ? _rect->Size() : Vec2(0);
    return size.x > 0 && size.y > 0 ? size.x / size.y : _camera->Aspect();
}

Rect CameraMoveController::GetViewportRect(float inset) const {
    const Vec2 halfView = CurrentOrthoSize() * Vec2(GetViewportAspect(), 1) - inset;
    return Rect::FromMinMax(Position() - halfView, Position() + halfView);
}

bool CameraMoveController::IsLocalPointVisible(Vec2 point, float inset) const {
    return IsBoundsVisible({point.x, point.y, 0, 0}, inset);
}

bool CameraMoveController::IsBoundsVisible(const Rect& bounds, float inset) const {
    const Rect view = GetViewportRect(inset);
    // Two rectangles meet unless one lies wholly past the other on some axis.
    return bounds.Max().x >= view.x && bounds.x <= view.Max().x && bounds.Max().y >= view.y && bounds.y <= view.Max().y;
}

}  // namespace veltrix::board
