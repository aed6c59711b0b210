/*
 * Runs a row of equally wide segments with a marker behind the selected one. Init rebuilds
 * segments and separators from a setup, and SelectControl passes a change of selection to the
 * titles, the separators and the marker. Init and SetControlsItemState end in Relayout, which
 * lines the marker and separators up with the row again. Compose comes first, as it fills the
 * parents that Init builds into.
 */
#include "ui/kit/segmented/SegmentedControls.h"

#include "localization/Localized.h"
#include "ui/kit/segmented/SegmentedControlsSetup.h"
#include "ui/kit/utils/TweenExtensions.h"

namespace veltrix::kit {
namespace {

SegmentedControlsPalette<Color> ThemeColors() {
    SegmentedControlsColorSetup setup;
    setup.Apply();
    return setup.colors;
}

}  // namespace

ui::Element SegmentedControlsItem::Template(const std::string& title, int counter, Action onClick) {
    return ui::View<SegmentedControlsItem>([=](SegmentedControlsItem& item) {
        // Runs as the finishing step, since it uses the labels and the badge that the element
        // below puts into the item. Title and counter are captured by copy.
        const auto fill = [&item, title, counter](Node&) {
            const SegmentedControlsPalette<Color> colors = ThemeColors();
            item._title.SetColors(colors.textSelected, colors.textDeselected);
            item._title.SetText(title);
            item._title.Show(false);
            item._counter->SetColor(colors.badge);
            item._counterText->SetColor(colors.badgeText);
            item.SetCounter(counter);
        };
        return ui::Element("Segment")
            .Flex()
            .Add(item._title.Compose(), SegmentedLook::Badge(item._counter, item._counterText))
            .Tappable(ControlTransition::None)
            .OnTap(onClick)
            .Finish(fill);
    });
}

void SegmentedControlsItem::SetSelected(bool isOn, float duration, const Easing& ease) {
    // Asking for the current state again leaves a fade that is under way alone.
    if (isOn == _title.IsSelected()) return;
    // Two sequences at once would both drive the alphas of the same labels.
    SafeKill(_sequence, true);
    if (duration == 0) return _title.Show(isOn);
    _sequence = SequenceOf(*this);
    _title.Fade(isOn, _sequence, duration, ease);
}

void SegmentedControlsItem::SetCounter(int count) {
    localization::ShowText(_counterText, std::to_string(count));
    // A count of 0 hides the badge and gives the title its full width back; any other count, even
    // a negative one, shows it.
    _counter->GetNode()->SetActive(count != 0);
    _title.MakeRoomForBadge(count != 0);
}

void SegmentedControls::Init(const SegmentedControlsSetup& setup) {
    // The old segments go at once, so that they take no room in the layout at the end of this
    // method. The selection is dropped with them, and the marker stays hidden until SelectControl
    // is called.
    for (const auto& item : std::exchange(_items, {})) DestroyImmediate(item->GetNode());
    _selectedIndex = -1;

    for (const auto& [title, counter] : setup.segments) {
        // The size is read before the segment is added, so the first one reports index 0.
        const Action onClick(this,
                             [onClick = setup.onClick, index = static_cast<int>(_items.size())] { onClick(index); });
        _items.emplace_back(
            ui::Build<SegmentedControlsItem>(_itemsParent, SegmentedControlsItem::Template(title, counter, onClick)));
    }
    // Four segments need three separators; the max keeps an empty setup from asking for -1.
    _separators.Build(std::max(static_cast<int>(_items.size()) - 1, 0), ThemeColors().separator);
    Relayout();
}

void SegmentedControls::SelectControl(int index, bool animated) {
    if (!HasSegment(index)) throw std::out_of_range("index");
    if (index == _selectedIndex) return;

    const float duration = animated ? changeSelectionDuration : 0;
    // Nothing is selected before the first call, so there may be no segment to turn off.
    if (HasSegment(_selectedIndex)) _items[_selectedIndex]->SetSelected(false, duration, selectionEase);
    _separators.Select(index, duration, selectionEase);
    // Has to be set before MoveMarker, which reads the target segment from it.
    _selectedIndex = index;
    _items[index]->SetSelected(true, duration, selectionEase);
    MoveMarker(duration);
}

void SegmentedControls::SetControlsItemState(int index, bool isShown) {
    if (!HasSegment(index)) return;
    _items[index]->GetNode()->SetActive(isShown);
    if (_separators.Count() > 0) _separators.NodeAt(std::max(index - 1, 0)).SetActive(isShown);
    // The row closes up around a hidden segment; without this the marker and separators would stay where it was.
    Relayout();
}

void SegmentedControls::SetControlsItemCount(int index, int count, bool) {
    if (HasSegment(index)) _items[index]->SetCounter(count);
}

ui::Element SegmentedControls::Compose() {
    const ui::Element row = ui::Element("Row")
                                .Inset(SegmentedLook::kInset)
                                .Add(_separators.Compose(), SegmentedLook::Marker().Into(_selectionRT),
                                     ui::Row({.stretch = true, .equal = true}).Name("Segments").Into(_itemsParent));
    return ui::Element("").Height(SegmentedLook::kHeight).Add(SegmentedLook::Track().Name("Root").Add(row).Into(_root));
}

void SegmentedControls::Relayout() {
    // The marker takes its place and width from the segment's node, which would still have the old
    // ones without a rebuild first.
    Layout::RebuildNow(_itemsParent);
    _separators.Layout();
    MoveMarker(0);
}

void SegmentedControls::MoveMarker(float duration) {
    _slide.Kill();
    // Before the first selection a marker would show a segment as selected that nobody chose.
    _selectionRT->SetActive(HasSegment(_selectedIndex));
    if (!HasSegment(_selectedIndex)) return;

    const Node& item = *_items[_selectedIndex]->GetNode();
    const float x = item.OffsetMin().x;
    // The width changes at once even when the position glides.
    _selectionRT->SetWidth(item.Width());
    if (duration == 0) return _selectionRT->SetAnchoredPosition({x, 0});
    _slide = tween::AnchorPosX(_selectionRT, x, duration).SetEase(selectionEase);
}

}  // namespace veltrix::kit
