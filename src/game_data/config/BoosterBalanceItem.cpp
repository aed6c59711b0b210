/*
 * Checks and formats one booster purchase; a default item is invalid, since its amount and price
 * are 0.
 */
#include "game_data/config/BoosterBalanceItem.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace veltrix::game_data {

bool BoosterBalanceItem::IsValid() const {
    return !IsBlank(type) && buyAmount >= 1 && buyPrice > 0;
}

std::string BoosterBalanceItem::ToString() const {
    return fmt::format("Type: {}, BuyAmount: {}, BuyPrice: {}", type, buyAmount, buyPrice);
}

}  // namespace veltrix::game_data
