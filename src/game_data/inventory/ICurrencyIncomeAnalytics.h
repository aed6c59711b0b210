#pragma once

#include <cstdint>
#include <string>

namespace veltrix::game_data {

/// Hears of the coins that this layer pays out. The game's currency analytics are bound under it.
class ICurrencyIncomeAnalytics {
public:
    virtual ~ICurrencyIncomeAnalytics() = default;

    /// `type` is "start_pack" or "game_finish". The coins are in the inventory by then.
    virtual void OnCoinsReceived(const std::string& type, int32_t amount) = 0;
};

/// Tells the bound `ICurrencyIncomeAnalytics`, if there is one.
void ReportCoinsIncome(const std::string& type, int32_t amount);

}  // namespace veltrix::game_data
