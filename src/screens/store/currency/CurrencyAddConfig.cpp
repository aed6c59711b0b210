/*
 * Pairs currencies with the templates that draw them, and finds a template by a linear search over
 * that list.
 */
#include "screens/store/currency/CurrencyAddConfig.h"

#include <stdexcept>

#include "engine/base/Enum.h"
#include "screens/store/currency/CurrencyAnimatedCounter.h"
#include "screens/store/currency/CurrencyItem.h"

namespace veltrix::screens {

using game_data::StoreFrontCurrencies;

CurrencyAddConfig CurrencyAddConfig::BuiltIn() {
    using enum StoreFrontCurrencies;
    // Coins get no counter template, which is why the counter lookup must turn them away itself.
    CurrencyAddConfig config{.items = {{Coins, CurrencyItem::Template(Coins)}}};
    for (const StoreFrontCurrencies booster : {BoosterHint, BoosterErase, BoosterWand, BoosterGrid}) {
        config.items.push_back({booster, CurrencyItem::Template(booster), CurrencyAnimatedCounter::Template(booster)});
    }
    return config;
}

ui::Element CurrencyAddConfig::GetItemForCurrency(StoreFrontCurrencies currency) const {
    const auto found = std::ranges::find(items, currency, &CurrencyAddConfigItem::currency);
    if (found == items.end()) throw std::out_of_range("there is no item for " + EnumName(currency));
    return found->item;
}

ui::Element CurrencyAddConfig::GetCounterForCurrency(StoreFrontCurrencies currency) const {
    // Tested before the search, so Coins give an empty element, not an exception. A currency that
    // passes this test must be in the list, or the lookup throws.
    if (!HasAnimatedCounter(currency)) return {};
    const auto found = std::ranges::find(items, currency, &CurrencyAddConfigItem::currency);
    if (found == items.end()) throw std::out_of_range("there is no counter for " + EnumName(currency));
    return found->counter;
}

}  // namespace veltrix::screens
