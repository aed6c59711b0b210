/*
 * Moves the content by changing its anchored position, and compares the two rectangles in the
 * viewport's space to learn where its ends are. A drag places the content from where it began,
 * while LateUpdate samples the speed; after release, Coast spends that speed and brings the
 * content back from beyond an end. WayBack supplies the correction for drags, the wheel and
 * coasting alike. LateUpdate then tells the scrollbars and listeners, but only if the measured
 * rectangles changed.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/scene/Time.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/layout/Layout.h"

namespace veltrix::engine {
namespace {

constexpr Axis kAxes[] = {Axis::Horizontal, Axis::Vertical};
/// Distances below this are rounding noise.
constexpr float kTolerance = 0.01f;
/// Movement ends within this distance of an end, so that a resting list draws no frames.
constexpr float kRestDistance = 0.1f;
/// A press on content that moves faster than this only stops it.
constexpr float kCatchSpeed = 200;
constexpr float kRubberStiffness = 0.55f;

/// How far the content follows a pull beyond its end: ever less, and never the whole view.
float RubberDistance(float pull, float viewSize) {
    if (viewSize <= 0) return 0;
    // In a view of 100, a pull of 100 moves the content about 35 and a pull of 1000 about 85. The
    // sign is that of the pull.
    return std::copysign((1 - 1 / (std::abs(pull) * kRubberStiffness / viewSize + 1)) * viewSize, pull);
}

}  // namespace

Node* ScrollView::Content() const {
    return _content;
}

void ScrollView::SetContent(Node* content) {
    _content = content;
}

Node* ScrollView::Viewport() const {
    return _viewport ? _viewport.Get() : GetNode();
}

void ScrollView::SetViewport(Node* viewport) {
    _viewport = viewport;
}

Scrollbar* ScrollView::GetScrollbar(Axis axis) const {
    return _scrollbars[static_cast<int>(axis)];
}

void ScrollView::SetScrollbar(Axis axis, Scrollbar* bar) {
    if (Scrollbar* previous = GetScrollbar(axis)) previous->ValueChanged.UnsubscribeAll(this);
    _scrollbars[static_cast<int>(axis)] = bar;
    // Forgets the last measurement, so that the next LateUpdate sets up the new bar even if
    // nothing has moved.
    _previousExtents = {};
    if (bar) bar->ValueChanged.Subscribe(this, [this, axis](float value) { SetNormalizedPosition(axis, value); });
}

Vec2 ScrollView::NormalizedPosition() const {
    // An axis with nothing hidden keeps these values: left and top.
    Vec2 position{0, 1};
    if (!_content) return position;
    const auto [view, content] = Measure();
    for (const Axis axis : kAxes) {
        const float hidden = Along(content.Size() - view.Size(), axis);
        // With a view of 100 and content of 300, 200 are hidden; content that starts 50 before the
        // view is at 0.25.
        if (hidden > kTolerance) Along(position, axis) = Along(view.Min() - content.Min(), axis) / hidden;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    for (const Axis axis : kAxes) SetNormalizedPosition(axis, Along(position, axis));
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    Layout::Flush();
    if (!_content || !std::isfinite(position)) return;
    const auto [view, content] = Measure();
    const float wantedMin = Along(view.Min(), axis) - position * Along(content.Size() - view.Size(), axis);
    const float move = wantedMin - Along(content.Min(), axis);
    // Comes before the early return, so the movement stops even if the content is already in
    // place.
    Along(_velocity, axis) = 0;
    if (std::abs(move) <= kTolerance) return;
    Vec2 anchored = _content->AnchoredPosition();
    Along(anchored, axis) += move;
    _content->SetAnchoredPosition(anchored);
}

void ScrollView::OnInitializePotentialDrag(PointerEvent& event) {
    // Must read the speed before StopMovement clears it.
    if (glm::length(_velocity) > kCatchSpeed) event.eligibleForClick = false;
    StopMovement();
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    // A second finger cannot take over a running drag. ForwardCrossDrag stands last because it
    // acts: it may hand the drag to an outer handler.
    if (!IsActiveAndEnabled() || !_content || _dragging || ForwardCrossDrag(event)) return;
    _dragging = true;
    _dragPointerId = event.pointerId;
    // From where the finger was a frame ago, so that the move that began the drag counts.
    _dragStartPointer = ScreenToLocal(*Viewport(), event.position - event.delta);
    _dragStartContent = _content->AnchoredPosition();
    _previousPosition = _dragStartContent;
    DragStarted.Raise();
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (!_dragging || !_content || event.pointerId != _dragPointerId) return;
    // Reckoned from the start of the drag and not from the last frame, so the rubber's resistance
    // does not add up and the content returns with the finger.
    Vec2 position = _dragStartContent + ScreenToLocal(*Viewport(), event.position) - _dragStartPointer;
    const Vec2 back = WayBack(position - _content->AnchoredPosition());
    position += back;
    if (_movement == ScrollMovement::Elastic) {
        for (const Axis axis : kAxes) {
            // The position now lies exactly at the end, and back points inward; subtracting its
            // damped length lets the content out again. A finger 100 beyond the end of a view of
            // 100 shows a stretch of about 35.
            Along(position, axis) -= RubberDistance(Along(back, axis), Along(Viewport()->Size(), axis));
        }
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEvent& event) {
    if (!_dragging || event.pointerId != _dragPointerId) return;
    _dragging = false;
    DragEnded.Raise();
}

void ScrollView::OnScroll(PointerEvent& event) {
    if (!_content || _dragging) return;
    if (!ScrollsVertically()) {
        // The wheel belongs to a page that this strip lies on.
        Node* outer = EventSystem::FindHandler<IScrollHandler>(GetNode()->Parent());
        if (outer) return EventSystem::Send(outer, &IScrollHandler::OnScroll, event);
    }
    const float step = event.wheel * _wheelStep;
    const Vec2 move = ScrollsVertically() ? Vec2(0, -step) : Vec2(step, 0);
    StopMovement();
    // Adding the way back stops the wheel at the ends, even with elastic movement; only
    // unrestricted movement goes past them.
    SetContentPosition(_content->AnchoredPosition() + move + WayBack(move));
}

void ScrollView::SetContentPosition(Vec2 anchoredPosition) {
    for (const Axis axis : kAxes) {
        if (!Scrolls(axis)) Along(anchoredPosition, axis) = Along(_content->AnchoredPosition(), axis);
    }
    _content->SetAnchoredPosition(anchoredPosition);
}

void ScrollView::LateUpdate() {
    if (!_content) return;
    Layout::Flush();
    const float deltaTime = Time::RealDelta();
    if (!_dragging) {
        Coast(deltaTime);
    } else if (_inertia && deltaTime > 0) {
        const Vec2 measured = (_content->AnchoredPosition() - _previousPosition) / deltaTime;
        // Smooths the speed over several frames: at 60 frames a second and a response of 20, each
        // frame closes a third of the gap to the measured speed.
        _velocity = Lerp(_velocity, measured, deltaTime * _velocityResponse);
    }
    _previousPosition = _content->AnchoredPosition();

    const Extents extents = Measure();
    // The new extents are stored before anyone is told, and equal ones end the update here.
    if (std::exchange(_previousExtents, extents) == extents) return;
    UpdateScrollbars(extents);
    ValueChanged.Raise(NormalizedPosition());
}

bool ScrollView::NeedsEveryFrame() const {
    return _content && (_dragging || _velocity != Vec2(0) || WayBack({0, 0}) != Vec2(0));
}

void ScrollView::OnDisable() {
    _dragging = false;
    _previousExtents = {};
    StopMovement();
}

ScrollView::Extents ScrollView::Measure() const {
    const Rect view = Viewport()->LocalRect();
    const Rect content = RectIn(*Viewport(), *_content);
    // Content smaller than the view rests by its pivot: at the top when that is where its pivot is.
    const Vec2 shortfall = glm::max(view.Size() - content.Size(), 0.0f);
    // For a view 100 high and content 60 high with its pivot at the top, the shortfall of 40 all
    // goes below, and the top edge stays put.
    const Vec2 min = content.Min() - shortfall * _content->Pivot();
    return {view, Rect::FromMinMax(min, min + content.Size() + shortfall)};
}

// What would bring the content back to covering the view, once it has made the move.
Vec2 ScrollView::WayBack(Vec2 afterMove) const {
    Vec2 back{0, 0};
    if (_movement == ScrollMovement::Unrestricted) return back;
    const auto [view, content] = Measure();
    for (const Axis axis : kAxes) {
        if (!Scrolls(axis)) continue;
        const float toMin = Along(view.Min() - content.Min() - afterMove, axis);
        const float toMax = Along(view.Max() - content.Max() - afterMove, axis);
        // With a view from 0 to 100 and content from 10 to 310, toMin is -10 and closes the gap.
        // Measure makes the content at least as large as the view, so the two tests cannot both
        // hold.
        if (toMin < -kTolerance) Along(back, axis) = toMin;
        if (toMax > kTolerance) Along(back, axis) = toMax;
    }
    return back;
}

bool ScrollView::ForwardCrossDrag(PointerEvent& event) {
    const Vec2 travel = glm::abs(event.position - event.pressPosition);
    const Axis direction = travel.x > travel.y ? Axis::Horizontal : Axis::Vertical;
    // Only the drag's present target may hand it on, and an exact diagonal counts as vertical.
    if (!_forwardsCrossDrags || Scrolls(direction) || event.dragTarget != GetNode()) return false;
    Node* outer = EventSystem::FindHandler<IDragHandler>(GetNode()->Parent());
    if (!outer) return false;
    // Changed before the sends, because an outer scroll view makes the same check on its own node
    // and may need to pass the drag further up.
    event.dragTarget = outer;
    EventSystem::Send(outer, &IDragHandler::OnInitializePotentialDrag, event);
    EventSystem::Send(outer, &IDragHandler::OnBeginDrag, event);
    return true;
}

void ScrollView::Coast(float deltaTime) {
    const Vec2 back = WayBack({0, 0});
    if (deltaTime <= 0 || (back == Vec2(0) && _velocity == Vec2(0))) return;

    Vec2 position = _content->AnchoredPosition();
    for (const Axis axis : kAxes) {
        float& at = Along(position, axis);
        float& speed = Along(_velocity, axis);
        if (_movement == ScrollMovement::Elastic && Along(back, axis) != 0) {
            const float end = at + Along(back, axis);
            // SmoothDamp gets the speed by reference, so content that coasts past an end runs into
            // the spring without a jolt.
            at = SmoothDamp(at, end, speed, _elasticity, deltaTime);
            if (std::abs(end - at) >= kRestDistance) continue;
            at = end;
            speed = 0;
        } else {
            // The power makes the decay independent of the frame rate: a rate of 0.135 leaves
            // 13.5% after one second, in however many steps. From 1000 units a second, the default
            // rest speed of 4 is reached in under three seconds.
            speed = _inertia && Scrolls(axis) ? speed * std::pow(_decelerationRate, deltaTime) : 0;
            if (std::abs(speed) < _restSpeed) speed = 0;
            at += speed * deltaTime;
        }
    }
    if (_movement == ScrollMovement::Clamped) {
        // Tests the place the content is about to take, so it never shows beyond an end, and an
        // axis that hits one loses its speed.
        const Vec2 overshoot = WayBack(position - _content->AnchoredPosition());
        position += overshoot;
        for (const Axis axis : kAxes) {
            if (Along(overshoot, axis) != 0) Along(_velocity, axis) = 0;
        }
    }
    SetContentPosition(position);
}

void ScrollView::UpdateScrollbars(const Extents& extents) {
    for (const Axis axis : kAxes) {
        Scrollbar* bar = GetScrollbar(axis);
        if (!bar) continue;
        const float view = Along(extents.view.Size(), axis);
        const float content = Along(extents.content.Size(), axis);
        bar->GetNode()->SetActive(content > view + kTolerance);
        bar->SetSize(content > 0 ? view / content : 1);
        // Must not notify: the bar's ValueChanged leads to SetNormalizedPosition, which would stop
        // the very movement being reported.
        bar->SetValueWithoutNotify(Along(NormalizedPosition(), axis));
    }
}

}  // namespace veltrix::engine
