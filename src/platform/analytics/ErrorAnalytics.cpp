/*
 * Reports a failure in two places, first as an analytics event and then as a line in the error
 * log.
 */
#include "platform/analytics/ErrorAnalytics.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::platform {

void ErrorAnalytics::SendHandledException(std::string_view source, HandledExceptionReason reason, OptionalText target,
                                          OptionalText message) {
    TolvaneAnalytics::GameHandledException(source, reason, target, message);
    // Without a message the line ends after the colon, as in "Shop, no_data: ".
    Log::Error(fmt::format("{}, {}: {}", source, EnumName(reason), message.value_or("")));
}

}  // namespace veltrix::platform
