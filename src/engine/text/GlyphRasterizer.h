#pragma once

#include <cstdint>
#include <vector>

namespace veltrix::engine {

class FontFace;

/// How to draw one glyph. Lengths are in quarters of a pixel, which keeps the number of variants small.
struct GlyphRecipe {
    static constexpr int kStepsPerPixel = 4;

    uint32_t glyph = 0;
    uint16_t size = 0;
    uint16_t outline = 0;
    uint16_t blur = 0;
    /// How far right of a whole pixel the pen stands.
    uint8_t shift = 0;
    bool embolden = false;
    bool slant = false;

    bool operator==(const GlyphRecipe&) const = default;
};

/// Straight-alpha RGBA rows from the top; white unless the font has colour pictures.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// The top left corner, from the pen, y up.
    int left = 0;
    int top = 0;
    std::vector<uint8_t> pixels;
};

/// Empty for a blank or broken glyph.
GlyphBitmap RasterizeGlyph(const FontFace& face, const GlyphRecipe& recipe);

}  // namespace veltrix::engine
