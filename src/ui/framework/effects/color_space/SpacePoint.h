#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace veltrix::ui {

/// A place in colour space, where position over scale is a colour. The scene is flat, so its node shows the place in
/// an oblique view, blue running up and to the right.
class SpacePoint : public Component {
public:
    static constexpr float kDefaultScale = 10;

    static Vec3 PositionOf(Color color) { return {color.r, color.g, color.b}; }
    static Color ColorAt(Vec3 position, float scale);
    /// Whether two places are far enough apart to count as a move.
    static bool Differ(Vec3 first, Vec3 second);

    Vec3 Position() const { return _position; }
    void SetPosition(Vec3 position);

private:
    Vec3 _position{0, 0, 0};
};

}  // namespace veltrix::ui
