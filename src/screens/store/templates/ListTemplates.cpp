// The items of the store's list.

#include "screens/store/items/AdsCoinsStoreFrontItem.h"
#include "screens/store/templates/ItemParts.h"
#include "screens/store/templates/StoreTemplates.h"

namespace veltrix::screens::store_templates {

using enum game_data::StoreFrontCurrencies;
using palette::kInk;
using palette::kWhite;

namespace {

// Used for OfferCard's backdrop, while the card behind it gets one more, 21. The larger radius
// cuts more off the corner, so the card's accent does not show around the backdrop.
constexpr float kCardRadius = 20;

// A smaller tile than the full-screen one of the same name, with an icon in place of a picture.
// Both are local to their files, so they do not clash.
ui::Element BoosterTile(StoreFrontItemSlots& slots, game_data::StoreFrontCurrencies booster, const char* icon) {
    const ui::Element look =
        ui::Column({.spacing = 2}, ui::Icon(icon, 24, kWhite).NeverMirrored(), Bold("", 13, kWhite))
            .Background({.color = kGlass, .radius = 12})
            .PreferredWidth(44)
            .Height(54);
    return Amount(slots, booster, look, "store_times");
}

// The spacer takes up the free width and pushes the boosters to the far end. With all four shown,
// the icon, the tiles and the gaps need 64 + 4 * 44 + 6 * 6 = 276, and the coins must fit into
// what is left.
ui::Element OfferContents(StoreFrontItemSlots& slots) {
    return ui::Row(
        {.spacing = 6}, ItemIcon(slots).Size(64, 54), Amount(slots, Coins, ui::Row(Bold("", 24, kWhite))), ui::Spacer(),
        BoosterTile(slots, BoosterHint, kit::art::kHint.icon), BoosterTile(slots, BoosterErase, kit::art::kEraser.icon),
        BoosterTile(slots, BoosterWand, kit::art::kWand.icon), BoosterTile(slots, BoosterGrid, kit::art::kGrid.icon));
}

// Both ribbons of a Tile use this same anchor and offset, so they would cover each other if shown
// together. An item should carry at most one of the two.
ui::Element Ribbon(StoreFrontItemSlots& slots, BadgeType type, Color color) {
    const ui::Element look = ui::Row({.padding = {8, 0}}, Bold("", 11, kWhite))
                                 .Background({.color = color, .radius = ui::kRound})
                                 .Height(18);
    return StoreFrontBadgeController::Template(look).At(Align::Top, {0, 6}).MaxWidth(96).Into(slots.badges[type]);
}

/// A white tile of the grid. `caption` goes under the picture.
ui::Element Tile(StoreFrontItemSlots& slots, const ui::Element& caption, const ui::Element& action) {
    // The picture and the caption have fixed heights, so the tiles of a grid row line up whatever
    // their texts are.
    return kit::Card({.spacing = 6, .padding = {9, 14, 9, 10}, .radius = 16}, ItemIcon(slots).Size(80, 66),
                     ui::Element(caption).Height(24), action, Ribbon(slots, BadgeType::most_popular, palette::kPink),
                     Ribbon(slots, BadgeType::best_value, palette::kPurple));
}

ui::Element CoinsCaption(StoreFrontItemSlots& slots) {
    return Amount(slots, Coins, ui::Row(Bold("", 18, kInk)));
}

// The button and the countdown share one box of height 36, so the tile keeps its height whichever
// of them is shown. Unlike PriceButton, this does not bind slots.price or slots.priceLoader, and
// code that handles gift items has to allow for that.
ui::Element GiftAction(StoreFrontItemSlots& slots, const char* textKey) {
    return ui::Element("Action").Height(36).Add(
        kit::Button(textKey, kit::Green, {.size = kit::Small}).Name("Take").Inset().Into(slots.button),
        Countdown(slots, 14, palette::kSecondaryText).Background({.color = palette::kPale, .radius = ui::kRound}));
}

}  // namespace

ui::Element OfferCard(const BundleTemplate& source) {
    // The parameters are read before the view is made, so the lambda carries plain values and does
    // not refer to the source. A bundle that gives no accent gets kInk.
    const Color accent = source.GetColor("accent", kInk);
    const bool isCompact = source.GetFlag("compact");
    return ui::View<StoreFrontItem>([=](StoreFrontItem& item) {
        StoreFrontItemSlots& slots = item.slots;
        const ui::Element title = ui::Text("", {.size = isCompact ? 18.0f : 21.0f,
                                                .weight = FontWeight::Heavy,
                                                .color = kWhite,
                                                .align = TextAlignment::Left,
                                                .wrap = false})
                                      .Into(slots.Text(TextLabelType::Title));
        // The flexible title column pushes the badges to the far end. HugWidth together with the
        // left alignment keeps the countdown at its own width, under the start of the title.
        const ui::Element header =
            ui::Row({.spacing = 8},
                    ui::Column(title, Countdown(slots, 13, kWhite.WithAlpha(0.85f)).HugWidth())
                        .Set<VerticalLayoutGroup>([](auto& column) { column.SetChildAlignment(Align::Left); })
                        .Flex(),
                    BadgeChip(slots, BadgeType::off), BadgeChip(slots, BadgeType::more));
        // Added to the card first, so it lies behind the rows. The accent is seen where the
        // backdrop's image does not cover it.
        const ui::Element backdrop = ui::Panel({.radius = kCardRadius})
                                         .Name("Backdrop")
                                         .Inset()
                                         .Into(slots.images[StoreFrontImageType::Background]);
        // A compact card saves its height in small amounts: with four rows shown, the three gaps
        // give 3 * 4 = 12 and the button 4 more, besides the smaller title and padding.
        return kit::Card({.spacing = isCompact ? 8.0f : 12.0f,
                          .padding = isCompact ? Insets(16, 14) : Insets(18, 16),
                          .radius = kCardRadius + 1,
                          .color = accent},
                         backdrop, header, OfferContents(slots), AdFreeLine(slots, 15),
                         PriceButton(slots, kit::WhiteOn(accent), kit::Medium, accent).Height(isCompact ? 42 : 46));
    });
}

// Has no title slot; the amount of coins is the caption.
ui::Element CoinPack(const BundleTemplate&) {
    return ui::View<StoreFrontItem>([](StoreFrontItem& item) {
        return Tile(item.slots, CoinsCaption(item.slots), PriceButton(item.slots, kit::Primary, kit::Small, kWhite));
    });
}

// The caption is the title and no currency is bound, so the amount has to be part of the title's
// text. The lambda takes the base type because it needs only the common slots.
ui::Element FreeGift(const BundleTemplate&) {
    return ui::View<FreeCoinsStoreFrontItem>([](StoreFrontItem& item) {
        return Tile(item.slots, Bold("", 18, kInk).Into(item.slots.Text(TextLabelType::Title)),
                    GiftAction(item.slots, "common_free"));
    });
}

// Joins the caption of a coin pack with the action of a gift, so the number of coins comes from
// the item's currencies.
ui::Element AdGift(const BundleTemplate&) {
    return ui::View<AdsCoinsStoreFrontItem>([](StoreFrontItem& item) {
        return Tile(item.slots, CoinsCaption(item.slots), GiftAction(item.slots, "store_watch"));
    });
}

ui::Element RemoveAdsRow(const BundleTemplate&) {
    return ui::View<StoreFrontItem>([](StoreFrontItem& item) {
        StoreFrontItemSlots& slots = item.slots;
        // Only the heading comes from the item; the caption is a fixed localized text. Flex gives
        // this column the width left between the icon of 48 and the button of 88.
        const ui::Element texts = ui::Column({.spacing = 2},
                                             kit::Heading("", {.align = TextAlignment::Left, .size = 18, .wrap = false})
                                                 .Into(slots.Text(TextLabelType::Title)),
                                             kit::Caption("store_remove_ads_text", {.align = TextAlignment::Left}));
        return kit::Card({.padding = 14, .radius = 16},
                         ui::Row({.spacing = 12}, ItemIcon(slots).Size(48), ui::Element(texts).Flex(),
                                 PriceButton(slots, kit::Primary, kit::Small, kWhite).Width(88)));
    });
}

}  // namespace veltrix::screens::store_templates
