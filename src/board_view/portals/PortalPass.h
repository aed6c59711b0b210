#pragma once

#include "board_view/field/FieldPointsParameters.h"

namespace veltrix::board_view {

/// One jump of a flight. Cells and directions are on the grid, distances along the flight.
struct PortalPass {
    Vec2Int enterCell{0, 0};
    Vec2Int exitCell{0, 0};
    float enterDistance = 0;
    float exitDistance = 0;
    Vec2Int enterDir{0, 0};
    Vec2Int exitDir{0, 0};

    Vec2 EnterVisualDir() const { return GridDirToLocal(enterDir); }
    Vec2 ExitVisualDir() const { return GridDirToLocal(exitDir); }
};

}  // namespace veltrix::board_view
