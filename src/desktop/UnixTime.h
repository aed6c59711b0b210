#pragma once

#include "engine/base/DateTime.h"

namespace veltrix::desktop {

/// The wall clock, in the seconds that the modules keep and send.
inline int64_t UnixNow() {
    return DateTime::UtcNow().ToUnixSeconds();
}

}  // namespace veltrix::desktop
