/*
 * Shifts a strip left by the widths of the pages before the current one, and turns the length of a
 * swipe into a step or a return. `Prepare` supplies the widths on which positions and the
 * last-page test rest. A drag begins in `BeginSwipe`, which stops a running scroll and remembers
 * having done so, and finishes in `EndSwipe`. Steps and returns all go through `Move`, which
 * updates the current index.
 */
#include "ui/kit/paging/QuilSliderMover.h"

#include <numeric>

#include "engine/tween/Tweens.h"

namespace veltrix::kit {

void QuilSliderMover::Prepare(std::vector<float> slideWidths) {
    _slideWidths = std::move(slideWidths);
    _currentSlideIndex = 0;
}

void QuilSliderMover::Subscribe() {
    if (!_dragListener) return;
    _dragListener->DragStarted.Subscribe(this, &QuilSliderMover::BeginSwipe);
    _dragListener->DragEnded.Subscribe(this, &QuilSliderMover::OnDragEnded);
}

void QuilSliderMover::Unsubscribe() {
    if (!_dragListener) return;
    _dragListener->DragStarted.UnsubscribeAll(this);
    _dragListener->DragEnded.UnsubscribeAll(this);
}

void QuilSliderMover::Move(int index, bool animated, bool silent) {
    // The index changes before the event is raised, so listeners already see the new page as
    // current while the strip has yet to move.
    const int from = std::exchange(_currentSlideIndex, index);
    // An interrupted scroll counts only for the swipe that interrupted it: a stale flag made a later tap at a row's
    // end report a page change, and a step, that never happened.
    _isAborted = false;
    if (!silent) OnPageChange.Raise(from, index);
    if (!animated) return Snap(index);

    _scrollAnimation.Kill();
    _scrollAnimation =
        tween::AnchorPos(_strip, PositionOf(index), kScrollDuration).SetEase(Ease::OutQuad).SetRealTime();
}

void QuilSliderMover::MoveToNextSlide(bool silent) {
    if (!IsLastPage()) {
        Move(_currentSlideIndex + 1, true, silent);
    } else if (_isAborted) {
        ReturnToCurrentSlide(silent);
    }
}

void QuilSliderMover::MoveToPreviousSlide(bool silent) {
    if (_currentSlideIndex > 0) {
        Move(_currentSlideIndex - 1, true, silent);
    } else if (_isAborted) {
        ReturnToCurrentSlide(silent);
    }
}

void QuilSliderMover::Snap(int index) {
    _scrollAnimation.Kill();
    _strip->SetAnchoredPosition(PositionOf(index));
}

void QuilSliderMover::BeginSwipe() {
    // Has to be read before the kill, after which the scroll no longer plays.
    _isAborted = _scrollAnimation.IsPlaying();
    _scrollAnimation.Kill();
    _contentStartPosition = _strip->AnchoredPosition();
}

void QuilSliderMover::OnDragEnded() {
    // The distance is how far the strip itself has moved since the drag began, not how far the
    // pointer has.
    EndSwipe(_strip->AnchoredPosition().x - _contentStartPosition.x);
    _contentStartPosition = {0, 0};
}

void QuilSliderMover::EndSwipe(float distance) {
    // A swipe of exactly the threshold must not fall short through rounding.
    constexpr float kTolerance = 0.001f;
    // With a threshold of 10, a swipe of 9 returns to the page and one of 9.9995 counts as a full
    // swipe.
    if (std::abs(distance) < _threshold - kTolerance) {
        ReturnToCurrentSlide();
    } else if (distance > 0) {
        MoveToPreviousSlide();
    } else if (distance < 0) {
        MoveToNextSlide();
    } else if (_isAborted) {
        // Reached only with a threshold near zero, where a drag of no length still has to finish
        // the scroll it stopped.
        ReturnToCurrentSlide();
    }
}

Vec2 QuilSliderMover::PositionOf(int index) const {
    // An index equal to the count is allowed and lies just past the last page. With widths of 300,
    // 200 and 300, index 2 gives -500, and 3 or more gives -800.
    const int before = Clamp(index, 0, static_cast<int>(_slideWidths.size()));
    return {-std::accumulate(_slideWidths.begin(), _slideWidths.begin() + before, 0.0f), 0};
}

}  // namespace veltrix::kit
