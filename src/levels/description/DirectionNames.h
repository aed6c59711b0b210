#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace veltrix::levels {

/// A direction of a level description, with y up.
struct DirectionName {
    std::string_view name;
    Vec2Int vector;
};

inline constexpr DirectionName kDirectionNames[] = {
    {"left_to_right", {1, 0}},
    {"right_to_left", {-1, 0}},
    {"top_to_bottom", {0, -1}},
    {"bottom_to_top", {0, 1}},
};

}  // namespace veltrix::levels
