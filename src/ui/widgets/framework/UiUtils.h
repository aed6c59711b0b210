#pragma once

#include <array>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace veltrix::widgets {

/// Carries a rectangle from one canvas to another, by way of the viewport.
class UiUtils {
public:
    /// The bottom left and the top right, in viewport fractions.
    using Corners = std::array<Vec2, 2>;

    /// Zeros without a camera. `isArabic` mirrors them.
    static Corners GetRectCorners(const Node& rect, const Camera* camera, bool isArabic);
    static Rect SetRectByCorners(const Corners& corners, const Node& fullScreen);
};

}  // namespace veltrix::widgets
