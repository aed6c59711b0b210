/*
 * Shows four colours through a material that the graphic wears while the effect is enabled.
 * Enabling swaps in a copy of the graphic's material, or a new one with the corner shader. A
 * colour change marks the vertices dirty, and ModifyMesh writes the colours into that material,
 * leaving the mesh alone. Disabling puts the earlier material back.
 */
#include "ui/framework/effects/gradients/UIGradientImageEffect.h"

#include "engine/ui/graphics/Graphic.h"

namespace veltrix::ui {

namespace {

// Compared with a squared distance, so it stands for a change of about 0.00001 in one channel.
constexpr float kSameColorSquared = 9.9999994e-11f;

const ShaderPtr& CornersShader() {
    static const ShaderPtr shader = Shader::Create("UI/FourCorners", R"(
        uniform vec4 _Uv1;
        uniform vec4 _Uv2;
        uniform vec4 _Uv3;
        vec4 Shade(vec4 texel, vec4 color) {
            vec3 top = mix(_Uv1.rgb, _Uv2.rgb, vUv.x);
            vec3 bottom = mix(_Uv3.rgb, vec3(_Uv1.a, _Uv2.a, _Uv3.a), vUv.x);
            return texel * color * vec4(mix(bottom, top, vUv.y), 1.0);
        })");
    return shader;
}

}  // namespace

void UIGradientImageEffect::SetImageColor(int number, Color color) {
    // at() throws for a number outside 1 to 4.
    Color& stored = _colors.at(number - 1);
    const Vec4 change(color.r - stored.r, color.g - stored.g, color.b - stored.b, color.a - stored.a);
    if (glm::dot(change, change) < kSameColorSquared) return;
    stored = color;
    SetVerticesDirty();
}

// The colours are the same at every vertex, and a vertex here has one set of coordinates, so they travel as the
// material's values.
void UIGradientImageEffect::ModifyMesh(UiMesh&) {
    if (!_material) return;
    // A fourth colour of (0.2, 0.4, 0.6) puts 0.2 in this alpha, then 0.4 and 0.6 in the next two.
    _material->SetColor("_Uv1", _colors[0].WithAlpha(_colors[3].r));
    _material->SetColor("_Uv2", _colors[1].WithAlpha(_colors[3].g));
    _material->SetColor("_Uv3", _colors[2].WithAlpha(_colors[3].b));
}

void UIGradientImageEffect::OnEnable() {
    MeshEffect::OnEnable();
    Graphic* graphic = GetGraphic();
    if (!graphic) return;
    _original = graphic->GetMaterial();
    _material = _original ? _original->Clone() : Material::Create(CornersShader());
    graphic->SetMaterial(_material);
}

void UIGradientImageEffect::OnDisable() {
    MeshEffect::OnDisable();
    Graphic* graphic = GetGraphic();
    // A material that was set on the graphic meanwhile stays in place.
    if (graphic && _material && graphic->GetMaterial() == _material) graphic->SetMaterial(_original);
}

}  // namespace veltrix::ui
