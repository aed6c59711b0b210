/*
 * Builds the picture and the description of an offer and tells the enclosing block how much room
 * they take. `Setup` stores the item and the manager and then calls `ConfigureUi`, which may run
 * again because `Fill` first empties the part. The heights and offsets depend on the same item
 * flags as the layout, so the two have to change together.
 */
#include "screens/store/rewarded/content/RewardedPopupContentPart.h"

#include "localization/Localized.h"
#include "screens/store/rewarded/RewardedKeys.h"
#include "themes/Themed.h"

namespace veltrix::screens {

namespace {

using enum RewardedThemeColorsKey;

constexpr float kCountedHeight = 125;
constexpr float kCounterMinWidth = 38;
constexpr float kCounterPadding = 8;
constexpr float kIconPositionYBottomContent = -4.4f;
// Only the first part's top offset and the last part's bottom offset count. On a card, a counted
// picture over a 40-high text gives 32 + 125 + 24 between them + 40 + 32 = 253.
constexpr float kOffset = 32;
constexpr float kOffsetsBottomContent = 8;
constexpr float kTextOffsetTop = 24;
constexpr float kTextOffsetBottom = 32;
constexpr float kTextOffsetsBottomContent = 16;

// A count that the manager has already formatted is shown as it is; a plain number goes through
// the localized mask.
ui::Wording CountText(const RewardedManager& manager) {
    if (manager.UseCountRewardsFormatted()) return ui::Shaped(manager.CountRewardsFormatted());
    return ui::Localized(RewardedLocalizationKeys::rewarded_rewards_count_mask, manager.CountRewards());
}

ui::Element Disc(float diameter) {
    return ui::Circle(diameter, ui::Themed(rw_gift_circle_bg)).Name("Disc");
}

}  // namespace

ui::Element RewardIcon(const RewardedItem& item) {
    return ui::Picture(item.sprite).Name("Icon").NeverMirrored().Hug();
}

ui::Element RewardCounter(ui::Wording text) {
    const ui::TextOptions style{
        .size = 18, .weight = FontWeight::Heavy, .color = ui::Themed(rw_callout), .wrap = false};
    const ui::Element outline = ui::Pill(ui::Themed(rw_gift_counter_outline)).Name("Outline").Inset(-3);
    // The layers are drawn in order: the outline, which reaches 3 beyond the pill, then the fill,
    // then the text. The minimum width equals the height of 38, so a short count sits in a circle
    // and a longer one stretches it into a pill.
    return ui::Row({.padding = {kCounterPadding, 0}}, outline, ui::Pill(ui::Themed(rw_main)).Inset(),
                   ui::Text(std::move(text), style))
        .Name("Counter")
        .MinWidth(kCounterMinWidth)
        .HugWidth()
        .Height(kCounterMinWidth);
}

ui::Element RewardDescription(ui::Wording text) {
    return ui::Text(std::move(text), {.size = 16, .color = ui::Themed(rw_description)}).Name("Description");
}

void RewardedPopupContentPart::Setup(const RewardedItem& item, RewardedManager& manager) {
    _item = item;
    _rewardedManager = manager;
    ConfigureUi();
}

void RewardedPopupContentPart::Fill(const ui::Element& content) {
    // The loop runs over a copy of the list, because destroying a child changes the node's own
    // list.
    for (Node* child : std::vector<Node*>(Rt()->Children())) DestroyImmediate(child);
    content.Build(Rt());
}

bool RewardedPopupContentPartSprite::HasCountedBackground() const {
    // On a card the counter alone is enough to bring the disc, as the pill hangs on its corner.
    // Both callers deal with the bottom sheet before this answer matters.
    return _item.showGraphicBackground || (_item.withCounter && !IsBottom());
}

void RewardedPopupContentPartSprite::ConfigureUi() {
    ui::Element icon = RewardIcon(_item).Into(_icon);
    if (IsBottom()) {
        // Only as high as the icon, with the count beside it.
        const ui::Element disc = ui::Pill(ui::Themed(rw_gift_circle_bg)).Name("Disc").Inset(-4);
        ui::Element row = ui::Row({.spacing = 16}, ui::Box(ui::When(_item.showGraphicBackground, disc),
                                                           icon.Offset(0, kIconPositionYBottomContent)));
        if (_item.withCounter) {
            const ui::TextOptions style{
                .size = 32, .weight = FontWeight::Heavy, .color = ui::Themed(rw_counter_bottom), .wrap = false};
            row.Add(ui::Text(CountText(*_rewardedManager), style).Name("Counter"));
        }
        return Fill(row);
    }
    if (!HasCountedBackground()) return Fill(ui::Row(icon));
    ui::Element disc = Disc(kCountedHeight).Add(icon);
    if (_item.withCounter) disc.Add(RewardCounter(CountText(*_rewardedManager)).At(Align::BottomRight, {0, 2}));
    Fill(ui::Row(disc));
}

float RewardedPopupContentPartSprite::GetHeight() const {
    // Follows the branches of `ConfigureUi`: without a card's disc the icon sets the height.
    // Before the first fill there is no icon, and the height is 0.
    if (IsBottom() || !HasCountedBackground()) return _icon ? Layout::PreferredHeight(*_icon) : 0;
    return kCountedHeight;
}

float RewardedPopupContentPartSprite::GetOffsetTop() const {
    return IsBottom() ? kOffsetsBottomContent : kOffset;
}

float RewardedPopupContentPartSprite::GetOffsetBottom() const {
    return GetOffsetTop();
}

void RewardedPopupContentPartText::ConfigureUi() {
    Fill(RewardDescription(ui::Localized(_item.descriptionLocalizationKey)).Into(_text));
}

float RewardedPopupContentPartText::GetHeight() const {
    return _text ? Layout::PreferredHeight(*_text->GetNode()) : 0;
}

float RewardedPopupContentPartText::GetOffsetTop() const {
    return IsBottom() ? kTextOffsetsBottomContent : kTextOffsetTop;
}

// On a card the text wants 24 above and 32 below; on a bottom sheet it wants 16 on both sides.
float RewardedPopupContentPartText::GetOffsetBottom() const {
    return IsBottom() ? kTextOffsetsBottomContent : kTextOffsetBottom;
}

}  // namespace veltrix::screens
