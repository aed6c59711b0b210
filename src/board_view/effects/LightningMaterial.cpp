/*
 * Draws a flickering zigzag bolt, a thinner fork and a soft glow, all computed in the shader from
 * world position and time. The materials share one shader, and each carries its own parameters.
 */
#include "board_view/effects/LightningMaterial.h"

namespace veltrix::board_view {

namespace {

// Kinks reach 0.31 to either side of the middle (0.62 * 0.5), so at the default thickness the bolt
// stays inside the half height of 0.5. A new shape comes 24 times a second; the fork's seeds start
// at 97, so they never meet the bolt's 0 to 60.
constexpr char kSource[] = R"(
    uniform float _Intensity;
    uniform float _Thickness;
    uniform float _Wavelength;
    uniform vec4 _SpriteUvRect;

    float Kink(float index, float seed) {
        return fract(sin(mod(index, 289.0) * 12.9898 + seed * 7.233) * 437.585) - 0.5;
    }

    // The distance across to a zigzag through random heights.
    float ToBolt(float along, float across, float seed) {
        float index = floor(along);
        return abs(across - 0.62 * mix(Kink(index, seed), Kink(index + 1.0, seed), along - index));
    }

    vec4 Shade(vec4 texel, vec4 color) {
        float across = (vUv.y - _SpriteUvRect.y) / _SpriteUvRect.w - 0.5;
        float along = (vWorld.x + vWorld.y) / _Wavelength;
        float flicker = mod(floor(uTime * 24.0), 61.0);
        float bolt = ToBolt(along, across, flicker);
        float fork = ToBolt(along * 0.7, across, flicker + 97.0);

        float pixel = length(vec2(dFdx(across), dFdy(across)));
        float core = 1.0 - smoothstep(_Thickness - pixel, _Thickness + pixel, bolt);
        float thin = 1.0 - smoothstep(0.5 * _Thickness - pixel, 0.5 * _Thickness + pixel, fork);
        float halo = 1.0 - smoothstep(0.0, 0.5, abs(across));
        float cover = max(core, max(0.55 * thin, 0.22 * halo));
        return vec4(color.rgb, color.a * cover * mix(0.4, 1.0, _Intensity));
    }
)";

}  // namespace

MaterialPtr CreateLightningMaterial(float wavelength) {
    // Made at the first call and kept, since only the parameters differ between materials.
    static const ShaderPtr shader = Shader::Create("Lightning", kSource);
    const MaterialPtr material = Material::Create(shader);
    material->SetFloat("_Intensity", 1);
    material->SetFloat("_Thickness", 0.08f);
    material->SetFloat("_Wavelength", wavelength);
    // With the full rectangle `across` runs from -0.5 to 0.5. The height must not be 0, as the
    // shader divides by it.
    material->SetVector("_SpriteUvRect", {0, 0, 1, 1});
    return material;
}

}  // namespace veltrix::board_view
