/*
 * Turns drags, wheel turns and snap requests into movements of one horizontal scroll view. A snap
 * goes through SnapTo, which picks a point of the content, to FocusOnPosition, which converts it
 * to a normalized scroll value and jumps or tweens there. The snap index is read back from the
 * content's place when a drag starts or has gone far enough and when a tween is killed, and
 * OnSnapIndexChanged tells listeners. Until Initialize has supplied markup and positions, and
 * again after Dispose, Count() is 0 and snapping does nothing.
 */
#include "liveops/banners/carousel/BannersScrollController.h"

#include <limits>

#include "ui/framework/tween/AnimationUtils.h"

namespace veltrix::banners {

namespace {

// Both are shares of a banner's width.
constexpr float kSnapRecalculationDragThreshold = 0.5f;
constexpr float kSwipeDragThreshold = 0.15f;

}  // namespace

void BannersScrollController::Initialize(const LayoutApiMarkup& markup, const LayoutApiPositions& positions) {
    if (_isDisposed) return;
    _markup = markup;
    _positions = positions;
}

void BannersScrollController::Dispose() {
    // The flag is set before the scroll is switched off, so the snap index update that killing a
    // tween sets off finds the controller invalid and does nothing.
    if (std::exchange(_isDisposed, true)) return;
    _markup = nullptr;
    _positions = nullptr;
    SetScrollEnabled(false);
}

void BannersScrollController::SetScrollEnabled(bool enabled) {
    _isScrollEnabled = enabled;
    if (IsEnabled()) UpdateWidth();
    if (enabled) return;
    _isDragging = false;
    StopScrolling();
}

void BannersScrollController::SetSnapIndex(int index) {
    if (index == _snapIndex || Count() == 0) return;
    _snapIndex = Clamp(index, 0, Count() - 1);
    OnSnapIndexChanged.Raise(_snapIndex);
}

void BannersScrollController::UpdateSnapIndex() {
    if (IsControllerValid()) SetSnapIndex(FindBestRightSnapIndex());
}

void BannersScrollController::UpdateWidth() {
    if (IsControllerValid() && HasContent()) Content().SetWidth(_markup->ContentSize());
}

void BannersScrollController::ResetScrollPosition() {
    if (!IsControllerValid()) return;
    StopScrolling();
    if (!HasContent()) return;
    ScrollRect()->SetHorizontalNormalizedPosition(0);
    SetSnapIndex(_markup->MaxBannersOnScreen());
}

void BannersScrollController::ShiftScrollDragSafe(float deltaX) {
    // A content that does not scroll this way keeps its place, and a shift too small to see leaves it untouched.
    constexpr float kLeastSquaredShift = 1e-10f;
    if (ScrollRect()->ScrollsHorizontally() && deltaX * deltaX >= kLeastSquaredShift) {
        Content().SetAnchoredPosition(Content().AnchoredPosition() + Vec2(deltaX, 0));
    }
    UpdateSnapIndex();
}

void BannersScrollController::OnOrientationChanged() {
    // The width is renewed first, because the choice below compares it with the viewport's.
    UpdateWidth();
    if (!IsScrollEnabled() || !HasContent() || !ScrollRect()->ScrollsHorizontally()) return;
    if (!NeedActiveScroll()) {
        _isDragging = false;
        ResetScrollPosition();
    } else if (_isDragging) {
        return;
    } else if (_scrollTween && _targetFocusDestination) {
        // A running tween aims at a value worked out from the old width, so it is replaced by a
        // jump to the same point. That point is passed by value, as killing the tween resets the
        // optional.
        FocusOnPosition(*_targetFocusDestination, {.instant = true});
    } else {
        DoSnap({.instant = true});
    }
}

void BannersScrollController::FocusOnPosition(float position, const ScrollManner& manner) {
    if (!IsScrollEnabled() || _isDragging) return;
    // Must come before the new destination is stored: killing the old tween clears
    // _targetFocusDestination.
    StopScrolling();
    const Ref scroll = ScrollRect();
    const auto moveTo = [scroll](float normalized) {
        scroll->StopMovement();
        scroll->SetHorizontalNormalizedPosition(normalized);
    };
    const float target = CalculateFocusedScrollPosition(position);
    if (manner.instant) return moveTo(target);

    _targetFocusDestination = position;
    _scrollTween = tween::Float(this, scroll->HorizontalNormalizedPosition(), target, _scrollAnimationDuration, moveTo)
                       .SetEase(manner.curve.value_or(ui::AnimationUtils::StandardCurve()))
                       .OnKill({this, [this] {
                                    _targetFocusDestination.reset();
                                    UpdateSnapIndex();
                                }});
}

void BannersScrollController::FocusOnBanner(int index, const ScrollManner& manner) {
    if (IsControllerValid()) FocusOnPosition(_positions->GetCenterPosition(index), manner);
}

void BannersScrollController::SnapToBanner(int index, const ScrollManner& manner) {
    if (!IsControllerValid()) return;
    SetSnapIndex(index);
    const float center =
        Content().LocalScale().x * _positions->GetCenterPosition(index) + Content().AnchoredPosition().x;
    // In a viewport 1000 wide, a banner centred at 700 snaps to the right edge and one at 300 to
    // the left.
    SnapTo(index, center > Viewport().Width() / 2 ? 1 : -1, manner);
}

void BannersScrollController::DoSnap(const ScrollManner& manner) {
    if (!IsScrollEnabled()) return;
    UpdateSnapIndex();
    SnapRightTo(_snapIndex, manner);
}

// With the banner at one edge of a full screen, the middle of that screen lies half a screenful from it.
void BannersScrollController::SnapTo(int index, int side, const ScrollManner& manner) {
    if (!IsControllerValid()) return;
    const float halfViewport = Viewport().Width() / 2;
    const float toMiddle = (_markup->MaxBannersOnScreen() - 1) * (_markup->BannerSize().x + _markup->Spacing()) / 2;
    // With three banners on screen, 300 wide and 20 apart, toMiddle is 320: snapping banner 4
    // right aims at the centre of banner 3, so 2 to 4 show. The first and last banners go to the
    // ends of the content instead, whichever side was asked for, which keeps the outer padding in
    // view.
    const float position = index == 0             ? halfViewport
                           : index == Count() - 1 ? _markup->ContentSize() - halfViewport
                                                  : _positions->GetCenterPosition(index) - side * toMiddle;
    FocusOnPosition(position, manner);
}

void BannersScrollController::OnInitializePotentialDrag(PointerEvent& event) {
    if (IsScrollEnabled()) ScrollRect()->OnInitializePotentialDrag(event);
}

void BannersScrollController::OnBeginDrag(PointerEvent& event) {
    if (!IsScrollEnabled()) return;
    StopScrolling();
    _isDragging = true;
    // From where the finger was a frame ago, as the scroll view counts it: a quick fling can cross the drag threshold
    // and reach its end within one frame.
    _dragStartX = _lastRecalculationX = PointerX(event.position - event.delta);
    UpdateSnapIndex();
    _snapIndexOnBeginDrag = _snapIndex;
    ScrollRect()->OnBeginDrag(event);
}

void BannersScrollController::OnDrag(PointerEvent& event) {
    if (!_isDragging) return;
    ScrollRect()->OnDrag(event);
    if (std::abs(PointerX(event.position) - _lastRecalculationX) >
        _markup->BannerSize().x * kSnapRecalculationDragThreshold) {
        _lastRecalculationX = PointerX(event.position);
        UpdateSnapIndex();
    }
}

void BannersScrollController::OnEndDrag(PointerEvent& event) {
    // Also after a drag that was cut short, or the scroll view would stay held.
    ScrollRect()->OnEndDrag(event);
    // The release is judged here alone: a tap that never dragged leaves the scroll as it is, rather than being
    // measured against the last drag's start.
    if (!std::exchange(_isDragging, false)) return;
    // Everything fits, so nothing scrolls. Count() is one past the end, and SetSnapIndex clamps it
    // to the last banner.
    if (!NeedActiveScroll()) return SetSnapIndex(Count());

    const float travel = PointerX(event.position) - _dragStartX;
    // A short swipe still turns one step if the index did not change on the way. With a banner 300
    // wide the threshold is 45: a travel of -60 steps to the next banner, one of -40 falls back.
    if (_snapIndex == _snapIndexOnBeginDrag && std::abs(travel) > _markup->BannerSize().x * kSwipeDragThreshold) {
        StepSnapIndex(travel < 0 ? 1 : -1);
    }
    SnapRightTo(_snapIndex);
}

void BannersScrollController::OnScroll(PointerEvent& event) {
    // Wheel turns during a running scroll are dropped, so one snap is not cut off by the next.
    if (!IsScrollEnabled() || _scrollTween || event.wheel == 0) return;
    UpdateSnapIndex();
    StepSnapIndex(event.wheel < 0 ? 1 : -1);
    SnapRightTo(_snapIndex);
}

int BannersScrollController::FindBestRightSnapIndex() const {
    if (!IsControllerValid() || !HasContent()) return 0;
    // Where the right edge of the last whole banner should lie. With a viewport of 1000, a padding
    // of 30 and the content at -320 it is 1290, which is the right corner of banner 3 when banners
    // are 300 wide and 20 apart.
    const float target = Viewport().Width() - Content().AnchoredPosition().x - _markup->DynamicPadding();
    // A content squashed flat would make every banner equally near.
    const float scale =
        std::abs(Content().LocalScale().x) < std::numeric_limits<float>::denorm_min() ? 1 : Content().LocalScale().x;
    const auto distanceTo = [&](int index) {
        return std::abs(target - scale * _positions->GetRightCornerPosition(index));
    };
    // Right corners grow with the index, so the distance falls and then rises, and the walk can
    // stop at the first increase. A tie goes to the later banner.
    int best = 0;
    while (best + 1 < Count() && distanceTo(best + 1) <= distanceTo(best)) ++best;
    return best;
}

bool BannersScrollController::HasContent() const {
    const ScrollView* scroll = ScrollRect();
    return scroll && scroll->Content();
}

bool BannersScrollController::NeedActiveScroll() const {
    return IsControllerValid() && HasContent() && Content().Width() > Viewport().Width();
}

void BannersScrollController::StepSnapIndex(int direction) {
    // The index names the banner at the right edge, so with three on screen it does not step below
    // 2, where the row already rests at its start.
    const bool canStep = direction > 0 ? _snapIndex < Count() - 1 : _snapIndex > _markup->MaxBannersOnScreen() - 1;
    if (canStep) SetSnapIndex(_snapIndex + direction);
}

void BannersScrollController::StopScrolling() {
    // The member is emptied before the kill, so whatever the kill callback sets off sees no
    // running tween.
    std::exchange(_scrollTween, nullptr).Kill();
}

float BannersScrollController::CalculateFocusedScrollPosition(float position) const {
    const float scale = Content().LocalScale().x;
    const float overflow = Content().Width() * scale - Viewport().Width();
    if (overflow <= 0) return ScrollRect()->HorizontalNormalizedPosition();
    // For a content of 1960 in a viewport of 1000, position 1140 gives (1140 - 500) / 960, about
    // 0.67. Without overflow the line above keeps the current value and avoids dividing by zero.
    return Clamp01((scale * position - Viewport().Width() / 2) / overflow);
}

// In the viewport's own units, so that the thresholds hold at every scale, and in a mirrored window.
float BannersScrollController::PointerX(Vec2 screenPoint) const {
    return Viewport().InverseTransformPoint(screenPoint).x;
}

bool VeltrixBannersScrollController::IsScrollEnabled() const {
    return BannersScrollController::IsScrollEnabled() || NeedActiveScroll();
}

int VeltrixBannersScrollController::FindBestRightSnapIndex() const {
    if (Count() <= 0 || !HasContent()) return 0;
    // With three on screen and five banners the lowest index is 2; with only two banners it is 1.
    // The empty row has returned above, or the upper bound would be -1.
    const int lowest = Clamp(_markup->MaxBannersOnScreen() - 1, 0, Count() - 1);
    return std::max(BannersScrollController::FindBestRightSnapIndex(), lowest);
}

}  // namespace veltrix::banners
