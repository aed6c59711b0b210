/*
 * Turns the free drag of a horizontal scroll into whole-page moves. A drag's start stores the
 * content's x, and its end compares the new x with that to pick the previous page, the next one or
 * the current one. Page i rests at x = -Width() * i, so at a width of 400 page 2 sits at -800.
 * Swipes, animated page changes and returns share one tween, which is killed before another
 * starts.
 */
#include "liveops/tournaments/leaderboards/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/controls/ScrollView.h"

namespace veltrix::tournaments {

void ScrollSnap::Initialize(ScrollView& scroll) {
    // A second call is ignored, which keeps the drag handlers from being subscribed twice.
    if (_scroll) return;
    _scroll = &scroll;
    _scroll->DragStarted.Subscribe(this, &ScrollSnap::OnBeginDrag);
    _scroll->DragEnded.Subscribe(this, &ScrollSnap::OnEndDrag);
}

Node* ScrollSnap::Content() const {
    return _scroll ? _scroll->Content() : nullptr;
}

float ScrollSnap::Width() const {
    return _scroll && _scroll->Viewport() ? _scroll->Viewport()->Width() : 0;
}

void ScrollSnap::LateUpdate() {
    const float width = Width();
    // _width starts at 0, so the first real viewport width raises WidthChanged too.
    if (std::abs(width - _width) < 0.01f) return;
    _width = width;
    WidthChanged.Raise(width);
}

void ScrollSnap::ChangePage(int page, bool animated) {
    _currentSlideIndex = page;
    if (animated) {
        MoveContentToSlideIndex(page);
        return;
    }
    _scrollAnimation.Kill();
    if (!Content()) return;
    _scroll->StopMovement();
    Content()->SetAnchoredPosition({-Width() * static_cast<float>(page), 0});
}

void ScrollSnap::OnOrientationChanged() {
    if (!_scroll) return;
    _scroll->SetEnabled(false);
    ChangePage(_currentSlideIndex, false);
    _scroll->SetEnabled(true);
}

void ScrollSnap::OnBeginDrag() {
    // Read before Kill, which ends the very animation being asked about.
    _isAborted = _scrollAnimation.IsPlaying();
    _scrollAnimation.Kill();
    _slideContentStartPosition = Content() ? Content()->AnchoredPosition().x : 0;
}

void ScrollSnap::OnEndDrag() {
    if (!Content()) return;
    const float dx = Content()->AnchoredPosition().x - _slideContentStartPosition;
    // A move to the right uncovers the page on the left, so a positive distance means the previous
    // page.
    if (dx > 0) {
        MoveToPreviousSlide();
    } else if (dx < 0) {
        MoveToNextSlide();
    } else if (_isAborted) {
        ReturnToCurrentSlide();
    }
    _slideContentStartPosition = 0;
}

void ScrollSnap::MoveToPreviousSlide() {
    if (_currentSlideIndex - 1 >= 0) {
        --_currentSlideIndex;
        MoveContentToSlideIndex(_currentSlideIndex);
        // Raised after the index and the tween are set, so a listener reads the new page from
        // CurrentPage().
        OnPageSwiped.Raise(_currentSlideIndex);
    } else {
        // The first page springs back by itself unless the drag broke off a snap.
        if (_isAborted) ReturnToCurrentSlide();
    }
}

void ScrollSnap::MoveToNextSlide() {
    if (_currentSlideIndex + 1 < _slidesCount) {
        ++_currentSlideIndex;
        MoveContentToSlideIndex(_currentSlideIndex);
        OnPageSwiped.Raise(_currentSlideIndex);
    } else {
        if (_isAborted) ReturnToCurrentSlide();
    }
}

void ScrollSnap::MoveContentToSlideIndex(int index) {
    if (!Content()) return;
    _scroll->StopMovement();
    const Vec2 start = Content()->AnchoredPosition();
    const Vec2 end{-Width() * static_cast<float>(index), 0};
    _scrollAnimation.Kill();
    _scrollAnimation = tween::Float(this, 0, 1, kSnapDuration, [this, start, end](float value) {
                           const float t = std::clamp(value, 0.0f, 1.0f);
                           // The content is looked up again on each step instead of being
                           // captured.
                           if (Content()) Content()->SetAnchoredPosition(start + (end - start) * t);
                       }).SetEase(Ease::OutQuad);
}

}  // namespace veltrix::tournaments
