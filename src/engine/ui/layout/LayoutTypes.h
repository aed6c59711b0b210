#pragma once

#include <limits>

#include "engine/base/Math.h"

namespace veltrix::engine {

/// Also an index into a `Vec2`.
enum class Axis { Horizontal = 0, Vertical = 1 };

inline float& Along(Vec2& vector, Axis axis) {
    return vector[static_cast<int>(axis)];
}

inline float Along(const Vec2& vector, Axis axis) {
    return vector[static_cast<int>(axis)];
}

/// One of the nine places in a rectangle.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The place as fractions from the lower left corner.
inline Vec2 PointOf(Align align) {
    const int column = static_cast<int>(align) % 3;
    const int row = static_cast<int>(align) / 3;
    return {column / 2.0f, 1 - row / 2.0f};
}

/// Distances inwards from the four edges: `16`, `{horizontal, vertical}` or `{left, top, right, bottom}`.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    /// Left or top.
    float Leading(Axis axis) const { return axis == Axis::Horizontal ? left : top; }
    /// Both sides together.
    float Total(Axis axis) const { return axis == Axis::Horizontal ? left + right : top + bottom; }
    Rect Shrink(const Rect& rect) const {
        return {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - top - bottom};
    }

    bool operator==(const Insets&) const = default;
};

/// What a node asks for along one axis. In an element's answer, a negative value means "no opinion".
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    /// Its share of the room that is left when all have their preferred size.
    float flexible = -1;
    float max = std::numeric_limits<float>::infinity();
};

/// A component with a say in its node's size. Of those that answer, the highest priority wins, then the largest value.
class ILayoutElement {
public:
    /// Widths are settled before heights are asked for, so a height may depend on the node's width.
    virtual LayoutSizes GetLayoutSizes(Axis axis) const = 0;
    virtual int LayoutPriority() const { return 0; }

protected:
    ~ILayoutElement() = default;
};

/// A component that sizes its own node. It runs before the node's layout group.
class ILayoutSelfController {
public:
    virtual void SetLayout(Axis axis) = 0;

protected:
    ~ILayoutSelfController() = default;
};

}  // namespace veltrix::engine
