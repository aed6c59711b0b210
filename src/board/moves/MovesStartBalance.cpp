/*
 * Looks up the extra moves configured for a level's difficulty, and reports a handled exception
 * and gives 0 when there are none.
 */
#include "board/moves/MovesStartBalance.h"

#include <fmt/format.h>

#include "platform/analytics/ErrorAnalytics.h"

namespace veltrix::board {

int MovesStartBalance::GetExtraMoves(const game_services::MovesLevelContext& context) const {
    // Tests presence, not value: a configured 0 is returned without a report.
    if (const auto extraMoves = _config.GetExtraMoves(context.Difficulty())) return *extraMoves;
    platform::ErrorAnalytics::SendHandledException(
        "moves_balance", platform::HandledExceptionReason::invalid_value, "MovesStartBalance",
        fmt::format("No extra moves for {}: difficulty out of range", context.ToString()));
    return 0;
}

}  // namespace veltrix::board
