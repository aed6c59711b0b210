#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/ui/controls/ScrollView.h"
#include "liveops/banners/carousel/LayoutApiMarkup.h"

namespace veltrix::banners {

/// Tells which banners count as in focus, by how much of each the viewport shows; the share needed is the layout's.
class FocusStateController final : public Object {
public:
    using Banners = OrderedMap<core::QuilId, Ref<QuilBannerHolder>>;

    /// Without a scroll view nothing is ever in focus.
    FocusStateController(ScrollView* scrollRect, const LayoutApiMarkup& markup)
        : _scrollRect(scrollRect), _markup(markup) {}

    /// Once; from then on every movement of the scroll updates the focus.
    void Initialize(const Banners& banners);
    void Dispose();
    void UpdateFocusStates();

    /// A banner focused while the main screen is hidden would report a showing that the player never saw, so no
    /// banner is in focus then.
    bool isScreenActive = false;
    /// A banner has come into focus or left it.
    Event<QuilBannerHolder&> NearFocus;

private:
    void OnScrollValueChange(Vec2) { UpdateFocusStates(); }
    void OnNearFocus(QuilBannerHolder& holder) { NearFocus.Raise(holder); }

    Ref<ScrollView> _scrollRect;
    Ref<const LayoutApiMarkup> _markup;
    const Banners* _banners = nullptr;
    bool _isInitialized = false;
};

}  // namespace veltrix::banners
