#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/scene/Component.h"

namespace veltrix::kit {

/// For a routine that cannot go on; none of these shortcuts throws it.
class RoutineException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Routines on a host that may be gone or inactive: nothing starts then, and the handle is empty.
class RoutineUtils {
public:
    static RoutineHandle SafeStartRoutine(Component* host, Routine routine);
    static void SafeStopRoutine(Component* host, const RoutineHandle& handle);

    /// Once this frame has been laid out and drawn. A failing action is logged, under the invoker's name when given,
    /// and ends only its own routine.
    static RoutineHandle DoAfterFrame(Component* host, Action action, std::string_view invoker = {});
    /// With no frames to wait, at once. The action's failures are not caught.
    static RoutineHandle DoAfterFrames(Component* host, int frames, Action action);
};

}  // namespace veltrix::kit
