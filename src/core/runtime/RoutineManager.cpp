/*
 * Starts routines on one shared persistent host, and returns a default handle when there is no
 * host.
 */
#include "core/runtime/RoutineManager.h"

#include "core/runtime/PersistentHost.h"

namespace veltrix::core {

RoutineManager* RoutineManager::Instance() {
    return PersistentHost<RoutineManager>("RoutineManager");
}

RoutineHandle RoutineManager::StartCor(Routine routine) {
    RoutineManager* const host = Instance();
    return host ? host->StartRoutine(std::move(routine)) : RoutineHandle();
}

}  // namespace veltrix::core
