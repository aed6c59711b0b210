#include "core/runtime/KLateUpdater.h"

#include <algorithm>

#include "core/runtime/PersistentHost.h"

namespace veltrix::core {

KLateUpdater* KLateUpdater::Instance() {
    return PersistentHost<KLateUpdater>("KLateUpdater");
}

void KLateUpdater::Remove(const IKLateUpdate* update) {
    // Emptied rather than erased, so that a walk in progress keeps its place.
    const auto found = std::ranges::find(_lateUpdates, update, &Ref<IKLateUpdate>::Get);
    if (found != _lateUpdates.end()) *found = nullptr;
}

void KLateUpdater::LateUpdate() {
    std::erase_if(_lateUpdates, [](const Ref<IKLateUpdate>& update) { return !update; });
    const size_t count = _lateUpdates.size();
    for (size_t index = 0; index < count; ++index) {
        if (IKLateUpdate* const update = _lateUpdates[index]) update->KLateUpdate();
    }
}

}  // namespace veltrix::core
