#pragma once

#include "engine/ui/controls/ScrollView.h"
#include "liveops/banners/carousel/LayoutApiMarkup.h"

namespace veltrix::banners {

struct ScrollManner {
    bool instant = false;
    /// In place of the standard ease.
    std::optional<Easing> curve;
};

/// The carousel's scroll, which always comes to rest with a whole banner at the viewport's right edge; that banner's
/// index is the snap index. It lives on the viewport, and passes drags on to the scroll view above it.
class BannersScrollController : public Component, public IDragHandler, public IScrollHandler {
public:
    /// Nothing after `Dispose`, which leaves the scroll inert.
    void Initialize(const LayoutApiMarkup& markup, const LayoutApiPositions& positions);
    void Dispose();

    float ScrollDuration() const { return _scrollAnimationDuration; }
    void SetScrollDuration(float duration) { _scrollAnimationDuration = duration; }

    /// Initialised with its markup and positions, and not disposed.
    bool IsControllerValid() const { return !_isDisposed && _markup && _positions; }
    bool IsDisposed() const { return _isDisposed; }
    ScrollView* ScrollRect() const { return GetNode()->GetComponentInParent<ScrollView>(); }
    Node& Viewport() const { return *GetNode(); }
    Node& Content() const { return *ScrollRect()->Content(); }

    virtual bool IsScrollEnabled() const { return _isScrollEnabled; }
    void SetScrollEnabled(bool enabled);
    int SnapIndex() const { return _snapIndex; }
    void SetSnapIndex(int index);
    void UpdateSnapIndex();
    void UpdateWidth();
    void ResetScrollPosition();
    void ShiftScrollDragSafe(float deltaX);
    void OnOrientationChanged();

    // These do nothing during a drag.
    /// Brings a point of the content to the middle of the viewport.
    void FocusOnPosition(float position, const ScrollManner& manner = {});
    void FocusOnBanner(int index, const ScrollManner& manner = {});
    void SnapLeftTo(int index, const ScrollManner& manner = {}) { SnapTo(index, -1, manner); }
    void SnapRightTo(int index, const ScrollManner& manner = {}) { SnapTo(index, 1, manner); }
    /// To whichever edge it is nearer.
    void SnapToBanner(int index, const ScrollManner& manner = {});
    void DoSnap(const ScrollManner& manner = {});

    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

    Event<int> OnSnapIndexChanged;

protected:
    virtual int FindBestRightSnapIndex() const;
    bool NeedActiveScroll() const;
    /// Outside a scroll view, or before it has its content, there is nothing to measure.
    bool HasContent() const;
    int Count() const { return IsControllerValid() ? _markup->ActiveBannersCount() : 0; }

    Ref<const LayoutApiMarkup> _markup;
    Ref<const LayoutApiPositions> _positions;

private:
    void OnDestroy() override { Dispose(); }
    void SnapTo(int index, int side, const ScrollManner& manner);
    void StepSnapIndex(int direction);
    void StopScrolling();
    float CalculateFocusedScrollPosition(float position) const;
    float PointerX(Vec2 screenPoint) const;

    Tween _scrollTween;
    float _scrollAnimationDuration = 0.6f;
    std::optional<float> _targetFocusDestination;
    bool _isDisposed = false;
    bool _isScrollEnabled = false;
    bool _isDragging = false;
    int _snapIndex = 0;
    int _snapIndexOnBeginDrag = 0;
    float _dragStartX = 0;
    float _lastRecalculationX = 0;
};

/// The game's: it scrolls whenever there is something to scroll to, and never snaps short of a full screen.
class VeltrixBannersScrollController final : public BannersScrollController {
public:
    bool IsScrollEnabled() const override;

private:
    int FindBestRightSnapIndex() const override;
};

}  // namespace veltrix::banners
