#pragma once

#include <optional>

#include "engine/ui/layout/LayoutTypes.h"

namespace veltrix::engine {
class Node;
}

namespace veltrix::ui {

/// What an element's modifiers have said about where it goes, gathered so that their order does not matter.
struct Placement {
    struct Span {
        /// Insets from the left or bottom, and from the right or top.
        std::optional<float> low;
        std::optional<float> high;
        /// The lower and the upper anchor.
        std::optional<Vec2> anchors;
        std::optional<float> size;
        std::optional<float> min;
        std::optional<float> max;
        std::optional<float> preferred;
        bool hug = false;
    };

    Span x;
    Span y;
    std::optional<Vec2> pivot;
    Vec2 offset{0, 0};
    float flex = 0;

    /// Sets the node's rectangle for a plain parent, and adds what a group needs to know.
    void ApplyTo(Node& node) const;
};

}  // namespace veltrix::ui
