/*
 * Runs a segmented control through three helpers: the separators, the items and the sliding
 * marker. `Init` stores the setup, resolves the colours and hands the segment count and selection
 * on to the helpers. `SelectControl` then moves all three together, and `OnRotate` lays them out
 * again without configuring the segments anew. A tap travels from an item through the callback
 * given to `Build` into `OnClick`, which passes it on and leaves the selection alone. The items
 * and the marker have their helpers only after the first `Init`.
 */
#include "ui/kit/segmented/SegmentedControlsV2.h"

#include "core/screen/ScreenUtils.h"
#include "engine/tween/Tweens.h"
#include "ui/kit/settings/Constants.h"
#include "ui/kit/settings/UiElementsController.h"

namespace veltrix::kit {

void SegmentedControlsV2Items::Build(const std::vector<SegmentedControlsSetupItemV2>& segments, int current,
                                     Callback<int> onClick, const SegmentedControlsColorSetup& colors, bool rebuild) {
    _current = current;
    _onClick = std::move(onClick);
    _colors = colors.colors;
    const int count = static_cast<int>(segments.size());
    // With an unchanged count the nodes already have their places, so they are laid out again only
    // when `rebuild` asks for it.
    if (Count() == count) {
        if (rebuild) Layout();
        return Configure(segments);
    }
    while (Count() > count) {
        SegmentedControlsV2Item& surplus = *_items.back();
        surplus.GetNode()->SetActive(false);
        surplus.HideTitle();
        // Surplus items leave from the back and enter the cache at the front, which keeps their
        // order. Going from 5 segments to 3 caches items 3 and 4 as [3, 4]; growing to 4 takes
        // item 3 back first.
        _cached.insert(_cached.begin(), std::move(_items.back()));
        _items.pop_back();
    }
    while (Count() < count && !_cached.empty()) {
        _items.push_back(std::move(_cached.front()));
        _cached.erase(_cached.begin());
        _items.back()->GetNode()->SetActive(true);
    }
    while (Count() < count) {
        _items.emplace_back(ui::Build<SegmentedControlsV2Item>(_parent, SegmentedControlsV2Item::Template()));
    }
    Layout();
    Configure(segments);
}

void SegmentedControlsV2Items::Layout() const {
    // The floor of 1 keeps an empty row from dividing by zero.
    const float width = _parent->Width() / std::max(Count(), 1);
    for (int i = 0; i < Count(); ++i) {
        _items[i]->GetNode()->SetAnchoredPosition({width * i, 0});
        _items[i]->GetNode()->SetSizeDelta({width, 0});
    }
}

void SegmentedControlsV2Items::Configure(const std::vector<SegmentedControlsSetupItemV2>& segments) {
    for (int i = 0; i < Count(); ++i) {
        // `i` and the callback are captured by value, so an item goes on reporting its own index
        // after the loop ends.
        _items[i]->Init({.isOn = i == _current,
                         .onClick = {_onClick.Lifetime(), [onClick = _onClick, i] { onClick(i); }},
                         .content = segments[i],
                         .selectionDuration = _selectionDuration,
                         .selectionDurationIn = _selectionDurationIn,
                         .colors = _colors,
                         .uiElementsController = UiElementsController::Find()});
    }
}

void SegmentedControlsV2Items::Select(int index, bool animated) {
    if (index == _current) return;
    // The old index comes from the setup unchecked, so it may lie outside the segments, and then
    // there is nothing to deselect.
    if (_current >= 0 && _current < Count()) _items[_current]->SetSelected(false, animated);
    _items.at(index)->SetSelected(true, animated);
    _current = index;
}

void SegmentedControlsV2Selection::Layout() {
    // `Move` multiplies this width by the index, so a layout must come first. In a parent 300 wide
    // with 3 segments the width is 100, and index 2 puts the marker at 200.
    _width = _selection->Parent()->Width() / std::max(_count, 1);
    _selection->SetSizeDelta({_count > 0 ? _width : 0, 0});
}

void SegmentedControlsV2Selection::Move(bool animated) {
    // A slide still running would otherwise go on pulling the marker to its old target.
    _slide.Kill();
    const float x = _width * _current;
    if (!animated) return _selection->SetAnchoredPosition({x, 0});
    _slide = tween::AnchorPosX(_selection, x, _duration).SetEase(Constants::DefaultCurve());
}

void SegmentedControlsV2::Init(SegmentedControlsSetupV2 setup) {
    _settings = std::move(setup);
    bool rebuild = false;
    // Only a tablet whose orientation differs from the remembered one gets here; the flag then
    // forces a layout even if the segment count is the same.
    if (core::ScreenUtils::IsTablet() && core::ScreenUtils::IsLandscape() != _isLandscape) {
        _isLandscape = !_isLandscape;
        rebuild = true;
    }
    // Must come before the separators and items are built, as both take their colours from the
    // result.
    colorSetup.Apply();

    // Between two segments, the only separator would always touch the selection.
    const int separators = Count() > 2 ? Count() - 1 : 0;
    // Compared before `Build` is given the new number, or the change would go unnoticed.
    const bool separatorsChanged = separators != _separatorsController.Count();
    _separatorsController.Build(separators, colorSetup.colors.separator);
    _separatorsController.Select(Selection());
    if (separatorsChanged || rebuild) _separatorsController.Layout();

    // The durations are copied here once. Changing the public fields later does not reach the
    // existing items and marker, though the separators read theirs at each animated selection.
    if (!_itemsController) _itemsController.emplace(_itemParent, changeSelectionDurationIn, changeSelectionDuration);
    _itemsController->Build(_settings.segments, Selection(), {this, [this](int index) { OnClick(index); }}, colorSetup,
                            rebuild);

    if (!_selectionController) _selectionController.emplace(_selection, changeSelectionDuration);
    _selectionController->SetCurrent(Selection());
    _selectionController->SetCount(Count());
    _selectionController->Layout();
    _selectionController->Move(false);
}

void SegmentedControlsV2::SelectControl(int index, bool animated) {
    // Before the first `Init` there are no segments, so this throws before the empty helpers are
    // used.
    if (index < 0 || index >= Count()) throw std::out_of_range("index");
    // The selection is also the last `Init`'s: one remembered from before a rebuild would ignore a request for that
    // segment and leave another one shown as selected.
    if (std::exchange(_settings.selection, index) == index) return;

    _separatorsController.Select(index, animated ? changeSelectionDuration : 0, Constants::DefaultCurve());
    _itemsController->Select(index, animated);
    if (_selectionController->Current() != index) {
        _selectionController->SetCurrent(index);
        _selectionController->Move(animated);
    }
}

void SegmentedControlsV2::SetControlBadge(int index, const std::optional<std::string>& value, bool) {
    if (index >= 0 && index < Count()) _itemsController->At(index).SetBadge(value);
}

// Needs an earlier `Init`, which `OnEnable` and `OnRectSizeChanged` check for. Recording the
// orientation here means that the next `Init` sees no turn and does not force a layout.
void SegmentedControlsV2::OnRotate() {
    if (core::ScreenUtils::IsTablet()) _isLandscape = core::ScreenUtils::IsLandscape();
    _separatorsController.Layout();
    _itemsController->Layout();
    _selectionController->Layout();
    // Not animated, since the marker's place follows from the new width and must match the
    // segments at once.
    _selectionController->Move(false);
}

void SegmentedControlsV2::OnDestroy() {
    _separatorsController.KillFades();
    if (_selectionController) _selectionController->Kill();
}

// `Into` fills the node references that the first `Init` hands to the helpers, so composing has to
// come first.
ui::Element SegmentedControlsV2::Compose() {
    const ui::Element row = ui::Element("Row")
                                .Inset(SegmentedLook::kInset)
                                .Add(_separatorsController.Compose(), SegmentedLook::Marker().Into(_selection),
                                     ui::Element("Segments").Into(_itemParent));
    return ui::Element("").Height(SegmentedLook::kHeight).Add(SegmentedLook::Track().Name("Root").Add(row).Into(_root));
}

void SegmentedControlsV2::OnClick(int index) const {
    // The flag is read at the moment of the tap, so subscribing or unsubscribing needs no rebuild.
    if (_settings.subscribed) _settings.onClick(index);
}

}  // namespace veltrix::kit
