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

/// The carousel's row of slots.
class LayoutApiMarkup final : public Object {
public:
    LayoutApiMarkup(DeviceSpecificBannersLayoutSettings settings, BannersRegistry& registry, Node& viewport);
    ~LayoutApiMarkup() override { Dispose(); }

    /// Measures the viewport anew. A change in the number of banners needs no call, and never changes their size.
    void OnOrientationChanged();
    /// Stops following the registry.
    void Dispose();

    const BannersLayoutSettings& Settings() const { return _activeSettings; }
    int ActiveBannersCount() const { return _activeBannersCount; }
    int MaxBannersOnScreen() const { return _maxBannersCount; }
    float Spacing() const { return _activeSettings.spacing; }
    Vec2 BannerSize() const { return _bannerSize; }
    /// The margin that centres a screenful of banners, or all of them if they are fewer.
    float DynamicPadding() const { return _padding; }
    float ContentSize() const { return _contentSize; }

    /// After every change of its values.
    Event<> LayoutMarkupChanged;

private:
    void UpdateValues();
    /// How many banners a screen holds, and their size.
    void UpdateSize();
    void OnBannersRegistryChanged(int count);
    /// The margin and the content's width, which follow the number of banners.
    void UpdateCountValues();
    float RowWidth(int count) const { return (Spacing() + _bannerSize.x) * count - Spacing(); }

    DeviceSpecificBannersLayoutSettings _settingsSet;
    Ref<BannersRegistry> _bannersRegistry;
    Ref<Node> _viewport;
    int _activeBannersCount = 0;
    BannersLayoutSettings _activeSettings;
    int _maxBannersCount = 1;
    Vec2 _bannerSize;
    float _padding = 0;
    float _contentSize = 0;
};

/// The slots' x positions, counted from the left edge of the scrolled content. Those asked for are kept, and are
/// worked out again in place at every change of the markup.
class LayoutApiPositions final : public Object {
public:
    explicit LayoutApiPositions(LayoutApiMarkup& markup);
    ~LayoutApiPositions() override { Dispose(); }

    void Dispose();

    float GetLeftCornerPosition(int index) const { return GetRightCornerPosition(index) - Width(); }
    float GetRightCornerPosition(int index) const;
    float GetCenterPosition(int index) const { return GetRightCornerPosition(index) - Width() / 2; }

private:
    float Width() const { return _markup ? _markup->BannerSize().x : 0; }
    void EnsureCacheListCapacity(int index) const;
    void UpdatePositionsCache();

    Ref<LayoutApiMarkup> _markup;
    /// Entry i is slot i's right edge.
    mutable std::vector<float> _positionsCache;
};

}  // namespace veltrix::banners
