#pragma once

#include "ui/framework/effects/color_space/ColorLine.h"

namespace veltrix::ui {

/// Draws colour space, as an aid to choosing colours. Positions are multiplied by the scale.
class DrawUtils {
public:
    static SpacePoint* CreatePointObject(Vec3 position, Node* parent, float scale, std::string name = {});
    /// At the colour's own place, unless another is given.
    static ColorPoint* CreatePoint(Color color, float diameter, Node* parent, float scale,
                                   std::optional<Vec3> position = {});
    static ColorLine* CreateLine(SpacePoint& start, SpacePoint& end, Node* parent, float scale, float lineWidth);
    static ColorLine* CreateLine(Color start, Color end, Node* parent, float scale, float lineWidth);
    /// Null when the scene has one already.
    static Node* CreateColorCube(float scale, float lineWidth);

    /// A new root of that name, or null when there is one.
    static Node* CreateUniqueRoot(const std::string& name);
};

}  // namespace veltrix::ui
