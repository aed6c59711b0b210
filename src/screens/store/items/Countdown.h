#pragma once

#include <algorithm>

#include "engine/base/DateTime.h"
#include "ui/kit/text/LocalizationUtils.h"

namespace veltrix::screens {

/// The whole seconds left until a moment of UTC; "0:00" once it has passed.
inline std::string FormatTimeUntil(DateTime end) {
    const double seconds = std::clamp<double>((end - DateTime::UtcNow()).TotalSeconds(), 0, INT32_MAX);
    return kit::LocalizationUtils::FormatTime_NoAlloc(static_cast<int>(seconds));
}

}  // namespace veltrix::screens
