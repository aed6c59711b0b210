#pragma once

#include <optional>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace veltrix::engine {

/// A corner of a triangle, in the draw list's current transform.
struct Vertex {
    Vec2 position{0, 0};
    Vec2 uv{0, 0};
    Color32 color{255, 255, 255, 255};
};

/// A shape that is evaluated per pixel, so it is crisp at any scale. Radii are limited to half the shorter side: a
/// large one gives a pill or a circle.
struct RoundedRect {
    Rect rect;
    /// Top left, top right, bottom right, bottom left.
    Vec4 radii{0, 0, 0, 0};
    /// When positive, only a band of this width inside the edge is filled.
    float stroke = 0;
    /// The edge fades from this far inside to this far outside: a shadow or a glow.
    float softness = 0;
};

/// Reads the texture's alpha as a distance to an outline.
struct DistanceField {
    /// The alpha at the outline; a lower one fattens the glyph.
    float edge = 0.5f;
    /// Extra blur, in alpha.
    float softness = 0;
};

/// How triangles are filled. Everything but a material with its own shader source batches together.
struct Paint {
    /// Null: the material's main texture, or plain colour.
    TexturePtr texture;
    const Material* material = nullptr;
    /// Values that win over the material's.
    const PropertyBlock* overrides = nullptr;
    /// Multiplies the vertex colours.
    Color tint{1, 1, 1, 1};
    bool additive = false;
    /// Cut out of the triangles, which should reach `DrawList::Cover` of it.
    std::optional<RoundedRect> shape;
    /// Not together with a shape.
    std::optional<DistanceField> distanceField;
};

}  // namespace veltrix::engine
