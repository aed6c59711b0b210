#pragma once

#include <cstdint>
#include <string>

namespace veltrix::game_data {

/// The counters of an attempt that carry over when its level is restarted.
struct AnalyticsCountersSnapshot {
    uint8_t secondChancesSeen = 0;
    uint16_t hintsUsed = 0;
    uint16_t erasersUsed = 0;
    uint16_t wandsUsed = 0;
    uint16_t gridSwitches = 0;
    uint8_t livesLost = 0;
    uint16_t zoomCount = 0;
    int32_t movesGranted = 0;

    std::string ToString() const;
    bool operator==(const AnalyticsCountersSnapshot&) const = default;
};

}  // namespace veltrix::game_data
