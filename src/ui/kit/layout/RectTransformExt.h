#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace veltrix::kit {

enum class Edge { Left, Right, Top, Bottom };

void SetAnchoredPositionX(Node& rect, float x);
void SetAnchoredPositionY(Node& rect, float y);

/// From the parent's edge inwards to the node's. Throws without a parent, or for edges on different axes.
float GetInsetFromParentEdge(const Node& rect, Edge targetEdge, Edge parentEdge);
/// Moves the node, keeping its anchors and size, until its edge on that side is `inset` inside the parent's.
void SetInsetFromParentEdgeWithCurrentAnchors(Node& rect, Edge parentEdge, float inset);

Vec2 GetRectCenterWorldPosition(const Node& rect);
/// Negative where the node is mirrored.
Vec2 GetWorldSize(const Node& rect);

/// 0 without a camera.
int CountCornersVisibleFrom(const Node& rect, const Camera* camera);
bool IsFullyVisibleFrom(const Node& rect, const Camera* camera);
bool IsVisibleFrom(const Node& rect, const Camera* camera);

/// Where the camera shows a point of the world, in the space of the node's parent.
Vec2 WorldToAnchoredPosition(const Node& rect, const Camera& camera, Vec2 worldPosition);
Vec2 AnchoredPositionToWorld(const Node& rect, Vec2 anchoredPosition);

}  // namespace veltrix::kit
