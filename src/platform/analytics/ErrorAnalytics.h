#pragma once

#include "platform/analytics/AnalyticsValue.h"
#include "platform/analytics/HandledExceptionReason.h"

namespace veltrix::platform {

/// The game's one call for a failure that it survives.
class ErrorAnalytics {
public:
    /// Sends "game_handled_exception" under the module "game" and writes a line to the error log. For any thread.
    static void SendHandledException(std::string_view source, HandledExceptionReason reason, OptionalText target = {},
                                     OptionalText message = {});
};

}  // namespace veltrix::platform
