#pragma once

#include "engine/base/DateTime.h"

namespace veltrix::platform {

/// The install date: asked of the device at the first run, and read from the wrapper file store ever after.
class InstallDateHolder {
public:
    InstallDateHolder();

    /// In UTC.
    DateTime Value() const { return _value; }

private:
    DateTime _value;
};

}  // namespace veltrix::platform
