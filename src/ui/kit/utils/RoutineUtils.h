#pragma once

#include "engine/scene/Component.h"

namespace veltrix::kit {

/// Routines on a host that may be gone or inactive: nothing starts then, and the handle is empty.
class RoutineUtils {
public:
    static RoutineHandle SafeStartRoutine(Component* host, Routine routine);
    static void SafeStopRoutine(Component* host, const RoutineHandle& handle);

    /// Once this frame has been laid out and drawn.
    static RoutineHandle DoAfterFrame(Component* host, Action action) { return DoAfterFrames(host, 1, action); }
    /// With no frames to wait, at once.
    static RoutineHandle DoAfterFrames(Component* host, int frames, Action action);
};

}  // namespace veltrix::kit
