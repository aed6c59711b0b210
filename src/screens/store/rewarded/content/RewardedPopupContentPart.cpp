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

ui::Wording CountText(const RewardedManager& manager) {
    if (manager.UseCountRewardsFormatted()) return ui::Shaped(manager.CountRewardsFormatted());
    return ui::Localized(RewardedLocalizationKeys::rewarded_rewards_count_mask, manager.CountRewards());
}

ui::Element Disc(float diameter) {
    return ui::Circle(diameter, ui::Themed(rw_gift_circle_bg)).Name("Disc");
}

ui::Element CardSprite(const RewardedManager& manager) {
    const RewardedItem& item = manager.Item();
    if (!item.showGraphicBackground && !item.withCounter) return ui::Row(RewardIcon(item));
    ui::Element disc = Disc(kCountedHeight).Add(RewardIcon(item));
    if (item.withCounter) disc.Add(RewardCounter(CountText(manager)).At(Align::BottomRight, {0, 2}));
    return ui::Row(disc);
}

/// Only as high as the icon, with the count beside it.
ui::Element SheetSprite(const RewardedManager& manager) {
    const RewardedItem& item = manager.Item();
    const ui::Element disc = ui::Pill(ui::Themed(rw_gift_circle_bg)).Name("Disc").Inset(-4);
    ui::Element row = ui::Row({.spacing = 16}, ui::Box(ui::When(item.showGraphicBackground, disc),
                                                       RewardIcon(item).Offset(0, kIconPositionYBottomContent)));
    if (item.withCounter) {
        const ui::TextOptions style{
            .size = 32, .weight = FontWeight::Heavy, .color = ui::Themed(rw_counter_bottom), .wrap = false};
        row.Add(ui::Text(CountText(manager), style).Name("Counter"));
    }
    return row;
}

}  // namespace

ui::Element RewardIcon(const RewardedItem& item) {
    return ui::Picture(item.sprite).Name("Icon").NeverMirrored().Hug();
}

ui::Element RewardCounter(ui::Wording text) {
    const ui::TextOptions style{
        .size = 18, .weight = FontWeight::Heavy, .color = ui::Themed(rw_callout), .wrap = false};
    const ui::Element outline = ui::Pill(ui::Themed(rw_gift_counter_outline)).Name("Outline").Inset(-3);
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

RewardedPopupContentPart RewardedPopupContentPartSprite(const RewardedManager& manager) {
    if (manager.Item().isBottomPopup) return {SheetSprite(manager), 8, 8};
    return {CardSprite(manager), 32, 32};
}

RewardedPopupContentPart RewardedPopupContentPartText(const RewardedItem& item) {
    const ui::Element text = RewardDescription(ui::Localized(item.descriptionLocalizationKey));
    if (item.isBottomPopup) return {text, 16, 16};
    return {text, 24, 32};
}

}  // namespace veltrix::screens
