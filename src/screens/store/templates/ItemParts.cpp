/*
 * Makes the pieces that the list and full-screen templates share, and ties them to the slots of
 * one store item. Texts that depend on the item are left empty here and are filled later through
 * those slots. The slots are taken by reference, so they must belong to the item that is being
 * composed.
 */
#include "screens/store/templates/ItemParts.h"

#include "ui/kit/loading/LoadingPage.h"

namespace veltrix::screens::store_templates {

ui::Element Bold(const ui::Wording& text, float size, Color color) {
    return ui::Text(text, {.size = size, .weight = FontWeight::Bold, .color = color, .wrap = false});
}

ui::Element ItemIcon(StoreFrontItemSlots& slots) {
    return ui::Picture().Name("Icon").NeverMirrored().Into(slots.images[StoreFrontImageType::Icon]);
}

ui::Element PriceButton(StoreFrontItemSlots& slots, const kit::ButtonLook& look, kit::ButtonLayoutType size,
                        Color ink) {
    // The label is made inside kit::Button, so slots.price can be taken only from the finished
    // component, in the Set step. The loader starts hidden in the middle of the button.
    return kit::Button(ui::Shaped(""), look, {.size = size})
        .Name("Buy")
        .Add(kit::Loader(20, ink).At(Align::Center).Hidden().Into(slots.priceLoader))
        .Into(slots.button)
        .Set<kit::QuilAnimatedButton>([&slots](kit::QuilAnimatedButton& button) { slots.price = button.Text(); });
}

// Badges are kept by type, so one item can carry several, as OfferCard does with off and more.
ui::Element BadgeChip(StoreFrontItemSlots& slots, BadgeType type) {
    return StoreFrontBadgeController::Template(kit::Chip("", palette::kGold)).Into(slots.badges[type]);
}

// Called once for each currency of an item, with all of them bound to the same slots.currencies.
ui::Element Amount(StoreFrontItemSlots& slots, game_data::StoreFrontCurrencies currency, const ui::Element& look,
                   std::string formatKey) {
    return StoreFrontItemCurrency::Template(currency, look, std::move(formatKey)).Into(slots.currencies);
}

// The container is bound apart from the text, so hiding it takes the clock icon away too.
ui::Element Countdown(StoreFrontItemSlots& slots, float size, Color color) {
    return ui::Row({.spacing = 4}, ui::Icon("schedule", size + 2, color).NeverMirrored(),
                   Bold("", size, color).Into(slots.timer))
        .Name("Timer")
        .Into(slots.timerContainer);
}

// The picture is 9 larger than the text: 28 beside a size of 19, 24 beside 15.
ui::Element AdFreeLine(StoreFrontItemSlots& slots, float size) {
    return ui::Row({.spacing = 8, .padding = {14, 7}}, ui::Picture(kit::art::kNoAds).Size(size + 9).NeverMirrored(),
                   Bold(ui::Localized("store_section_no_ads"), size, palette::kWhite),
                   Bold("", size, Color::Hex(0xFFE08A)).Into(slots.removeAdsDurations))
        .Background({.color = kGlass, .radius = 14})
        .Name("NoAds")
        .Into(slots.noAdsLayout);
}

}  // namespace veltrix::screens::store_templates
