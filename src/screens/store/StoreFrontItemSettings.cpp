/*
 * Turns a catalogue item into what a store view displays: amounts first, then texts, then art. The
 * icon is chosen last because it depends on the currencies gathered before it. Texts and images
 * that cannot be supplied are mostly left out of their maps, so a view has to check for an entry.
 */
#include "screens/store/StoreFrontItemSettings.h"

#include <algorithm>

#include "game_data/profiles/UserProfileManager.h"
#include "localization/controller/ILocalizationController.h"
#include "screens/store/StoreFrontController.h"

namespace veltrix::screens {

StoreFrontItemSettings StoreFrontItemSettings::ForDisplay(StoreFrontController& storeFront,
                                                          const localization::ILocalizationController& localization,
                                                          const game_data::UserProfileManager& profile,
                                                          const game_data::StoreFrontItemData& item,
                                                          const std::string& artSuffix) {
    StoreFrontItemSettings settings{.itemData = item, .storeFrontController = storeFront};
    const game_data::StoreItemStyle& style = item.style;

    // Of two entries of one currency, the first is shown.
    for (const auto& [currency, value] : item.content) {
        // With entries of 100 and then 50 for one currency, emplace keeps 100 and ignores the
        // second.
        settings.currencies.emplace(
            currency, {value, {{TextLabelType::Value, localization.NumberFormatter().FormatNumber(value, "N0")}}});
    }

    if (!style.title.empty()) settings.textElements[TextLabelType::Title] = localization.GetValueByKey(style.title);
    // Only the first discount badge is considered; if its key is empty, no discount text is set.
    const auto discount = std::ranges::find(style.badges, "discount", &game_data::StoreItemBadge::type);
    if (discount != style.badges.end() && !discount->localizationKey.empty()) {
        settings.textElements[TextLabelType::Discount] = localization.GetValueByKey(discount->localizationKey);
    }

    const auto addImage = [&](StoreFrontImageType type, const std::string& name) {
        // A sprite missing from the bundle leaves no entry, not a null one.
        if (auto sprite = storeFront.GetSpriteFromLoadedBundle(name + artSuffix)) settings.images[type] = sprite;
    };
    const bool endsAds =
        settings.currencies.contains(game_data::StoreFrontCurrencies::NoAdsMinutes) && profile.IsAdsEnabled();
    // The suffix goes last: image "pack" with suffix "_big" is looked up as "pack_no_ads_big" when
    // ads would end.
    addImage(StoreFrontImageType::Icon, endsAds ? style.image + "_no_ads" : style.image);
    if (!style.backgroundImage.empty()) addImage(StoreFrontImageType::Background, style.backgroundImage);
    return settings;
}

// Settings made from an item alone have no controller, and give an empty price.
std::string StoreFrontItemSettings::GetPrice() const {
    return storeFrontController ? storeFrontController->GetPriceById(itemData.price.iapId) : "";
}

}  // namespace veltrix::screens
