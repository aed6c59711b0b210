#include "ui/kit/utils/RoutineUtils.h"

#include <exception>

#include "core/extensions/ComponentExt.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace veltrix::kit {
namespace {

bool CanRunRoutines(const Component* host) {
    return host && host->GetNode()->IsActiveSelf();
}

// A late layout fix that fails must not take its host's other routines with it.
Routine AfterFrameGuarded(Action action) {
    co_await EndOfFrame();
    try {
        action();
    } catch (const std::exception& failure) {
        Log::Warning(std::string("An action after the frame failed: ") + failure.what());
    }
}

}  // namespace

RoutineHandle RoutineUtils::SafeStartRoutine(Component* host, Routine routine) {
    return CanRunRoutines(host) ? host->StartRoutine(std::move(routine)) : RoutineHandle();
}

void RoutineUtils::SafeStopRoutine(Component* host, const RoutineHandle& handle) {
    if (host) handle.Stop();
}

RoutineHandle RoutineUtils::DoAfterFrame(Component* host, Action action) {
    return SafeStartRoutine(host, AfterFrameGuarded(std::move(action)));
}

RoutineHandle RoutineUtils::DoAfterFrames(Component* host, int frames, Action action) {
    return CanRunRoutines(host) ? core::DelayFrames(host, std::move(action), frames) : RoutineHandle();
}

}  // namespace veltrix::kit
