/*
 * Measures and moves nodes relative to their parent's edges, and converts points between world,
 * screen and parent space. Edge arithmetic is reduced to one axis and to whether the edge is the
 * far one, right or top, because coordinates grow in that direction. What needs the parent gets it
 * through one check that throws when there is none. The visibility tests both rest on one count of
 * corners.
 */
#include "ui/kit/layout/RectTransformExt.h"

#include <fmt/format.h>

#include "engine/base/Enum.h"
#include "engine/scene/Screen.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "engine/ui/layout/LayoutTypes.h"

namespace veltrix::kit {
namespace {

Axis AxisOf(Edge edge) {
    return edge == Edge::Left || edge == Edge::Right ? Axis::Horizontal : Axis::Vertical;
}

bool IsFarEdge(Edge edge) {
    return edge == Edge::Right || edge == Edge::Top;
}

// Every node is a rectangle here, so a parent that is not one cannot occur.
const Node& ParentOf(const Node& rect) {
    if (!rect.Parent()) throw std::invalid_argument("RectTransform or its parent is null.");
    return *rect.Parent();
}

}  // namespace

void SetAnchoredPositionX(Node& rect, float x) {
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

void SetAnchoredPositionY(Node& rect, float y) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

// The result is negative when the node's edge lies outside the parent's edge.
float GetInsetFromParentEdge(const Node& rect, Edge targetEdge, Edge parentEdge) {
    const Vec2 room = ParentOf(rect).Size();
    const Axis axis = AxisOf(targetEdge);
    if (axis != AxisOf(parentEdge)) {
        throw std::invalid_argument(
            fmt::format("Invalid edge combination: Cannot calculate inset for {} edge vs {} edge."
                        " Must both be horizontal or both be vertical.",
                        EnumName(targetEdge), EnumName(parentEdge)));
    }
    // The corner is measured from the parent's lower left: the anchor's share of the parent's size
    // plus the offset from that anchor. In a parent 200 wide, a right anchor at 1 with an offset
    // of -10 puts the corner at 190, which is an inset of 10 from the right edge and of 190 from
    // the left.
    const Vec2 corner =
        IsFarEdge(targetEdge) ? rect.OffsetMax() + room * rect.AnchorMax() : rect.OffsetMin() + room * rect.AnchorMin();
    return Along(IsFarEdge(parentEdge) ? room - corner : corner, axis);
}

void SetInsetFromParentEdgeWithCurrentAnchors(Node& rect, Edge parentEdge, float inset) {
    // Only the difference to the present inset is applied, so anchors and size need no change.
    // Taking a right inset from 10 to 25 gives 15 inwards, which lowers x by 15; on the left the
    // same 15 would raise it.
    const float inwards = inset - GetInsetFromParentEdge(rect, parentEdge, parentEdge);
    Vec2 position = rect.AnchoredPosition();
    Along(position, AxisOf(parentEdge)) += IsFarEdge(parentEdge) ? -inwards : inwards;
    rect.SetAnchoredPosition(position);
}

Vec2 GetRectCenterWorldPosition(const Node& rect) {
    return rect.TransformPoint(rect.LocalRect().Center());
}

Vec2 GetWorldSize(const Node& rect) {
    return rect.LocalToWorld().Vector(rect.Size());
}

int CountCornersVisibleFrom(const Node& rect, const Camera* camera) {
    if (!camera) return 0;
    // The bounds are inclusive, so a corner exactly on the screen's border counts as visible.
    return std::ranges::count_if(rect.WorldCorners(), [camera](Vec2 corner) {
        const Vec2 point = camera->WorldToScreenPoint(corner);
        return point.x >= 0 && point.x <= Screen::Width() && point.y >= 0 && point.y <= Screen::Height();
    });
}

bool IsFullyVisibleFrom(const Node& rect, const Camera* camera) {
    return CountCornersVisibleFrom(rect, camera) == 4;
}

bool IsVisibleFrom(const Node& rect, const Camera* camera) {
    return CountCornersVisibleFrom(rect, camera) > 0;
}

Vec2 WorldToAnchoredPosition(const Node& rect, const Camera& camera, Vec2 worldPosition) {
    return ScreenToLocal(ParentOf(rect), camera.WorldToScreenPoint(worldPosition));
}

Vec2 AnchoredPositionToWorld(const Node& rect, Vec2 anchoredPosition) {
    return ParentOf(rect).TransformPoint(anchoredPosition);
}

}  // namespace veltrix::kit
