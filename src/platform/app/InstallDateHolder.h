#pragma once

#include "engine/base/DateTime.h"

namespace veltrix::platform {

/// The install date: asked of the device at the first run, and read from the wrapper file store ever after.
class InstallDateHolder {
public:
    InstallDateHolder();

    /// In UTC, and never later than now: a date ahead of the clock is taken as now, and kept so.
    DateTime Value() const;

private:
    /// Changed by `Value` alone, when the clock is found before it.
    mutable DateTime _value;
};

}  // namespace veltrix::platform
