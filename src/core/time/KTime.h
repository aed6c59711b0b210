#pragma once

#include "engine/base/DateTime.h"

namespace veltrix::core {

/// The device's clock.
class KTime {
public:
    static DateTime UtcNow() { return DateTime::UtcNow(); }
    /// In local time.
    static DateTime Now() { return DateTime::Now(); }
};

}  // namespace veltrix::core
