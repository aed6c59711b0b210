#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/PropertyBlock.h"

namespace veltrix::engine {

enum class BlendMode { Alpha, Additive };

struct Shader;
using ShaderPtr = std::shared_ptr<const Shader>;

/// How a material colours its pixels.
///
/// `source` is GLSL ES 3.00 that defines `vec4 Shade(vec4 texel, vec4 color)`: the texture's pixel and the vertex
/// colour in, the result out, all with straight alpha. It declares its properties as float, vec2, vec3 or vec4 uniforms
/// of the same names, and may read `vUv` (0..1 across a sprite), `vLocal`, `vWorld`, `vViewport` (0..1 across the
/// target), `uTime` (seconds; such a shader redraws every frame) and `MainTexture(uv)`.
/// An empty source means `texel * color`, and only that batches with other things.
struct Shader {
    std::string name;
    std::string source;
    BlendMode blend = BlendMode::Alpha;
    /// What new materials start with.
    PropertyBlock defaults;

    static ShaderPtr Create(std::string name, std::string source, BlendMode blend = BlendMode::Alpha,
                            PropertyBlock defaults = {});

    static const ShaderPtr& Default();
    /// "Mobile/Particles/Additive".
    static const ShaderPtr& Additive();
    /// "UI/DefaultMultiplyThenOverlay": multiplies by "_Color1", overlays "_Color2" and adds "_Color3", each as
    /// strongly as its alpha says.
    static const ShaderPtr& MultiplyThenOverlay();
    /// An antialiased disc that fills the UV square.
    static const ShaderPtr& Disc();
    /// "_StartColor" at the top to "_EndColor" at the bottom.
    static const ShaderPtr& LinearGradient();
    /// "_CenterColor" to "_EdgeColor" at the ellipse with the UV radii "_RadiusX" and "_RadiusY" (0.5 by default).
    static const ShaderPtr& RadialGradient();
    /// "Particles/RectClip" (and ".../Additive"): `texel * color` inside the world rect "_ClipRect" (min x, min y,
    /// max x, max y) with corners rounded by "_ClipRadius", fading over "_ClipSoftness" at its edge.
    static const ShaderPtr& RectClip(BlendMode blend = BlendMode::Alpha);

    /// One of the shaders above by name, or null.
    static ShaderPtr Find(std::string_view name);
};

}  // namespace veltrix::engine
