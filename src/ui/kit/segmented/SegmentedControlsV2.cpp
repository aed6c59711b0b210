#include "ui/kit/segmented/SegmentedControlsV2.h"

#include "core/screen/ScreenUtils.h"
#include "engine/tween/Tweens.h"
#include "ui/kit/settings/Constants.h"

namespace veltrix::kit {

void SegmentedControlsV2::Init(SegmentedControlsSetupV2 setup) {
    _settings = std::move(setup);
    bool rebuild = false;
    if (core::ScreenUtils::IsTablet() && core::ScreenUtils::IsLandscape() != _isLandscape) {
        _isLandscape = !_isLandscape;
        rebuild = true;
    }
    colorSetup.Apply();
    // Between two segments, the only separator would always touch the selection.
    const int separators = Count() > 2 ? Count() - 1 : 0;
    if (separators != _separators.Count()) rebuild = true;
    _separators.Build(separators, colorSetup.colors.separator);
    _separators.Select(Selection());
    if (BuildItems() || rebuild) {
        _separators.Layout();
        LayoutItems();
    }
    _selection->SetSizeDelta({Count() > 0 ? SegmentWidth() : 0, 0});
    MoveMarker(false);
}

void SegmentedControlsV2::SelectControl(int index, bool animated) {
    if (index < 0 || index >= Count()) throw std::out_of_range("index");
    // The selection is also the last `Init`'s: one remembered from before a rebuild would ignore a request for that
    // segment and leave another one shown as selected.
    if (std::exchange(_settings.selection, index) == index) return;

    _separators.Select(index, animated ? changeSelectionDuration : 0, Constants::DefaultCurve());
    for (int i = 0; i < Count(); ++i) _items[i]->SetSelected(i == index, animated);
    MoveMarker(animated);
}

void SegmentedControlsV2::SetControlBadge(int index, const std::optional<std::string>& value, bool) {
    if (index >= 0 && index < Count()) _items[index]->SetBadge(value);
}

void SegmentedControlsV2::OnRotate() {
    if (core::ScreenUtils::IsTablet()) _isLandscape = core::ScreenUtils::IsLandscape();
    _separators.Layout();
    LayoutItems();
    _selection->SetSizeDelta({Count() > 0 ? SegmentWidth() : 0, 0});
    MoveMarker(false);
}

void SegmentedControlsV2::LayoutItems() {
    const float width = SegmentWidth();
    for (int i = 0; i < Count(); ++i) {
        _items[i]->GetNode()->SetAnchoredPosition({width * i, 0});
        _items[i]->GetNode()->SetSizeDelta({width, 0});
    }
}

ui::Element SegmentedControlsV2::Compose() {
    const ui::Element row = ui::Element("Row")
                                .Inset(SegmentedLook::kInset)
                                .Add(_separators.Compose(), SegmentedLook::Marker().Into(_selection),
                                     ui::Element("Segments").Into(_itemParent));
    return ui::Element("").Height(SegmentedLook::kHeight).Add(SegmentedLook::Track().Name("Root").Add(row).Into(_root));
}

bool SegmentedControlsV2::BuildItems() {
    const auto active = std::ranges::count_if(_items, [](const auto& item) { return item->GetNode()->IsActiveSelf(); });
    while (std::ssize(_items) < Count()) {
        _items.emplace_back(ui::Build<SegmentedControlsV2Item>(_itemParent, SegmentedControlsV2Item::Template()));
    }
    for (int i = 0; i < std::ssize(_items); ++i) {
        _items[i]->GetNode()->SetActive(i < Count());
        if (i >= Count()) _items[i]->HideTitle();
    }
    for (int i = 0; i < Count(); ++i) {
        _items[i]->Init({.isOn = i == Selection(),
                         .onClick = {this, [this, i] { OnClick(i); }},
                         .content = _settings.segments[i],
                         .selectionDuration = changeSelectionDuration,
                         .selectionDurationIn = changeSelectionDurationIn,
                         .colors = colorSetup.colors});
    }
    return active != Count();
}

void SegmentedControlsV2::MoveMarker(bool animated) {
    _slide.Kill();
    const float x = SegmentWidth() * Selection();
    if (!animated) return _selection->SetAnchoredPosition({x, 0});
    _slide = tween::AnchorPosX(_selection, x, changeSelectionDuration).SetEase(Constants::DefaultCurve());
}

void SegmentedControlsV2::OnClick(int index) const {
    if (_settings.subscribed) _settings.onClick(index);
}

}  // namespace veltrix::kit
