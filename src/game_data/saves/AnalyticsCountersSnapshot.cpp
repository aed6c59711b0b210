/*
 * Formats the counters as one line of text. Values are matched to placeholders by position, so a
 * new counter needs the same place in both.
 */
#include "game_data/saves/AnalyticsCountersSnapshot.h"

#include <fmt/format.h>

namespace veltrix::game_data {

std::string AnalyticsCountersSnapshot::ToString() const {
    return fmt::format(
        "AnalyticsCountersSnapshot(SecondChancesSeen={}, HintsUsed={}, ErasersUsed={}, WandsUsed={}, GridSwitches={}, "
        "LivesLost={}, ZoomCount={}, MovesGranted={})",
        secondChancesSeen, hintsUsed, erasersUsed, wandsUsed, gridSwitches, livesLost, zoomCount, movesGranted);
}

}  // namespace veltrix::game_data
