/*
 * Holds the GLSL of the built-in shaders and hands out one shared, constant instance of each. An
 * accessor builds its shader on the first call and returns the same pointer from then on. Defaults
 * travel with the shader, and the names set on them must match the uniforms in the source. Find
 * goes through these accessors, so it knows nothing of shaders made directly with Create.
 */
#include "engine/render/Shader.h"

namespace veltrix::engine {
namespace {

// The alpha of texel times colour passes through unchanged. The overlay switches its formula per
// channel at 0.5: with _Color2 at 0.5, 0.25 gives 2 * 0.25 * 0.5 = 0.25 and 0.75 gives 1 - 2 *
// 0.25 * 0.5 = 0.75, so mid grey changes nothing.
constexpr const char* kMultiplyThenOverlay = R"(
uniform vec4 _Color1;
uniform vec4 _Color2;
uniform vec4 _Color3;

vec4 Shade(vec4 texel, vec4 color) {
    vec4 base = texel * color;
    vec3 rgb = mix(base.rgb, base.rgb * _Color1.rgb, _Color1.a);
    vec3 overlay = mix(2.0 * rgb * _Color2.rgb, 1.0 - 2.0 * (1.0 - rgb) * (1.0 - _Color2.rgb), step(0.5, rgb));
    return vec4(mix(rgb, overlay, _Color2.a) + _Color3.rgb * _Color3.a, base.a);
}
)";

// The distance to the rim is counted in pixels, and 0.5 is added so that a pixel centred on the
// rim is half covered. Drawn 100 pixels wide, a pixel is 0.01 of the UV, so coverage falls from 1
// at distance 0.495 to 0 at 0.505.
constexpr const char* kDisc = R"(
vec4 Shade(vec4 texel, vec4 color) {
    float pixel = max(length(dFdx(vUv)), 1e-6);
    float inside = (0.5 - length(vUv - 0.5)) / pixel;
    return texel * vec4(color.rgb, color.a * clamp(inside + 0.5, 0.0, 1.0));
}
)";

constexpr const char* kLinearGradient = R"(
uniform vec4 _StartColor;
uniform vec4 _EndColor;

vec4 Shade(vec4 texel, vec4 color) {
    return texel * color * mix(_EndColor, _StartColor, clamp(vUv.y, 0.0, 1.0));
}
)";

// The blend is held at _EdgeColor beyond the ellipse, where reach passes 1. With both radii 0.5,
// UV (0.75, 0.5) gives 0.25 / 0.5 = 0.5, an even mix. The lower bound on the radii keeps a radius
// of 0 from dividing by zero.
constexpr const char* kRadialGradient = R"(
uniform vec4 _CenterColor;
uniform vec4 _EdgeColor;
uniform float _RadiusX;
uniform float _RadiusY;

vec4 Shade(vec4 texel, vec4 color) {
    float reach = length((vUv - 0.5) / max(vec2(_RadiusX, _RadiusY), 1e-6));
    return texel * color * mix(_CenterColor, _EdgeColor, min(reach, 1.0));
}
)";

// A signed distance to the rounded rect, in world units, so the edge keeps its softness at any zoom.
constexpr const char* kRectClip = R"(
uniform vec4 _ClipRect;
uniform float _ClipRadius;
uniform float _ClipSoftness;

vec4 Shade(vec4 texel, vec4 color) {
    vec2 center = 0.5 * (_ClipRect.xy + _ClipRect.zw);
    vec2 extent = max(0.5 * (_ClipRect.zw - _ClipRect.xy), 0.0);
    float radius = clamp(_ClipRadius, 0.0, min(extent.x, extent.y));
    vec2 corner = abs(vWorld - center) - extent + radius;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
    float softness = max(_ClipSoftness, 1e-4);
    float inside = clamp(0.5 - outside / softness, 0.0, 1.0);
    vec4 result = texel * color;
    return vec4(result.rgb, result.a * inside);
}
)";

}  // namespace

ShaderPtr Shader::Create(std::string name, std::string source, BlendMode blend, PropertyBlock defaults) {
    return std::make_shared<Shader>(Shader{std::move(name), std::move(source), blend, std::move(defaults)});
}

const ShaderPtr& Shader::Default() {
    static const ShaderPtr kShader = Create("Default", "");
    return kShader;
}

const ShaderPtr& Shader::Additive() {
    static const ShaderPtr kShader = Create("Mobile/Particles/Additive", "", BlendMode::Additive);
    return kShader;
}

const ShaderPtr& Shader::MultiplyThenOverlay() {
    static const ShaderPtr kShader = [] {
        PropertyBlock defaults;
        // Alpha 0 turns all three steps off, so a new material shows plain texel * color.
        for (const char* name : {"_Color1", "_Color2", "_Color3"}) defaults.SetColor(name, Color::Clear());
        return Create("UI/DefaultMultiplyThenOverlay", kMultiplyThenOverlay, BlendMode::Alpha, defaults);
    }();
    return kShader;
}

const ShaderPtr& Shader::Disc() {
    static const ShaderPtr kShader = Create("Disc", kDisc);
    return kShader;
}

const ShaderPtr& Shader::LinearGradient() {
    static const ShaderPtr kShader = Create("LinearGradient", kLinearGradient);
    return kShader;
}

const ShaderPtr& Shader::RadialGradient() {
    static const ShaderPtr kShader = [] {
        PropertyBlock defaults;
        defaults.SetFloat("_RadiusX", 0.5f);
        defaults.SetFloat("_RadiusY", 0.5f);
        return Create("RadialGradient", kRadialGradient, BlendMode::Alpha, defaults);
    }();
    return kShader;
}

const ShaderPtr& Shader::RectClip(BlendMode blend) {
    const auto create = [](const char* name, BlendMode mode) {
        PropertyBlock defaults;
        // Clips nothing until a clip is set.
        defaults.SetVector("_ClipRect", {-1e9f, -1e9f, 1e9f, 1e9f});
        defaults.SetFloat("_ClipSoftness", 1e-4f);
        return Create(name, kRectClip, mode, defaults);
    };
    // Both variants are built on the first call, whichever is asked for, and share one source.
    static const ShaderPtr kAlpha = create("Particles/RectClip", BlendMode::Alpha);
    static const ShaderPtr kAdditive = create("Particles/RectClip/Additive", BlendMode::Additive);
    return blend == BlendMode::Additive ? kAdditive : kAlpha;
}

ShaderPtr Shader::Find(std::string_view name) {
    // RectClip takes a parameter, so it does not fit this list of functions and is tried below.
    for (const auto builtIn : {Default, Additive, MultiplyThenOverlay, Disc, LinearGradient, RadialGradient}) {
        if (builtIn()->name == name) return builtIn();
    }
    for (const BlendMode blend : {BlendMode::Alpha, BlendMode::Additive}) {
        if (RectClip(blend)->name == name) return RectClip(blend);
    }
    return nullptr;
}

}  // namespace veltrix::engine
