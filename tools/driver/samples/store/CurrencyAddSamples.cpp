/*
 * Shows the screen that follows a purchase, for a bundle, for coins alone and for ad-free time
 * alone. Each sample names its amounts, and `Grant` turns them into an opener that credits and
 * displays the same numbers.
 */
#include "core/container/ProjectContext.h"
#include "driver/Sample.h"
#include "driver/Windows.h"
#include "game_data/inventory/UserInventoryManager.h"
#include "screens/store/currency/CurrencyAddScreen.h"

namespace veltrix::driver {
namespace {

using game_data::StoreFrontCurrencies;
using enum StoreFrontCurrencies;

/// Credits the amounts, as a purchase does before the screen opens.
Sample::Opener Grant(std::vector<std::pair<StoreFrontCurrencies, int>> amounts) {
    // The opener runs long after `Grant` has returned, so it holds its own copy of the amounts.
    return [amounts](Driver& driver) {
        ui::WindowsManager& windows = Windows(driver);
        auto& inventory = core::ProjectContext::Require<game_data::UserInventoryManager>();
        screens::CurrencyAddScreenSettings settings{.showNoAds = true};
        for (const auto& [currency, amount] : amounts) {
            settings.storeFrontItemSettings.currencies[currency].value = amount;
            // Ad-free minutes are only displayed; the other amounts really enter the inventory,
            // and again on each run.
            if (currency != NoAdsMinutes) inventory.AddItem(currency, amount);
        }
        windows.Open<screens::CurrencyAddScreen>(settings, true);
    };
}

const Sample kBundle(
    "currency_add_screen",
    Grant(
        {{Coins, 2000}, {BoosterGrid, 2}, {BoosterWand, 3}, {BoosterErase, 5}, {BoosterHint, 10}, {NoAdsMinutes, 90}}));
const Sample kCoins("currency_add_screen_coins", Grant({{Coins, 1500}}));
// 2880 minutes are 48 hours, so two full days.
const Sample kNoAds("currency_add_screen_no_ads", Grant({{NoAdsMinutes, 2880}}));

}  // namespace
}  // namespace veltrix::driver
