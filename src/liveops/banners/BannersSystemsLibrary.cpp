/*
 * Looks up the feature that owns a banner by walking the registered ids in the map's order.
 */
#include "liveops/banners/BannersSystemsLibrary.h"

namespace veltrix::banners {

std::optional<UiSystem> BannersSystemsLibrary::TryGetValue(const core::QuilId& id) const {
    for (const auto& [known, system] : _systems) {
        if (known.EqualsQuilId(id, false)) return system;
    }
    return std::nullopt;
}

std::optional<UiSystem> BannersSystemsLibrary::TryGetValue(const QuilBannerId& id) const {
    std::optional<UiSystem> candidate;
    for (const auto& [known, system] : _systems) {
        if (known.systemId != id.systemId) continue;
        if (known.keyType == core::QuilIdKeyType::Single) {
            // Only a fallback, so the walk goes on: a subsystem match found later still wins, and
            // a later whole-system entry replaces this one.
            candidate = system;
        } else if (known.subsystemId == id.subsystemId) {
            return system;
        }
    }
    return candidate;
}

}  // namespace veltrix::banners
