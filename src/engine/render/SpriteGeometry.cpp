/*
 * Turns a sprite and a target rectangle into textured quads: one stretched quad, or a grid of up
 * to nine. The sprite is first asked for its picture at the scale at which it will show, then the
 * UVs of the region it gives are cut where the border's pixels end. Vertices go onto the end of
 * the caller's list, and the texture they refer to is returned.
 */
#include "engine/render/SpriteGeometry.h"

#include <array>

namespace veltrix::engine {
namespace {

/// Where the three slices of one axis start and end, in local units and in UVs.
struct Cuts {
    std::array<float, 4> position;
    std::array<float, 4> uv;
};

// A length of 100 from 0, with borders of 10 pixels in a sprite of 50 and one unit per pixel,
// gives positions 0, 10, 90, 100 and, over UVs from 0 to 1, cuts at 0, 0.2, 0.8, 1.
Cuts CutAxis(float start, float length, float uvStart, float uvLength, float lowPixels, float highPixels,
             float spritePixels, float unitsPerPixel) {
    // A negative length runs backwards from the start, so the borders must step backwards too, or
    // they would lie outside the rectangle.
    const float units = length < 0 ? -unitsPerPixel : unitsPerPixel;
    const float uvPerPixel = uvLength / spritePixels;
    return {
        {start, start + lowPixels * units, start + length - highPixels * units, start + length},
        {uvStart, uvStart + lowPixels * uvPerPixel, uvStart + uvLength - highPixels * uvPerPixel, uvStart + uvLength}};
}

/// One factor serves both axes, so that squeezed corners stay round.
float FittedUnitsPerPixel(const SpriteBorder& border, const Rect& rect, float wanted) {
    // Borders of 10 and 10 in a width of 10 bring a wanted 1 down to 0.5, which leaves the middle
    // slice no width.
    if (border.left + border.right > 0) wanted = std::min(wanted, std::abs(rect.width) / (border.left + border.right));
    if (border.bottom + border.top > 0) wanted = std::min(wanted, std::abs(rect.height) / (border.bottom + border.top));
    return wanted;
}

}  // namespace

void AppendQuad(std::vector<Vertex>& quads, const Rect& rect, const Rect& uv, Color32 color) {
    const float right = rect.x + rect.width;
    const float top = rect.y + rect.height;
    quads.push_back({{rect.x, rect.y}, {uv.x, uv.y}, color});
    quads.push_back({{rect.x, top}, {uv.x, uv.y + uv.height}, color});
    quads.push_back({{right, top}, {uv.x + uv.width, uv.y + uv.height}, color});
    quads.push_back({{right, rect.y}, {uv.x + uv.width, uv.y}, color});
}

TexturePtr AppendSprite(std::vector<Vertex>& quads, Sprite& sprite, const Rect& rect, const SpriteLayout& layout,
                        float pixelsPerUnit, bool alone) {
    const Vec2 size = sprite.Size();
    const SpriteBorder& border = sprite.Border();
    if (!layout.sliced || border.IsEmpty()) {
        // The more stretched axis decides, so that the picture has enough pixels along both.
        const float unitsPerPixel = std::max(std::abs(rect.width) / size.x, std::abs(rect.height) / size.y);
        TextureRegion region = sprite.Resolve(unitsPerPixel * pixelsPerUnit, alone);
        AppendQuad(quads, rect, region.uv, {});
        return std::move(region.texture);
    }

    const float unitsPerPixel = FittedUnitsPerPixel(border, rect, layout.unitsPerPixel);
    auto [texture, uv] = sprite.Resolve(unitsPerPixel * pixelsPerUnit, alone);
    const Cuts x = CutAxis(rect.x, rect.width, uv.x, uv.width, border.left, border.right, size.x, unitsPerPixel);
    const Cuts y = CutAxis(rect.y, rect.height, uv.y, uv.height, border.bottom, border.top, size.y, unitsPerPixel);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !layout.fillCenter) continue;
            const Rect cell =
                Rect::FromMinMax({x.position[column], y.position[row]}, {x.position[column + 1], y.position[row + 1]});
            if (cell.width == 0 || cell.height == 0) continue;
            AppendQuad(quads, cell, Rect::FromMinMax({x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}), {});
        }
    }
    return texture;
}

}  // namespace veltrix::engine
