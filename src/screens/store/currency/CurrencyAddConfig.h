#pragma once

#include <vector>

#include "engine/ui/builder/Element.h"
#include "game_data/store/StoreFrontCurrencies.h"

namespace veltrix::screens {

struct CurrencyAddConfigItem {
    game_data::StoreFrontCurrencies currency{};
    /// Makes a `CurrencyItem`.
    ui::Element item;
    /// Makes a `CurrencyAnimatedCounter`; only for boosters.
    ui::Element counter;
};

/// The templates of the currency add screen. Asking for one that is missing throws `std::out_of_range`.
struct CurrencyAddConfig {
    static CurrencyAddConfig BuiltIn();

    ui::Element GetItemForCurrency(game_data::StoreFrontCurrencies currency) const;
    /// Nothing for what is no booster.
    ui::Element GetCounterForCurrency(game_data::StoreFrontCurrencies currency) const;

    std::vector<CurrencyAddConfigItem> items;
};

}  // namespace veltrix::screens
