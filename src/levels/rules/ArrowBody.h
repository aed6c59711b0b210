#pragma once

#include <span>
#include <vector>

#include "levels/walk/FlightPath.h"

namespace veltrix::levels {

enum class ArrowEnd { Head, Tail };

/// The cells that an arrow lies on. It has several chunks when it has come to rest across a portal.
class ArrowBody {
public:
    ArrowBody() = default;
    /// Chunks of fewer than two corners are dropped.
    explicit ArrowBody(std::vector<CornerChunk> chunks);

    /// Reads an arrow's stored positions, splitting them where they pass through a portal. Corners outside the
    /// field and an odd last number are ignored.
    static ArrowBody FromPositions(std::span<const int32_t> positions, const PathModifiers& modifiers);
    std::vector<int32_t> ToPositions() const;

    /// Too little was left to make an arrow of.
    bool IsEmpty() const { return _chunks.empty(); }
    const std::vector<CornerChunk>& Chunks() const { return _chunks; }
    /// Every covered cell, from the tail to the head. A diagonal run covers only its ends.
    const std::vector<Vec2Int>& Cells() const { return _cells; }
    /// An end's cell and the direction in which the arrow leaves by it. The body must not be empty.
    Ray End(ArrowEnd end) const;

    ArrowBody Flipped() const;
    /// The body once its head has flown to the end of the path.
    ArrowBody Advanced(const FlightPath& path) const;

private:
    std::vector<CornerChunk> _chunks;
    std::vector<Vec2Int> _cells;
};

}  // namespace veltrix::levels
