#pragma once

#include <memory>
#include <vector>

#include "engine/text/TextLayout.h"

namespace veltrix::engine {

class Texture;

/// What a text's material adds to its glyphs. Lengths are in the text's own units.
struct TextEffects {
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    /// The shadow shows when its colour is not clear.
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset{0, -1};
    float shadowBlur = 0;
    /// Blurs the letters themselves.
    float softness = 0;

    bool operator==(const TextEffects&) const = default;
};

/// `uv` has the texture coordinates of the bottom left corner of `rect` at its minimum; its height may be negative.
struct TextQuad {
    Rect rect;
    Rect uv;
    Color color;
    std::shared_ptr<Texture> texture;
};

/// The quads of a layout in drawing order: shadows, outlines, letters.
/// Glyphs are rasterised for `pixelsPerUnit` and their quads lie on that pixel grid, so text is sharpest when the
/// layout's origin is drawn on a whole pixel.
std::vector<TextQuad> BuildTextQuads(const TextLayout& layout, Color color, const TextEffects& effects,
                                     float pixelsPerUnit);

}  // namespace veltrix::engine
