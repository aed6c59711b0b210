#pragma once

#include "engine/base/Math.h"

// Tests of upright boxes. Unlike those of `Rect`, edges count as inside.
namespace veltrix::core {

bool ContainsXY(const Rect& box, Vec2 point);
/// With `second` moved by the offset.
bool IntersectsXY(const Rect& first, const Rect& second, Vec2 offset = {0, 0});

/// The move along one axis direction that stops `moving` just short of the obstacle's facing edge, or zero when the
/// offset would not reach it. The other axis is not looked at.
Vec2 AllowableDistanceXY(const Rect& obstacle, const Rect& moving, Vec2 offset, Vec2 direction);

}  // namespace veltrix::core
