// The offers that fill the screen.

#include "game_services/Constants.h"
#include "screens/store/items/FullScreenStoreFrontItems.h"
#include "screens/store/resources/StoreFrontAssets.h"
#include "screens/store/templates/ItemParts.h"
#include "screens/store/templates/StoreTemplates.h"

namespace veltrix::screens::store_templates {

using enum game_data::StoreFrontCurrencies;
using palette::kWhite;
namespace sizes = game_services::constants::full_screen_offer;

namespace {

// Page gives the content exactly this width and the reference height, then puts it into the root
// that is scaled, so sizes inside the content are in these units and not in those of the screen.
constexpr float kContentWidth = 310;

// The text stays empty and is bound to the title slot. The element is returned so that a caller
// can bind it again, as FullScreenOffer does with item.titles.
ui::Element Headline(StoreFrontItemSlots& slots) {
    return ui::Text("", {.size = 36, .weight = FontWeight::Heavy, .color = kWhite})
        .MaxHeight(90)
        .Into(slots.Text(TextLabelType::Title));
}

/// The item's picture, in front of a glow that is scaled along with it.
ui::Element Emblem(StoreFrontItemSlots& slots, float size) {
    // For a size of 180 the box is 220 high and the icon 216 by 180. The glow keeps its 520 and
    // reaches past the box without making it taller. It is added first, which puts it behind the
    // icon.
    return ui::Element("Emblem").PreferredHeight(size + 40).Add(
        ui::Picture().Name("Glow").Size(520).Into(slots.images[StoreFrontImageType::Background]),
        ItemIcon(slots).Size(size * 1.2f, size));
}

// The empty Bold text is the only label in the look, and so the one that receives the amount. Flex
// lets the tiles of a row share its width.
ui::Element BoosterTile(StoreFrontItemSlots& slots, game_data::StoreFrontCurrencies booster) {
    const ui::Element picture =
        ui::Picture(StoreFrontCurrencyIcons::BuiltIn().GetIcon(booster)).Size(48).NeverMirrored();
    const ui::Element look = ui::Column({.spacing = 4, .padding = {4, 10}}, picture, Bold("", 18, palette::kInk))
                                 .Background({.radius = 18})
                                 .Flex();
    return Amount(slots, booster, look, "store_times");
}

// Splits the screen into the three parts that item.fitting refers to: the scaled root, the footer
// of fixed size and the flexible spacing. The price button belongs to the footer, outside the
// scaled root, so scaling the content does not shrink it.
ui::Element Page(FittedStoreFrontItem& item, ui::Element content) {
    StoreFrontItemSlots& slots = item.slots;
    const ui::Element footer = ui::Column(
        {.padding = {0, 8, 0, 0}},
        PriceButton(slots, kit::WhiteOn(palette::kInk), kit::Large, palette::kInk).Width(kit::ByDevice(280, 360)));
    return ui::Column(
        ui::Element("Scaled")
            .Height(sizes::kReferenceContentHeight)
            .Add(content.Size(kContentWidth, sizes::kReferenceContentHeight))
            .Into(item.fitting.scaledRoot),
        ui::Element(footer).Name("Footer").Into(item.fitting.fixedLayoutElements),
        ui::Element("Spacing").PreferredHeight(sizes::kMinBottomSpacing).Into(item.fitting.flexibleSpacing));
}

}  // namespace

ui::Element FullScreenOffer(const BundleTemplate&) {
    return ui::View<FullScreenOfferStoreFrontItem>([](FullScreenOfferStoreFrontItem& item) {
        StoreFrontItemSlots& slots = item.slots;
        // The discount starts hidden, so the countdown stands alone in the row until the
        // discount's text is switched on.
        const ui::Element terms =
            ui::Row({.spacing = 10}, Bold("", 16, kWhite).Hidden().Into(slots.Text(TextLabelType::Discount)),
                    Countdown(slots, 16, kWhite));
        const ui::Element coins =
            ui::Row({.spacing = 10}, ui::Picture(kit::art::kCoin).Size(40),
                    ui::Text("", {.size = 40, .weight = FontWeight::Heavy, .color = kWhite, .wrap = false}));
        // Bound to regularLayout, while AdFreeLine binds itself to noAdsLayout, so the two lines
        // can be switched separately.
        const ui::Element pitch =
            kit::Body("store_offer_pitch", {.color = kWhite, .wrap = false}).Height(40).Into(slots.regularLayout);
        return Page(
            item,
            ui::Column(
                {.spacing = 12}, Headline(slots).Into(item.titles), terms,
                Emblem(slots, 180).Add(BadgeChip(slots, BadgeType::off).At(Align::TopRight, {-28, -20}).Scale(1.3f)),
                Amount(slots, Coins, coins),
                ui::Row({.spacing = 10}, BoosterTile(slots, BoosterHint), BoosterTile(slots, BoosterErase),
                        BoosterTile(slots, BoosterWand), BoosterTile(slots, BoosterGrid)),
                AdFreeLine(slots, 19), pitch));
    });
}

ui::Element FullScreenRemoveAds(const BundleTemplate&) {
    return ui::View<FullScreeOfferRemoveAdsStoreFrontItem>([](FullScreeOfferRemoveAdsStoreFrontItem& item) {
        const auto cell = [&](const char* key) { return FullScreenOfferRemoveAdsCell::Template(key).Into(item.cells); };
        // One cell is made per key, in this order, so another line of the offer needs only another
        // key here.
        const std::array keys{"store_remove_ads_banners", "store_remove_ads_breaks", "store_remove_ads_videos"};
        const float width = FullScreenOfferRemoveAdsConfig::ForDevice().cellWidth;
        // The preferred height of 270 replaces the 230 that Emblem sets for a size of 190. The
        // title is bound to its slot only, as this item is not given a titles binding.
        return Page(item, ui::Column({.spacing = 12}, Headline(item.slots),
                                     kit::Body("store_remove_ads_text", {.color = kWhite, .size = 19}),
                                     Emblem(item.slots, 190).PreferredHeight(270),
                                     ui::Column(ui::Each(keys, cell)).Width(width)));
    });
}

}  // namespace veltrix::screens::store_templates
