#include "ui/kit/utils/RoutineUtils.h"

#include "core/extensions/ComponentExt.h"
#include "engine/scene/Node.h"

namespace veltrix::kit {
namespace {

bool CanRunRoutines(const Component* host) {
    return host && host->GetNode()->IsActiveSelf();
}

}  // namespace

RoutineHandle RoutineUtils::SafeStartRoutine(Component* host, Routine routine) {
    return CanRunRoutines(host) ? host->StartRoutine(std::move(routine)) : RoutineHandle();
}

void RoutineUtils::SafeStopRoutine(Component* host, const RoutineHandle& handle) {
    if (host) handle.Stop();
}

RoutineHandle RoutineUtils::DoAfterFrames(Component* host, int frames, Action action) {
    return CanRunRoutines(host) ? core::DelayFrames(host, std::move(action), frames) : RoutineHandle();
}

}  // namespace veltrix::kit
