#pragma once

#include "engine/render/Texture.h"
#include "engine/text/GlyphRasterizer.h"

namespace veltrix::engine {

/// A glyph's picture in the shared atlas; a blank glyph has no texture.
struct AtlasGlyph {
    TextureRegion region;
    /// In pixels from the pen.
    Rect box;
};

/// Rasterises the glyph when it is first asked for, or again once its atlas page is gone.
AtlasGlyph FindAtlasGlyph(const FontFace& face, const GlyphRecipe& recipe);

}  // namespace veltrix::engine
