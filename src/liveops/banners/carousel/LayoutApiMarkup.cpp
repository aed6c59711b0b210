#include "liveops/banners/carousel/LayoutApiMarkup.h"

namespace veltrix::banners {

LayoutApiMarkup::LayoutApiMarkup(DeviceSpecificBannersLayoutSettings settings, BannersRegistry& registry,
                                 Node& viewport)
    : _settingsSet(std::move(settings)), _bannersRegistry(registry), _viewport(viewport) {
    _activeBannersCount = registry.ActiveBannersCount();
    registry.ActiveBannersCountChanged.Subscribe(this, &LayoutApiMarkup::OnBannersRegistryChanged);
    OnOrientationChanged();
}

void LayoutApiMarkup::OnOrientationChanged() {
    UpdateValues();
    LayoutMarkupChanged.Raise();
}

void LayoutApiMarkup::Dispose() {
    if (_bannersRegistry) _bannersRegistry->ActiveBannersCountChanged.UnsubscribeAll(this);
    _bannersRegistry = nullptr;
}

void LayoutApiMarkup::OnBannersRegistryChanged(int count) {
    _activeBannersCount = count;
    UpdateCountValues();
    LayoutMarkupChanged.Raise();
}

void LayoutApiMarkup::UpdateValues() {
    _activeSettings = _settingsSet.Value();
    UpdateSize();
    UpdateCountValues();
}

void LayoutApiMarkup::UpdateSize() {
    const BannersLayoutSettings& settings = _activeSettings;
    const float width = _viewport->Width();
    const bool isNarrow = width <= settings.minWidthForSmallPadding;
    const float room = width - 2 * (isNarrow ? settings.smallHorizontalPadding : settings.horizontalPadding);
    const int fitting = FloorToInt((room + settings.spacing) / (settings.preferredSize.x + settings.spacing));

    // A viewport too narrow for one banner still holds one, shrunk to fit, rather than dividing by none.
    _maxBannersCount = settings.maxBannersCount > 0 ? settings.maxBannersCount : std::max(fitting, 1);
    _bannerSize = settings.preferredSize;
    if (!settings.isDynamicSize) return;
    const auto filling = [&](int count) { return (room - settings.spacing * (count - 1)) / count; };
    // Mends a cut banner on a window wider than a fixed count was chosen for (a phone's, widened): capped at its
    // preferred width, that many left a margin wider than the gap, and the next banner showed at the edge. The
    // count is then the fewest on screen: as many come as bring the width nearest the preferred one, and they fill
    // the room, so that the row rests whole.
    if (settings.maxBannersCount > 0 && filling(_maxBannersCount) > _bannerSize.x) {
        const int nearest = RoundToInt((room + settings.spacing) / (_bannerSize.x + settings.spacing));
        _maxBannersCount = std::max(_maxBannersCount, nearest);
        _bannerSize.x = filling(_maxBannersCount);
        return;
    }
    _bannerSize.x = std::min(_bannerSize.x, filling(_maxBannersCount));
}

void LayoutApiMarkup::UpdateCountValues() {
    const float width = _viewport->Width();
    _padding = _activeBannersCount < 1 ? 0 : (width - RowWidth(std::min(_maxBannersCount, _activeBannersCount))) / 2;
    _contentSize = _activeBannersCount <= _maxBannersCount ? width : 2 * _padding + RowWidth(_activeBannersCount);
}

LayoutApiPositions::LayoutApiPositions(LayoutApiMarkup& markup) : _markup(markup) {
    markup.LayoutMarkupChanged.Subscribe(this, &LayoutApiPositions::UpdatePositionsCache);
}

void LayoutApiPositions::Dispose() {
    if (_markup) _markup->LayoutMarkupChanged.UnsubscribeAll(this);
    _markup = nullptr;
}

float LayoutApiPositions::GetRightCornerPosition(int index) const {
    if (!_markup || index < 0) return 0;
    EnsureCacheListCapacity(index);
    return _positionsCache[index];
}

void LayoutApiPositions::EnsureCacheListCapacity(int index) const {
    const float step = _markup->Spacing() + Width();
    float last = _positionsCache.empty() ? _markup->DynamicPadding() - _markup->Spacing() : _positionsCache.back();
    while (static_cast<int>(_positionsCache.size()) <= index) _positionsCache.push_back(last += step);
}

void LayoutApiPositions::UpdatePositionsCache() {
    const float step = _markup->Spacing() + Width();
    for (size_t index = 0; index < _positionsCache.size(); ++index) {
        _positionsCache[index] = _markup->DynamicPadding() + index * step + Width();
    }
}

}  // namespace veltrix::banners
