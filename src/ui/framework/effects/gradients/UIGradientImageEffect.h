#pragma once

#include <array>

#include "engine/render/Material.h"
#include "engine/ui/graphics/MeshEffect.h"

namespace veltrix::ui {

/// Hands four colours, without their alpha, to the graphic's material: "_Uv1" to "_Uv3" each hold one of the first
/// three and a channel of the fourth. A graphic without a material gets one that blends them from its corners: top
/// left, top right, bottom left, bottom right.
class UIGradientImageEffect : public MeshEffect {
public:
    /// `number` is from 1 to 4.
    Color ImageColor(int number) const { return _colors.at(number - 1); }
    void SetImageColor(int number, Color color);

    void ModifyMesh(UiMesh& mesh) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::array<Color, 4> _colors{Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1}, Color::White()};
    MaterialPtr _original;
    MaterialPtr _material;
};

}  // namespace veltrix::ui
