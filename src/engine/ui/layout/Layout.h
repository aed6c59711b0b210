#pragma once

#include "engine/ui/layout/LayoutTypes.h"

namespace veltrix::engine {

class Node;

/// Measures and arranges nodes: all widths from the top down, then all heights. What was marked dirty is arranged
/// before the late updates, which follow it, and what they mark after them.
class Layout {
public:
    /// What the node's layout elements ask for together, with nothing negative. Always current, also when inactive.
    static LayoutSizes Measure(const Node& node, Axis axis);
    static float PreferredWidth(const Node& node) { return Measure(node, Axis::Horizontal).preferred; }
    /// At the node's present width.
    static float PreferredHeight(const Node& node) { return Measure(node, Axis::Vertical).preferred; }

    /// What the node asks for has changed. Accepts null.
    static void MarkDirty(Node* node);
    /// For `OnRectSizeChanged`: as `MarkDirty`, except that the running pass knows of the sizes that it sets.
    static void MarkResized(Node* node);

    /// Arranges the node and everything under it now, active or not. Accepts null.
    static void RebuildNow(Node* node);
    /// Arranges everything that is marked dirty now.
    static void Flush();

    /// Whether its parent's group leaves the node alone.
    static bool IsIgnored(const Node& node);
    /// Whether its parent's group decides the node's size on that axis.
    static bool IsSizedByParent(const Node& node, Axis axis);
    /// Keeps the anchors.
    static void SetSize(Node& node, Axis axis, float size);
};

}  // namespace veltrix::engine
