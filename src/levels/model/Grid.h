#pragma once

#include <cstdint>

#include "engine/base/Math.h"

// Cells are 0-based, with x to the right and y downwards.
namespace veltrix::levels {

/// A cell and a direction of travel.
struct Ray {
    Vec2Int cell{};
    Vec2Int direction{};

    bool operator==(const Ray&) const = default;
};

inline bool IsInsideField(Vec2Int cell, Vec2Int size) {
    return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y;
}

/// The place of a cell in a row-by-row table of the field.
inline int CellIndex(Vec2Int cell, Vec2Int size) {
    return cell.y * size.x + cell.x;
}

/// A key for hash tables of cells.
inline uint64_t CellKey(Vec2Int cell) {
    return uint64_t{static_cast<uint32_t>(cell.y)} << 32 | static_cast<uint32_t>(cell.x);
}

inline bool IsAxisUnit(int x, int y) {
    return (y == 0 && (x == 1 || x == -1)) || (x == 0 && (y == 1 || y == -1));
}

inline int CellDistance(Vec2Int a, Vec2Int b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

inline Vec2Int StepTowards(Vec2Int from, Vec2Int to) {
    return {(to.x > from.x) - (to.x < from.x), (to.y > from.y) - (to.y < from.y)};
}

}  // namespace veltrix::levels
