#pragma once

#include <vector>

#include "levels/model/LevelData.h"

namespace veltrix::levels {

/// An arrow as the validator sees it: 1-based cells and a straight line ahead. Malformed positions give neither.
struct PlainArrow {
    explicit PlainArrow(const ArrowData& data);

    bool HasDirection() const { return head.direction != Vec2Int(0); }

    std::vector<Vec2Int> cells;
    Ray head;
};

}  // namespace veltrix::levels
