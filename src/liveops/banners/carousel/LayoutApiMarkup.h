#pragma once

#include "liveops/banners/order/BannersRegistry.h"
#include "ui/kit/device/DeviceSpecificValue.h"

namespace veltrix::banners {

struct BannersLayoutSettings {
    float spacing = 8;
    float horizontalPadding = 16;
    float smallHorizontalPadding = 8;
    /// How many are on screen, or more where a wider viewport would leave margins wider than the gap; 0 takes as
    /// many as fit.
    int maxBannersCount = 0;
    Vec2 preferredSize{168, 200};
    /// Banners get narrower to fit the viewport.
    bool isDynamicSize = true;
    /// Viewports up to this wide get the small padding.
    float minWidthForSmallPadding = 320;
    /// The share of a banner that must be visible for it to be in focus.
    float bannerPercentToFocus = 0.6f;
};

using DeviceSpecificBannersLayoutSettings = kit::DeviceSpecificValue<BannersLayoutSettings>;

/// The carousel's row of slots. Positions count from the left edge of the scrolled content.
class LayoutApiMarkup final : public Object {
public:
    LayoutApiMarkup(DeviceSpecificBannersLayoutSettings settings, const BannersRegistry& registry, Node& viewport);

    /// Measures the viewport anew. A change in the number of banners needs no call, and never changes their size.
    void OnOrientationChanged();

    int ActiveBannersCount() const { return _registry->ActiveBannersCount(); }
    int MaxBannersOnScreen() const { return _maxBannersCount; }
    float Spacing() const { return _spacing; }
    Vec2 BannerSize() const { return _bannerSize; }
    /// The margin that centres a screenful of banners, or all of them if they are fewer.
    float DynamicPadding() const;
    float ContentSize() const;

    float GetLeftCornerPosition(int index) const { return DynamicPadding() + index * (_spacing + _bannerSize.x); }
    float GetCenterPosition(int index) const { return GetLeftCornerPosition(index) + _bannerSize.x / 2; }
    float GetRightCornerPosition(int index) const { return GetLeftCornerPosition(index) + _bannerSize.x; }

private:
    float RowWidth(int count) const { return (_spacing + _bannerSize.x) * count - _spacing; }

    DeviceSpecificBannersLayoutSettings _settings;
    Ref<const BannersRegistry> _registry;
    Ref<Node> _viewport;
    int _maxBannersCount = 1;
    float _spacing = 0;
    Vec2 _bannerSize;
};

}  // namespace veltrix::banners
