#pragma once

#include "driver/Driver.h"
#include "driver/Registered.h"

namespace veltrix::driver {

/// Adds its members to the answer of `state`: `const StateReporter kOverlay("overlay", ReportOverlay);`.
struct StateReporter : Registered<StateReporter> {
    using Handler = void (*)(Driver& driver, Json& answer);

    StateReporter(const std::string& name, Handler handler) : Registered(name, this), report(handler) {}

    Handler report;
};

}  // namespace veltrix::driver
