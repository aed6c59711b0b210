#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "ui/kit/paging/DragListener.h"

namespace veltrix::kit {

/// From which page to which.
using MoveDelegate = Callback<int, int>;

/// Moves a strip of pages so that one fills the view, and decides what a swipe means.
class QuilSliderMover : public Object {
public:
    static constexpr float kDefaultThreshold = 10;
    static constexpr float kScrollDuration = 0.33f;

    /// Without a listener, the owner reports swipes through `BeginSwipe` and `EndSwipe`.
    QuilSliderMover(Node* strip, DragListener* dragListener, float threshold = kDefaultThreshold)
        : _strip(strip), _dragListener(dragListener), _threshold(threshold) {}

    /// Raised by every move that is not silent, also by one back to the same page.
    Event<int, int> OnPageChange;

    /// These make the first page the current one, without moving the strip.
    void Prepare(float slideWidth, int count) { Prepare(std::vector<float>(count, slideWidth)); }
    void Prepare(std::vector<float> slideWidths);
    void Subscribe();
    void Unsubscribe();

    int CurrentPageIndex() const { return _currentSlideIndex; }
    /// Worked out from the index rather than kept: a kept flag still held the last showing's page after `Prepare`, so
    /// a fresh first page could count as the last one and its button close the popup.
    bool IsLastPage() const { return _currentSlideIndex + 1 >= static_cast<int>(_slideWidths.size()); }
    bool IsScrolling() const { return _scrollAnimation.IsPlaying(); }

    void Move(int index, bool animated, bool silent);
    /// At the row's ends these only finish a scroll that a drag has interrupted.
    void MoveToNextSlide(bool silent = false);
    void MoveToPreviousSlide(bool silent = false);
    void ReturnToCurrentSlide(bool silent = false) { Move(_currentSlideIndex, true, silent); }
    /// Puts the strip at a page without making that the current one.
    void Snap(int index);

    void BeginSwipe();
    /// `distance` is positive towards the previous page.
    void EndSwipe(float distance);

private:
    void OnDragEnded();
    Vec2 PositionOf(int index) const;

    Ref<Node> _strip;
    Ref<DragListener> _dragListener;
    float _threshold;
    std::vector<float> _slideWidths;
    int _currentSlideIndex = 0;
    Vec2 _contentStartPosition{0, 0};
    /// The last drag interrupted a scroll.
    bool _isAborted = false;
    Tween _scrollAnimation;
};

}  // namespace veltrix::kit
