#pragma once

#include "engine/base/Color.h"
#include "engine/ui/graphics/MeshEffect.h"

namespace veltrix::ui {

/// Multiplies the graphic by two colours at an angle: at 0, `color1` is the top; at 90, the right.
class UIGradient : public MeshEffect {
public:
    explicit UIGradient(Color color1 = Color::White(), Color color2 = Color::White(), float angle = 0)
        : color1(color1), color2(color2), angle(angle) {}

    void ModifyMesh(UiMesh& mesh) override;
    /// After the fields have changed.
    void ManualUpdate() { SetVerticesDirty(); }

    Color color1;
    Color color2;
    float angle;
    /// On, the angle is taken as if the graphic were square.
    bool ignoreRatio = true;
};

}  // namespace veltrix::ui
