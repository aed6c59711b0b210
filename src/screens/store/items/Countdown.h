#pragma once

#include <algorithm>

#include "engine/base/DateTime.h"
#include "ui/kit/format/CountdownFormatter.h"
#include "ui/kit/text/LocalizationUtils.h"

namespace veltrix::screens {

/// The whole seconds left until a moment of UTC; "0:00" once it has passed.
inline std::string FormatTimeUntil(DateTime end) {
    const double seconds = std::clamp<double>((end - DateTime::UtcNow()).TotalSeconds(), 0, INT32_MAX);
    return kit::LocalizationUtils::FormatTime_NoAlloc(static_cast<int>(seconds));
}

/// Real seconds until the clock's next whole second, where the text above changes for an end on a whole second.
/// Ticking then shows each second on time, and with the other countdowns on the screen.
inline double SecondsToNextSecond() {
    // A countdown to any whole second ticks with the clock's.
    return kit::SecondsToNextTick(DateTime() - DateTime::UtcNow());
}

}  // namespace veltrix::screens
