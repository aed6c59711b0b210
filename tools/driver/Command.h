#pragma once

#include "driver/Arguments.h"
#include "driver/Driver.h"
#include "driver/Registered.h"

namespace veltrix::driver {

/// `const Command kWait("wait", Wait);` in a file under commands/. The handler adds to the answer, or throws to fail.
struct Command : Registered<Command> {
    static constexpr const char* kKind = "command";
    using Handler = void (*)(Driver& driver, Arguments& arguments, Json& answer);

    Command(const std::string& name, Handler handler) : Registered(name, this), run(handler) {}

    Handler run;
};

}  // namespace veltrix::driver
