#pragma once

#include <optional>

#include "board_view/portals/ArrowPortalController.h"
#include "levels/walk/FlightPath.h"

namespace veltrix::board_view {

/// A redirect zone on a flight's way.
struct RedirectPass {
    Vec2Int cell{0, 0};
    float distance = 0;
};

/// A flight path of the rules, laid out in the board's space.
struct ArrowFlight {
    /// None when no mechanic lies on the way, and the arrow flies straight off.
    std::optional<ArrowPortalController> way;
    std::optional<Vec2Int> stopCell;
    float stopDistance = 0;
    std::vector<PortalPass> portalPasses;
    std::vector<RedirectPass> redirectPasses;

    static ArrowFlight From(const levels::FlightPath& path, const FieldPointsParameters& field, Vec2Int fieldSize);

    /// Gives the model this way, or clears the one that it had.
    void ApplyTo(ArrowModel& model) const;
};

}  // namespace veltrix::board_view
