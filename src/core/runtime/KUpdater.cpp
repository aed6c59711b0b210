/*
 * Calls the registered updates once per frame, after dropping entries whose object has died and
 * then those queued for removal.
 */
#include "core/runtime/KUpdater.h"

#include <algorithm>

#include "core/runtime/PersistentHost.h"

namespace veltrix::core {

KUpdater* KUpdater::Instance() {
    return PersistentHost<KUpdater>("KUpdater");
}

void KUpdater::Update() {
    std::erase_if(_updates, [](const Ref<IKUpdate>& update) { return !update; });
    // Each request erases one entry, so an update added twice needs two removals.
    for (const Ref<IKUpdate>& update : std::exchange(_toRemove, {})) {
        const auto found = std::ranges::find(_updates, update.Get(), &Ref<IKUpdate>::Get);
        if (found != _updates.end()) _updates.erase(found);
    }
    // Walks by index because `KUpdate` may call `Add`, and a growing vector would invalidate
    // iterators.
    for (size_t index = 0; index < _updates.size(); ++index) {
        if (IKUpdate* const update = _updates[index]) update->KUpdate();
    }
}

}  // namespace veltrix::core
