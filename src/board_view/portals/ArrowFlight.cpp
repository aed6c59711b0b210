#include "board_view/portals/ArrowFlight.h"

#include "board_view/arrows/ArrowModel.h"

namespace veltrix::board_view {

ArrowFlight ArrowFlight::From(const levels::FlightPath& path, const FieldPointsParameters& field, Vec2Int fieldSize) {
    ArrowFlight flight;
    if (path.IsStraight()) return flight;

    ArrowPortalController& way = flight.way.emplace(field.GridToLocal(path.chunks.front().front(), fieldSize));
    for (const levels::CornerChunk& chunk : path.chunks) {
        if (&chunk != &path.chunks.front()) way.AppendPortalExit(field.GridToLocal(chunk.front(), fieldSize));
        for (size_t i = 1; i < chunk.size(); ++i) way.Append(field.GridToLocal(chunk[i], fieldSize));
    }
    for (const levels::FlightPath::Jump& jump : path.portalPasses) {
        const float distance = field.CellsToLocal(jump.distance);
        flight.portalPasses.push_back(
            {jump.enter.cell, jump.exit.cell, distance, distance, jump.enter.direction, jump.exit.direction});
    }
    for (const levels::FlightPath::Turn& turn : path.redirectPasses) {
        flight.redirectPasses.push_back({turn.cell, field.CellsToLocal(turn.distance)});
    }

    flight.stopCell = path.stopCell;
    if (path.stopCell) {
        // The way ends at the stop cell's centre, so its length is the distance there. Looking the centre up along the
        // way finds its first pass, which is 0 for an arrow that redirects lead round to a stop under its own head.
        flight.stopDistance = way.Length();
    } else {
        way.ExtendOffscreen(GridDirToLocal(path.lastDirection));
    }
    return flight;
}

void ArrowFlight::ApplyTo(ArrowModel& model) const {
    if (way) {
        way->ApplyTo(model);
    } else {
        model.SetLaunchFlightPath();
    }
}

}  // namespace veltrix::board_view
