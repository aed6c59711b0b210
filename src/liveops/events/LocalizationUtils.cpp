/*
 * Builds provider names and part names for event texts, and passes counter formatting on to the UI
 * kit's formatter, created anew for each call.
 */
#include "liveops/events/LocalizationUtils.h"

#include <fmt/format.h>

#include "ui/kit/text/AmountFormatter.h"

namespace veltrix::events {

// The separator keeps pairs distinct: type 1 with id 23 ends in "1_23", type 12 with id 3 in
// "12_3".
std::string LocalizationUtils::GetProviderName(uint32_t eventTypeId, uint32_t eventId) {
    return fmt::format("{}_{}_{}", kProviderPrefix, eventTypeId, eventId);
}

// The flag reflects an empty argument, not the name: passing "main" explicitly returns {"main",
// false}.
std::pair<std::string, bool> LocalizationUtils::GetProviderPart(std::string_view part) {
    if (part.empty()) return {std::string(kMainPart), true};
    return {std::string(part), false};
}

std::string LocalizationUtils::GetCounterFormatted(int32_t amount, const std::string& mask, const std::string& symbolK,
                                                   const std::string& symbolM, bool withPlus) {
    // One counter format for the game and the events: the kit's formatter is the framework's own.
    return kit::AmountFormatter().GetCounterFormatted(amount, mask, symbolK, symbolM, withPlus);
}

std::tuple<int32_t, int32_t, bool, std::string> LocalizationUtils::GetCounterValuesFormatted(
    int32_t value, const std::string& symbolK, const std::string& symbolM) {
    const auto [whole, digit, hasSymbol, symbol] =
        kit::AmountFormatter().GetCounterValuesFormatted(value, symbolK, symbolM);
    return {whole, digit, hasSymbol, symbol};
}

std::string LocalizationUtils::FormatDecimal(int32_t whole, int32_t digit) {
    return kit::AmountFormatter().FormatDecimal(whole, digit);
}

}  // namespace veltrix::events
