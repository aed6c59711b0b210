/*
 * Forwards handled exceptions to the platform analytics, adding the module's name and version to
 * each report.
 */
#include "localization/LocalizationAnalytics.h"

#include "localization/Constants.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::localization {

void LocalizationAnalytics::Ghe(std::string_view source, HandledExceptionReason reason, std::string_view message) {
    // The empty braces fill the slot where the other overload passes its object.
    platform::TolvaneAnalytics::HandledException(constants::kModuleName, source, reason, constants::kVersion, {},
                                                 message);
}

// The object comes before the message; both are string views, so swapped arguments would compile
// unnoticed.
void LocalizationAnalytics::Ghe(std::string_view source, HandledExceptionReason reason, std::string_view obj,
                                std::string_view message) {
    platform::TolvaneAnalytics::HandledException(constants::kModuleName, source, reason, constants::kVersion, obj,
                                                 message);
}

}  // namespace veltrix::localization
