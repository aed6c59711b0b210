/*
 * Converts points and rectangles between screen pixels and a node's own space, with world space as
 * the step between. The canvas found from the node does the screen half of the trip; without one,
 * world coordinates are taken as screen pixels. RectIn leaves the screen out and relates two nodes
 * directly.
 */
#include "engine/ui/canvas/ScreenSpace.h"

#include "engine/scene/Node.h"
#include "engine/ui/canvas/Canvas.h"

namespace veltrix::engine {

Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) {
    const auto* canvas = node.GetComponentInParent<Canvas>();
    return node.InverseTransformPoint(canvas ? canvas->ScreenToWorld(screenPoint) : screenPoint);
}

Vec2 LocalToScreen(const Node& node, Vec2 localPoint) {
    const auto* canvas = node.GetComponentInParent<Canvas>();
    const Vec2 world = node.TransformPoint(localPoint);
    return canvas ? canvas->WorldToScreen(world) : world;
}

Rect ScreenRectOf(const Node& node) {
    const auto* canvas = node.GetComponentInParent<Canvas>();
    return canvas ? canvas->ToScreen(node, node.LocalRect()) : node.WorldRect();
}

bool ContainsScreenPoint(const Node& node, Vec2 screenPoint) {
    // The determinant comes first: a node scaled to nothing has no inverse to bring the point
    // through, so it contains no point.
    return node.LocalToWorld().Determinant() != 0 && node.LocalRect().Contains(ScreenToLocal(node, screenPoint));
}

Rect RectIn(const Node& space, const Node& node) {
    if (!node.IsChildOf(&space)) return (space.LocalToWorld().Inverse() * node.LocalToWorld()).Bounds(node.LocalRect());
    // Going straight up is exact, and works while a window that holds both is scaled to nothing.
    Affine toSpace;
    for (const Node* at = &node; at != &space; at = at->Parent()) {
        toSpace = Affine::From(at->LocalPosition(), at->LocalRotation(), at->LocalScale()) * toSpace;
    }
    return toSpace.Bounds(node.LocalRect());
}

}  // namespace veltrix::engine
