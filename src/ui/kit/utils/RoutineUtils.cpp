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

std::string AfterFrameFailure(const std::string& invoker) {
    return "An action after the frame failed" + (invoker.empty() ? "" : " (from " + invoker + ")");
}

// A late layout fix that fails must not take its host's other routines with it.
Routine AfterFrameGuarded(Action action, std::string invoker) {
    co_await EndOfFrame();
    try {
        action();
    } catch (const std::exception& failure) {
        Log::Warning(AfterFrameFailure(invoker) + ": " + failure.what());
    } catch (...) {
        // Anything else thrown must stop here too, not reach the frame loop's problem report.
        Log::Warning(AfterFrameFailure(invoker));
    }
}

}  // namespace

RoutineHandle RoutineUtils::SafeStartRoutine(Component* host, Routine routine) {
    return CanRunRoutines(host) ? host->StartRoutine(std::move(routine)) : RoutineHandle();
}

void RoutineUtils::SafeStopRoutine(Component* host, const RoutineHandle& handle) {
    if (host) handle.Stop();
}

RoutineHandle RoutineUtils::DoAfterFrame(Component* host, Action action, std::string_view invoker) {
    return SafeStartRoutine(host, AfterFrameGuarded(std::move(action), std::string(invoker)));
}

RoutineHandle RoutineUtils::DoAfterFrames(Component* host, int frames, Action action) {
    return CanRunRoutines(host) ? core::DelayFrames(host, std::move(action), frames) : RoutineHandle();
}

}  // namespace veltrix::kit
