#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "levels/rules/BoardState.h"

// Lines and counts over the field. Every walk starts one cell beyond the ray's own.
namespace veltrix::levels {

/// One straight piece of a trajectory line, in grid coordinates.
struct PreviewSegment {
    Vec2 from{};
    Vec2 to{};

    bool operator==(const PreviewSegment&) const = default;
};

/// The trajectory as straight pieces. It runs through stop points, and its last piece far off the field.
/// With `stopAtArrow` it ends on the first unsolved arrow other than `sourceArrow`.
std::vector<PreviewSegment> BuildPreviewSegments(const BoardState& board, Ray start,
                                                 std::optional<int> sourceArrow = {}, bool stopAtArrow = false);

/// Whether the way, portals' backs ignored, ends in a stop whose mechanic `countsAsStop` accepts.
bool HasStoppingModifierOnPath(const PathModifiers& modifiers, Ray start,
                               const std::function<bool(ArrowMechanic)>& countsAsStop);
/// The same for any stop: a stop point or a locked zone.
bool HasStopPointOnPath(const PathModifiers& modifiers, Ray start);

/// The straight line to the edge, mechanics ignored.
std::vector<Vec2Int> GetCellsInDirection(Vec2Int fieldSize, Ray start);
/// The first unsolved arrow whose head lies on that straight line and points in the given direction.
std::optional<int> FindClosestHead(const BoardState& board, Ray start, Vec2Int headDirection);

/// Whether an unsolved arrow other than the excluded one lies on the cell.
bool IsWall(const BoardState& board, Vec2Int cell, int excludedArrow);
/// How many of the cells have walls on both sides, across the direction.
int CountSqueezedCells(const BoardState& board, std::span<const Vec2Int> cells, Vec2Int direction, int excludedArrow);
/// How many other unsolved arrows lie next to the cells.
int CountArrowsNearLine(const BoardState& board, std::span<const Vec2Int> cells, int excludedArrow);

}  // namespace veltrix::levels
