/*
 * Drives a component's life from its present flags. The node calls Wake and then SyncEnabled,
 * because a component that has not woken cannot run; SyncEnabled compares what should be with
 * _running and calls OnEnable or OnDisable on a difference. Retire ends it with OnDestroy.
 */
#include "engine/scene/Component.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Problems.h"
#include "engine/scene/SceneGraph.h"

namespace veltrix::engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    SyncEnabled();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_dying || !_node->IsActiveInHierarchy()) {
        Log::Info(fmt::format("A routine was not started because {} is inactive", _node->Name()));
        return {};
    }
    if (!_routineOwner) _routineOwner = std::make_unique<Object>();
    return engine::StartRoutine(_routineOwner.get(), std::move(routine));
}

void Component::StopAllRoutines() {
    _routineOwner.reset();
}

void Component::Wake() {
    if (_awake || _dying || !_node->IsActiveInHierarchy()) return;
    _awake = true;
    Guarded([this] { Awake(); });
}

// Hooks may switch things on and off again, so this compares the present state rather than being told a change.
void Component::SyncEnabled() {
    if (!_node) return;
    const bool nodeActive = !_dying && _node->IsActiveInHierarchy();
    // Disabling the component alone leaves its routines running; an inactive node or a dying
    // component ends them.
    if (!nodeActive) StopAllRoutines();
    const bool shouldRun = nodeActive && _awake && _enabled;
    if (shouldRun == _running) return;

    // Set before the hook runs, so that a hook which switches the component again is compared with
    // the new state.
    _running = shouldRun;
    SceneGraph::Instance().NoteStructureChange();
    if (shouldRun) SceneGraph::Instance().Schedule(*this);
    Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    if (std::exchange(_awake, false)) Guarded([this] { OnDestroy(); });
}

}  // namespace veltrix::engine
