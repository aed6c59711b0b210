/*
 * Passes a coin payout to the bound analytics; with none bound, the report is dropped and nothing
 * is kept for later.
 */
#include "game_data/inventory/ICurrencyIncomeAnalytics.h"

#include "core/container/ProjectContext.h"

namespace veltrix::game_data {

void ReportCoinsIncome(const std::string& type, int32_t amount) {
    if (ICurrencyIncomeAnalytics* analytics = core::ProjectContext::TryGetInstance<ICurrencyIncomeAnalytics>()) {
        analytics->OnCoinsReceived(type, amount);
    }
}

}  // namespace veltrix::game_data
