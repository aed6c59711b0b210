#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace veltrix::engine {
class ScrollView;
}

namespace veltrix::tournaments {

/// Snaps a horizontal scroll of equal pages to a whole page after each drag, one page at most per drag.
class ScrollSnap final : public Component {
public:
    static constexpr float kSnapDuration = 0.33f;

    void Initialize(ScrollView& scroll);
    void Configure(int count) { _slidesCount = count; }
    int SlidesCount() const { return _slidesCount; }
    int CurrentPage() const { return _currentSlideIndex; }
    /// One page: the viewport's width.
    float Width() const;
    void ChangePage(int page, bool animated);
    void ReturnToCurrentSlide() { MoveContentToSlideIndex(_currentSlideIndex); }
    /// The pages' width may have changed: jump to the current one.
    void OnOrientationChanged();
    bool IsSnapping() const { return _scrollAnimation.IsActive(); }

    /// A drag moved to another page; the pages have moved already.
    Event<int> OnPageSwiped;
    /// The viewport, and so a page, has a new width, whatever changed it: a turn, a resized window.
    Event<float> WidthChanged;

protected:
    void OnDestroy() override { _scrollAnimation.Kill(); }
    void LateUpdate() override;

private:
    void OnBeginDrag();
    void OnEndDrag();
    void MoveToPreviousSlide();
    void MoveToNextSlide();
    void MoveContentToSlideIndex(int index);
    Node* Content() const;

    Ref<ScrollView> _scroll;
    bool _isAborted = false;
    int _slidesCount = 1;
    int _currentSlideIndex = 0;
    Tween _scrollAnimation;
    float _slideContentStartPosition = 0;
    float _width = 0;
};

}  // namespace veltrix::tournaments
