#pragma once

#include <cstdint>

namespace veltrix::game_data {

/// What a store item grants and what the inventory counts.
enum class StoreFrontCurrencies : int32_t {
    Coins = 1,
    BoosterHint = 2,
    BoosterErase = 3,
    BoosterWand = 4,
    BoosterGrid = 5,
    NoAdsMinutes = 6,
};

constexpr bool HasAnimatedCounter(StoreFrontCurrencies currency) {
    return currency >= StoreFrontCurrencies::BoosterHint && currency <= StoreFrontCurrencies::BoosterGrid;
}

}  // namespace veltrix::game_data
