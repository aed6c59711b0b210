#pragma once

#include <cstdint>

#include "liveops/events/EventsRecords.h"

namespace veltrix::events {

/// What a newer configuration does to an event's pending update of one package type.
enum class PendingPackageUpdate : uint8_t {
    /// The offered package is the current one, and nothing waits.
    None,
    /// The offered package is the current one: the waiting update is stale.
    Drop,
    /// The waiting update is the offered package.
    Keep,
    /// The offered package differs from both: it replaces whatever waits.
    Replace,
};

/// Compares the package a configuration offers with the event's current one and its pending update, each of one
/// type and any of them missing; every event type brings its updates in line with a new configuration this way.
inline PendingPackageUpdate DecidePendingPackageUpdate(const MasterConfigEventPackage* offered,
                                                       const MasterConfigEventPackage* current,
                                                       const MasterConfigEventPackage* pending) {
    const auto same = [](const MasterConfigEventPackage* a, const MasterConfigEventPackage* b) {
        return (!a && !b) || (a && b && *a == *b);
    };
    if (same(offered, current)) return pending ? PendingPackageUpdate::Drop : PendingPackageUpdate::None;
    if (pending && offered && *pending == *offered) return PendingPackageUpdate::Keep;
    return PendingPackageUpdate::Replace;
}

}  // namespace veltrix::events
