#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace veltrix::events {

/// The events' text helpers that need no registered provider.
struct LocalizationUtils {
    static constexpr std::string_view kProviderPrefix = "um_events";
    static constexpr std::string_view kMainPart = "main";

    /// "um_events_{type}_{id}".
    static std::string GetProviderName(uint32_t eventTypeId, uint32_t eventId);
    /// (internal name, is the main part); no part names the main one.
    static std::pair<std::string, bool> GetProviderPart(std::string_view part);
    /// The game's compact counter ("999", "1.2K", "2M") put into the mask as {0} the sign, {1} the number and {2}
    /// the symbol.
    static std::string GetCounterFormatted(int32_t amount, const std::string& mask, const std::string& symbolK,
                                           const std::string& symbolM, bool withPlus);
    /// (whole, first decimal digit, has a unit, unit symbol); below 1,000 there is no unit.
    static std::tuple<int32_t, int32_t, bool, std::string> GetCounterValuesFormatted(int32_t value,
                                                                                     const std::string& symbolK,
                                                                                     const std::string& symbolM);
    /// The whole, the language's decimal separator and the digit.
    static std::string FormatDecimal(int32_t whole, int32_t digit);
};

}  // namespace veltrix::events
