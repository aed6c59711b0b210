#pragma once

#include <string_view>

#include "core/diagnostics/KLog.h"
#include "localization/Constants.h"
#include "platform/analytics/HandledExceptionReason.h"

namespace veltrix::localization {

using platform::HandledExceptionReason;

/// Whether the module's debug lines, tagged "[Localization]", are written; never in the product.
struct LocalizationLog {
    static constexpr bool IsLog() { return core::KLog::IsLog(constants::kLogTag); }
};

/// Reports the failures that the module survives.
struct LocalizationAnalytics {
    static void Ghe(std::string_view source, HandledExceptionReason reason, std::string_view message);
    static void Ghe(std::string_view source, HandledExceptionReason reason, std::string_view obj,
                    std::string_view message);
};

}  // namespace veltrix::localization
