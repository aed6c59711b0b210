#pragma once

#include <vector>

#include "engine/render/Paint.h"
#include "engine/render/Sprite.h"

namespace veltrix::engine {

/// How a sprite fills a rectangle.
struct SpriteLayout {
    /// Keep the border unstretched (nine-slice); it shrinks when the rectangle is too small for it.
    bool sliced = false;
    bool fillCenter = true;
    /// The local size of one sprite pixel of the border.
    float unitsPerPixel = 1;
};

/// Appends bottom left, top left, top right and bottom right: the order that `DrawList::AddQuads` takes.
void AppendQuad(std::vector<Vertex>& quads, const Rect& rect, const Rect& uv, Color32 color);

/// Appends the white quads (one, or up to nine) that show the sprite in `rect`, and gives their texture.
/// `pixelsPerUnit` is `DrawList::PixelsPerUnit`; `alone` is that of `Sprite::Resolve`.
TexturePtr AppendSprite(std::vector<Vertex>& quads, Sprite& sprite, const Rect& rect, const SpriteLayout& layout,
                        float pixelsPerUnit, bool alone = false);

}  // namespace veltrix::engine
