#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace veltrix::engine {

/// The widths of a nine-slice sprite's unstretched edges, in sprite pixels.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool IsEmpty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

struct SpriteSettings {
    std::string name;
    /// As fractions of the size, from the bottom left.
    Vec2 pivot{0.5f, 0.5f};
    /// Sprite pixels per world unit.
    float pixelsPerUnit = 100;
    SpriteBorder border;
};

class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

/// A named picture with a size, a pivot and a border. `Sprites` (engine/assets) loads them.
class Sprite {
public:
    /// Paints the whole picture, stretched over a bitmap of exactly this size.
    using Painter = std::function<Bitmap(int width, int height)>;

    /// The whole of a texture.
    static SpritePtr Create(TexturePtr texture, SpriteSettings settings = {});
    /// A rectangle of a texture, in pixels from its bottom left.
    static SpritePtr Create(TexturePtr texture, Rect rect, SpriteSettings settings = {});
    /// A picture that is painted anew for each size at which it is shown, and so is always sharp. A painter that may
    /// run on any thread at once with itself lets a drawing paint several pictures together (`SpritePaints`).
    static SpritePtr CreateScalable(Vec2 size, Painter painter, SpriteSettings settings = {},
                                    bool paintsOnAnyThread = false);
    /// A scalable picture painted once, with that many pixels on its long side, into a texture of its own: it then
    /// stretches to any size instead of being painted anew. For one that sweeps through many sizes at once, where a
    /// repaint at each costs more than its edges lose. Any other sprite is given back as it is.
    static SpritePtr PaintedOnce(const SpritePtr& sprite, int longSide);
    /// Paints a scalable picture on the workers at each size that a frame asks for while it is shown from
    /// `fromPixels` to `toPixels` on its long side, so that such a frame finds it in the paint cache. For a picture
    /// about to sweep through sizes, ahead of the frames that show it; only one whose painter paints on any thread.
    static void PaintAhead(const SpritePtr& sprite, float fromPixels, float toPixels);

    const std::string& Name() const { return _settings.name; }
    /// A sprite taken out of a bundle by its owner, to be found by what it shows rather than by its asset's name.
    void SetName(std::string name) { _settings.name = std::move(name); }
    /// In sprite pixels.
    Vec2 Size() const { return {_rect.width, _rect.height}; }
    Vec2 Pivot() const { return _settings.pivot; }
    float PixelsPerUnit() const { return _settings.pixelsPerUnit; }
    const SpriteBorder& Border() const { return _settings.border; }
    /// Its rectangle around the pivot, in world units.
    Rect LocalRect() const;

    /// The texture that custom shaders see, and the sprite's place in it in pixels. A scalable sprite fills it.
    TexturePtr GetTexture();
    const Rect& TextureRect() const { return _rect; }

    /// The picture to draw when one sprite pixel covers `scale` screen pixels. With `alone` it stays out of the atlas.
    /// While `SpritePaints` is open, a new one may still be blank until it finishes.
    TextureRegion Resolve(float scale, bool alone = false);

    /// The pixels at the sprite's own size, for silhouettes and hit tests. Empty for a compressed texture.
    Bitmap ReadPixels() const;

private:
    struct Raster {
        int longSide = 0;
        bool isAlone = false;
        /// A texture of its own is held here. A place on an atlas page holds the page only while something draws from
        /// it, so that a page that the atlas gives up goes with its last picture.
        TexturePtr own;
        std::weak_ptr<Texture> page;
        Rect uv;

        /// Empty when its page is gone or given up.
        TextureRegion Region() const;
    };

    /// The bitmap's size at that long side.
    Vec2Int PaintSize(int longSide) const;
    Bitmap Paint(int longSide) const;

    SpriteSettings _settings;
    Rect _rect;
    TexturePtr _texture;
    Painter _painter;
    bool _paintsOnAnyThread = false;
    /// The most recently painted last.
    std::vector<Raster> _rasters;
    uint32_t _atlasGeneration = 0;
};

}  // namespace veltrix::engine
