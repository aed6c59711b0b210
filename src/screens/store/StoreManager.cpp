/*
 * Looks up booster prices and sells one booster at a time, taking coins from the inventory before
 * adding the booster.
 */
#include "screens/store/StoreManager.h"

#include <algorithm>

namespace veltrix::screens {

using enum game_data::StoreFrontCurrencies;

BoosterPriceSettings::BoosterPriceSettings()
    : _prices{{BoosterHint, 300}, {BoosterErase, 470}, {BoosterWand, 640}, {BoosterGrid, 50}} {}

int32_t BoosterPriceSettings::GetPrice(game_data::StoreFrontCurrencies booster) const {
    const auto found = std::ranges::find(_prices, booster, &BoosterPrice::booster);
    return found == _prices.end() ? 0 : found->price;
}

bool StoreManager::BuyBooster(Currency booster) {
    const int32_t price = GetBoosterPrice(booster);
    // The price test comes first: an unlisted booster costs 0, and must be refused rather than
    // given for nothing.
    if (price < 1 || !_inventory->SpendItem(Coins, price)) return false;
    _inventory->AddItem(booster, 1);
    return true;
}

}  // namespace veltrix::screens
