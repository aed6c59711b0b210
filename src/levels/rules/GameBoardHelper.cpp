/*
 * Answers questions about lines of cells without changing the board. The trajectory and the stop
 * checks follow a `GridWalk`, where mechanics can turn or end the way, while the rest step
 * straight over the cells or look at their neighbours. Occupancy comes from `BoardState::ArrowAt`,
 * which gives nothing outside the field, so neighbours beyond the edge count as empty and need no
 * check here.
 */
#include "levels/rules/GameBoardHelper.h"

#include <unordered_set>

#include "levels/walk/GridWalk.h"

namespace veltrix::levels {
namespace {

constexpr Vec2Int kOrthogonalOffsets[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr int kPreviewOffscreenLength = 100;

}  // namespace

std::vector<PreviewSegment> BuildPreviewSegments(const BoardState& board, Ray start, std::optional<int> sourceArrow,
                                                 bool stopAtArrow) {
    std::vector<PreviewSegment> segments;
    Vec2Int from = start.cell;
    GridWalk walk(board.Modifiers(), start, PassThrough::StopPoints);
    while (walk.Next()) {
        const auto arrow = board.ArrowAt(walk.Cell());
        // When no source arrow is given, any arrow found differs from the empty optional, so the
        // first one ends the line.
        if (walk.IsLastCell() || (stopAtArrow && arrow && arrow != sourceArrow)) {
            segments.push_back({from, walk.Cell()});
            return segments;
        }
        // A redirect closes the current piece, and the next one starts where the walk goes on, so
        // a jump to another cell is not drawn as a line.
        if (walk.Modification().result == GridModifierResult::Redirect) {
            segments.push_back({from, walk.Cell()});
            from = walk.Modification().next.cell;
        }
    }
    // The length counts from the start of the piece: from (3,2) with direction (1,0) it ends at
    // (103,2).
    segments.push_back({from, from + walk.Direction() * kPreviewOffscreenLength});
    return segments;
}

bool HasStoppingModifierOnPath(const PathModifiers& modifiers, Ray start,
                               const std::function<bool(ArrowMechanic)>& countsAsStop) {
    GridWalk walk(modifiers, start, PassThrough::PortalBacks);
    while (walk.Next()) continue;
    if (walk.Outcome() != GridWalkOutcome::StoppedByModifier) return false;
    // An empty function accepts every mechanic, and calling it would throw, so it is tested first.
    return !countsAsStop || countsAsStop(walk.Modification().mechanic);
}

bool HasStopPointOnPath(const PathModifiers& modifiers, Ray start) {
    return HasStoppingModifierOnPath(modifiers, start, nullptr);
}

std::vector<Vec2Int> GetCellsInDirection(Vec2Int fieldSize, Ray start) {
    std::vector<Vec2Int> cells;
    // A zero direction would stay on the same cell and fill the list for ever.
    if (start.direction == Vec2Int(0)) return cells;
    for (Vec2Int cell = start.cell + start.direction; IsInsideField(cell, fieldSize); cell += start.direction) {
        cells.push_back(cell);
    }
    return cells;
}

std::optional<int> FindClosestHead(const BoardState& board, Ray start, Vec2Int headDirection) {
    for (const Vec2Int& cell : GetCellsInDirection(board.FieldSize(), start)) {
        const auto arrow = board.ArrowAt(cell);
        // Compares cell and direction together, so a body cell or a head that points elsewhere is
        // passed over and the search goes on behind it.
        if (arrow && board.Body(*arrow).End(ArrowEnd::Head) == Ray{cell, headDirection}) return arrow;
    }
    return std::nullopt;
}

bool IsWall(const BoardState& board, Vec2Int cell, int excludedArrow) {
    const auto arrow = board.ArrowAt(cell);
    return arrow && *arrow != excludedArrow;
}

int CountSqueezedCells(const BoardState& board, std::span<const Vec2Int> cells, Vec2Int direction, int excludedArrow) {
    // A quarter turn of the direction: (1,0) gives (0,1). A zero direction has no sides, and each
    // cell would be compared with itself.
    const Vec2Int across(-direction.y, direction.x);
    if (across == Vec2Int(0)) return 0;
    return static_cast<int>(std::ranges::count_if(cells, [&](Vec2Int cell) {
        return IsWall(board, cell + across, excludedArrow) && IsWall(board, cell - across, excludedArrow);
    }));
}

int CountArrowsNearLine(const BoardState& board, std::span<const Vec2Int> cells, int excludedArrow) {
    std::unordered_set<int> arrows;
    for (const Vec2Int& cell : cells) {
        for (const Vec2Int& offset : kOrthogonalOffsets) {
            // The set counts an arrow once however many cells it touches. `IsWall` has just found
            // an arrow there, so the optional holds a value.
            if (IsWall(board, cell + offset, excludedArrow)) arrows.insert(*board.ArrowAt(cell + offset));
        }
    }
    return static_cast<int>(arrows.size());
}

}  // namespace veltrix::levels
