#include "liveops/banners/carousel/LayoutApiMarkup.h"

namespace veltrix::banners {

LayoutApiMarkup::LayoutApiMarkup(DeviceSpecificBannersLayoutSettings settings, const BannersRegistry& registry,
                                 Node& viewport)
    : _settings(std::move(settings)), _registry(registry), _viewport(viewport) {
    OnOrientationChanged();
}

void LayoutApiMarkup::OnOrientationChanged() {
    const BannersLayoutSettings& settings = _settings.Value();
    const float width = _viewport->Width();
    const bool isNarrow = width <= settings.minWidthForSmallPadding;
    const float room = width - 2 * (isNarrow ? settings.smallHorizontalPadding : settings.horizontalPadding);
    const int fitting = FloorToInt((room + settings.spacing) / (settings.preferredSize.x + settings.spacing));

    _spacing = settings.spacing;
    // A viewport too narrow for one banner still holds one, shrunk to fit, rather than dividing by none.
    _maxBannersCount = settings.maxBannersCount > 0 ? settings.maxBannersCount : std::max(fitting, 1);
    _bannerSize = settings.preferredSize;
    if (!settings.isDynamicSize) return;
    const auto filling = [&](int count) { return (room - _spacing * (count - 1)) / count; };
    // Mends a cut banner on a window wider than a fixed count was chosen for (a phone's, widened): capped at its
    // preferred width, that many left a margin wider than the gap, and the next banner showed at the edge. The
    // count is then the fewest on screen: as many come as bring the width nearest the preferred one, and they fill
    // the room, so that the row rests whole.
    if (settings.maxBannersCount > 0 && filling(_maxBannersCount) > _bannerSize.x) {
        const int nearest = RoundToInt((room + _spacing) / (_bannerSize.x + _spacing));
        _maxBannersCount = std::max(_maxBannersCount, nearest);
        _bannerSize.x = filling(_maxBannersCount);
        return;
    }
    _bannerSize.x = std::min(_bannerSize.x, filling(_maxBannersCount));
}

float LayoutApiMarkup::DynamicPadding() const {
    if (ActiveBannersCount() == 0) return 0;
    return (_viewport->Width() - RowWidth(std::min(_maxBannersCount, ActiveBannersCount()))) / 2;
}

float LayoutApiMarkup::ContentSize() const {
    if (ActiveBannersCount() <= _maxBannersCount) return _viewport->Width();
    return 2 * DynamicPadding() + RowWidth(ActiveBannersCount());
}

}  // namespace veltrix::banners
