/*
 * Finds a portal pair's colour set by linear search and reports each request that has no set of
 * its own.
 */
#include "game_data/settings/PortalColorsConfig.h"

#include <fmt/format.h>

#include "engine/base/Enum.h"
#include "platform/analytics/ErrorAnalytics.h"

namespace veltrix::game_data {

namespace {

void ReportFallback(const std::string& message) {
    platform::ErrorAnalytics::SendHandledException("config", platform::HandledExceptionReason::no_data,
                                                   "PortalColorsConfig", message);
}

}  // namespace

// The result points into `colors`, so changing that list can leave it dangling.
const PortalColorsData* PortalColorsConfig::GetColors(PortalVisualType type) const {
    // Must come before the fallback, which reads `colors[0]`.
    if (colors.empty()) {
        ReportFallback(fmt::format("no color sets configured, requested {}", EnumName(type)));
        return nullptr;
    }
    for (const PortalColorsData& set : colors) {
        // Of two sets with the same type, the earlier wins.
        if (set.type == type) return &set;
    }
    ReportFallback(fmt::format("no color set for {}, falling back to {}", EnumName(type), EnumName(colors[0].type)));
    return &colors[0];
}

}  // namespace veltrix::game_data
