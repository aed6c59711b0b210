#pragma once

#include <cstdint>
#include <string>

namespace veltrix::game_data {

/// How many of a booster one purchase gives, and its price in coins.
struct BoosterBalanceItem {
    std::string type;
    int32_t buyAmount = 0;
    int32_t buyPrice = 0;

    bool IsValid() const;
    std::string ToString() const;
    bool operator==(const BoosterBalanceItem&) const = default;
};

}  // namespace veltrix::game_data
