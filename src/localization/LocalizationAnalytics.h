#pragma once

#include <string_view>

#include "platform/analytics/HandledExceptionReason.h"

namespace veltrix::localization {

using platform::HandledExceptionReason;

/// Reports the failures that the module survives.
struct LocalizationAnalytics {
    static void Ghe(std::string_view source, HandledExceptionReason reason, std::string_view message);
    static void Ghe(std::string_view source, HandledExceptionReason reason, std::string_view obj,
                    std::string_view message);
};

}  // namespace veltrix::localization
