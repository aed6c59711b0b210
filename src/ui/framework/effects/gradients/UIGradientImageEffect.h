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
    Color ImageColor1() const { return ImageColor(1); }
    Color ImageColor2() const { return ImageColor(2); }
    Color ImageColor3() const { return ImageColor(3); }
    Color ImageColor4() const { return ImageColor(4); }
    void SetImageColor1(Color color) { SetImageColor(1, color); }
    void SetImageColor2(Color color) { SetImageColor(2, color); }
    void SetImageColor3(Color color) { SetImageColor(3, color); }
    void SetImageColor4(Color color) { SetImageColor(4, color); }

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
