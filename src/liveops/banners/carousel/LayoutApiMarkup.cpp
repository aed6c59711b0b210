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
    if (settings.isDynamicSize) {
        _bannerSize.x = std::min(_bannerSize.x, (room - _spacing * (_maxBannersCount - 1)) / _maxBannersCount);
    }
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
