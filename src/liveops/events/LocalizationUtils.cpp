#include "liveops/events/LocalizationUtils.h"

#include <fmt/format.h>

#include "ui/kit/text/AmountFormatter.h"

namespace veltrix::events {

std::string LocalizationUtils::GetProviderName(uint32_t eventTypeId, uint32_t eventId) {
    return fmt::format("{}_{}_{}", kProviderPrefix, eventTypeId, eventId);
}

std::pair<std::string, bool> LocalizationUtils::GetProviderPart(std::string_view part) {
    if (part.empty()) return {std::string(kMainPart), true};
    return {std::string(part), false};
}

std::string LocalizationUtils::GetCounterFormatted(int32_t amount, const std::string& mask, const std::string& symbolK,
                                                   const std::string& symbolM, bool withPlus) {
    // One counter format for the game and the events: the kit's formatter is the framework's own.
    return kit::AmountFormatter().GetCounterFormatted(amount, mask, symbolK, symbolM, withPlus);
}

}  // namespace veltrix::events
