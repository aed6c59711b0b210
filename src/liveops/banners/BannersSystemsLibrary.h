#pragma once

#include <optional>

#include "engine/base/OrderedMap.h"
#include "liveops/banners/BannerData.h"

namespace veltrix::banners {

enum class UiSystem : int32_t { Game, DailyChallenge, Tournaments, Events };

/// Tells which feature a banner belongs to.
class BannersSystemsLibrary final : public Object {
public:
    /// False, and the first owner stays, when the very same id is known.
    bool Add(core::QuilId id, UiSystem system) { return _systems.emplace(id, system).second; }

    /// The first registered id that matches, a zero part matching anything.
    std::optional<UiSystem> TryGetValue(const core::QuilId& id) const;
    /// An id of the banner's subsystem, or else the last one of its whole system.
    std::optional<UiSystem> TryGetValue(const QuilBannerId& id) const;

private:
    OrderedMap<core::QuilId, UiSystem> _systems;
};

}  // namespace veltrix::banners
