#pragma once

#include <vector>

#include "game_data/inventory/BoosterType.h"
#include "game_data/store/StoreFrontCurrencies.h"

namespace veltrix::game_data {

/// Which boosters a composition allows.
class BoostersComposition {
public:
    static bool IsAllowed(BoosterType booster, Booster2Type composition);

    /// The allowed ones, in their order.
    static std::vector<BoosterType> Filter(std::vector<BoosterType> boosters, Booster2Type composition);
};

/// What the inventory counts a booster in. `None` has no currency and throws.
StoreFrontCurrencies ToStoreFrontCurrency(BoosterType booster);

}  // namespace veltrix::game_data
