/*
 * Keeps a title as two stacked labels, one for each look, and swaps them at once with Show or over
 * time with Fade. SetColors stores the alphas that both treat as full strength, so it belongs
 * before them. SegmentedLook builds the track, marker, separators and badge around the titles.
 */
#include "ui/kit/segmented/SegmentTitle.h"

#include "engine/tween/Tweens.h"
#include "localization/Localized.h"
#include "themes/Themed.h"
#include "ui/kit/settings/ThemeKeys.h"

namespace veltrix::kit {

namespace {
constexpr float kTitleInset = 10;
}  // namespace

std::vector<ui::Element> SegmentTitle::Compose() {
    const ui::Element label =
        ui::Text("", {.size = 15, .weight = FontWeight::Bold, .wrap = false}).Inset({kTitleInset, 0});
    return {ui::Element(label).Name("Deselected").Into(_deselected),
            ui::Element(label).Name("Selected").Into(_selected)};
}

void SegmentTitle::SetText(const std::string& text) {
    localization::ShowText(_selected, text);
    localization::ShowText(_deselected, text);
}

void SegmentTitle::MakeRoomForBadge(bool badgeShown) {
    // A badge of 18 makes the inset 24 on each side; without one it is 10.
    const float inset = badgeShown ? SegmentedLook::kBadgeSize + 6 : kTitleInset;
    for (Node* label : Nodes()) label->SetOffsets({inset, 0}, {-inset, 0});
}

void SegmentTitle::SetColors(Color selected, Color deselected) {
    _selected->SetColor(selected);
    _deselected->SetColor(deselected);
    _selectionAlpha = selected.a;
    _deselectionAlpha = deselected.a;
}

void SegmentTitle::Show(bool isSelected) {
    _isSelected = isSelected;
    _selected->SetAlpha(isSelected ? _selectionAlpha : 0);
    _selected->GetNode()->SetActive(isSelected);
    // The label that is not shown also goes to alpha 0, so that a later fade brings it in from
    // nothing.
    _deselected->SetAlpha(isSelected ? 0 : _deselectionAlpha);
    _deselected->GetNode()->SetActive(!isSelected);
}

void SegmentTitle::Fade(bool isSelected, const Sequence& sequence, float duration, const Easing& ease) {
    _isSelected = isSelected;
    const Ref<Label> coming = isSelected ? _selected : _deselected;
    const Ref<Label> going = isSelected ? _deselected : _selected;
    // Show left this label inactive, and its fade would not be seen until it is active again. The
    // other one is switched off only by the callback appended after both fades.
    coming->GetNode()->SetActive(true);
    sequence.Join(tween::Fade(coming, isSelected ? _selectionAlpha : _deselectionAlpha, duration).SetEase(ease))
        .Join(tween::Fade(going, 0, duration).SetEase(ease))
        .AppendCallback({going, [going] { going->GetNode()->SetActive(false); }});
}

ui::Element SegmentedLook::Track() {
    return ui::Pill(ui::Themed(ColorKey::segmented_controls_bg)).Height(kHeight);
}

ui::Element SegmentedLook::Marker() {
    return ui::Pill(ui::Themed(ColorKey::main_color)).Name("Marker").Left().Width(0);
}

ui::Element SegmentedLook::Separator(Color color) {
    // The centred pivot puts the middle of the line, not its left edge, at the x that
    // SegmentSeparators::Layout gives it.
    return ui::Fill(color).Name("Separator").Left().Width(1).Top(8).Bottom(8).Pivot(Vec2(0.5f));
}

// Height and least width are equal, so a short count sits in a circle and a longer one widens it
// to a pill. It starts hidden until a counter other than 0 is set.
ui::Element SegmentedLook::Badge(Ref<Image>& background, Ref<Label>& text) {
    const ui::TextOptions style{.size = 12, .weight = FontWeight::Bold, .wrap = false, .shrink = 1};
    return ui::Row({.padding = {5, 0}}, ui::Text("", style).Into(text))
        .Name("Badge")
        .Background({.radius = ui::kRound})
        .Height(kBadgeSize)
        .MinWidth(kBadgeSize)
        .At(Align::TopRight, {-2, 7})
        .Hidden()
        .Into(background);
}

}  // namespace veltrix::kit
