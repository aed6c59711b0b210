#pragma once

#include "engine/base/Math.h"

// Between screen pixels (from the lower left) and a node's own space, through the camera of its canvas, if any.
namespace veltrix::engine {

class Node;

Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);
Vec2 LocalToScreen(const Node& node, Vec2 localPoint);
/// The upright box around the node's rectangle.
Rect ScreenRectOf(const Node& node);
bool ContainsScreenPoint(const Node& node, Vec2 screenPoint);

/// The upright box around one node's rectangle, in another's space.
Rect RectIn(const Node& space, const Node& node);

}  // namespace veltrix::engine
