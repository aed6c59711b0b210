/*
 * Walks a launched arrow over the grid and keeps just the cells where something happens to it:
 * turns, portal jumps and the cell that ends the flight. GridWalk supplies the cells with the
 * mechanics' answers, and the builder sorts these into chunks, passes and a stop cell.
 */
#include "levels/walk/FlightPath.h"

#include "levels/walk/GridWalk.h"

namespace veltrix::levels {

FlightPath BuildFlightPath(const PathModifiers& modifiers, Ray launch) {
    FlightPath path{.chunks = {{launch.cell}}, .lastDirection = launch.direction};
    for (GridWalk walk(modifiers, launch); walk.Next();) {
        const GridModification& modification = walk.Modification();
        // Length is not advanced on a plain cell, so a turn 3 cells out followed by 5 plain cells
        // leaves it at 3.
        if (modification.result == GridModifierResult::Pass) continue;
        const bool isRedirect = modification.result == GridModifierResult::Redirect;
        // Round a cycle once, then off the board from the last turn.
        if (isRedirect && walk.IsLastCell()) break;

        path.chunks.back().push_back(walk.Cell());
        path.length = walk.Distance();
        if (!isRedirect) {
            path.stopCell = walk.Cell();
            break;
        }
        path.lastDirection = modification.next.direction;
        if (modification.mechanic == ArrowMechanic::Portal) {
            // The mouth entered has just closed one chunk, and the exit cell opens the next, so no
            // chunk spans the jump.
            path.portalPasses.push_back({{walk.Cell(), walk.Direction()}, modification.next, path.length});
            path.chunks.push_back({modification.next.cell});
        } else {
            path.redirectPasses.push_back({walk.Cell(), path.length});
        }
    }
    return path;
}

}  // namespace veltrix::levels
