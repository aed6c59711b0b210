#include "engine/render/Sprite.h"

#include <vector>

#include "engine/base/Workers.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpritePaints.h"

namespace veltrix::engine {
namespace {

constexpr float kMaxExactSide = 64;
constexpr float kMaxSide = 2048;
constexpr float kStepsPerOctave = 4;
constexpr int kMaxSpareRasters = 2;

/// Small pictures are painted at the very size shown, where every pixel tells. Larger ones take the next of a few
/// sizes, so that a zoom does not repaint them in every frame.
int RasterSide(float shownSide) {
    if (!(shownSide > kMaxExactSide)) return std::max(RoundToInt(shownSide), 2);
    const float steps = std::ceil(std::log2(std::min(shownSide, kMaxSide)) * kStepsPerOctave - 0.01f);
    return RoundToInt(std::exp2(steps / kStepsPerOctave));
}

}  // namespace

SpritePtr Sprite::Create(TexturePtr texture, SpriteSettings settings) {
    if (!texture) return nullptr;
    const Rect whole = Rect::FromMinMax({0, 0}, texture->Size());
    return Create(std::move(texture), whole, std::move(settings));
}

SpritePtr Sprite::Create(TexturePtr texture, Rect rect, SpriteSettings settings) {
    if (!texture || rect.IsEmpty()) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->_settings = std::move(settings);
    sprite->_rect = rect;
    sprite->_texture = std::move(texture);
    return sprite;
}

SpritePtr Sprite::CreateScalable(Vec2 size, Painter painter, SpriteSettings settings, bool paintsOnAnyThread) {
    if (!(size.x > 0 && size.y > 0)) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->_settings = std::move(settings);
    sprite->_rect = {0, 0, size.x, size.y};
    sprite->_painter = std::move(painter);
    sprite->_paintsOnAnyThread = paintsOnAnyThread;
    return sprite;
}

SpritePtr Sprite::PaintedOnce(const SpritePtr& sprite, int longSide) {
    if (!sprite || !sprite->_painter) return sprite;
    TexturePtr texture = Texture::Create(sprite->Paint(std::max(longSide, 1)));
    // Mipmaps keep its edges smooth while it is drawn much smaller than painted.
    texture->SetFilter(FilterMode::Trilinear);
    // The same size in world units as the original, with the border where it was.
    const float scale = texture->Size().x / sprite->_rect.width;
    SpriteSettings settings = sprite->_settings;
    settings.pixelsPerUnit *= scale;
    settings.border = {settings.border.left * scale, settings.border.bottom * scale, settings.border.right * scale,
                       settings.border.top * scale};
    return Create(std::move(texture), std::move(settings));
}

void Sprite::PaintAhead(const SpritePtr& sprite, float fromPixels, float toPixels) {
    // A painter not known to be safe off the main thread, such as a stand-in's, waits for its frame.
    if (!sprite || !sprite->_painter || !sprite->_paintsOnAnyThread || !(toPixels >= fromPixels)) return;
    std::vector<int> sides;
    const int last = RoundToInt(std::min(toPixels, kMaxSide));
    for (int shown = RoundToInt(std::min(fromPixels, kMaxSide)); shown <= last; ++shown) {
        const int side = RasterSide(static_cast<float>(shown));
        if (sides.empty() || sides.back() != side) sides.push_back(side);
    }
    // Painting one once leaves it in the paint cache at that size.
    for (const int side : sides) Workers::Run([sprite, side] { PaintedOnce(sprite, side); });
}

Rect Sprite::LocalRect() const {
    const Vec2 size = Size() / PixelsPerUnit();
    return {-Pivot().x * size.x, -Pivot().y * size.y, size.x, size.y};
}

TexturePtr Sprite::GetTexture() {
    if (!_texture) _texture = Texture::Create(ReadPixels());
    return _texture;
}

TextureRegion Sprite::Resolve(float scale, bool alone) {
    if (!_painter) {
        const Vec2 size = _texture->Size();
        return {_texture, Rect::FromMinMax(_rect.Min() / size, _rect.Max() / size)};
    }

    Atlas& atlas = Atlas::Shared();
    if (std::exchange(_atlasGeneration, atlas.Generation()) != atlas.Generation()) _rasters.clear();

    const int side = RasterSide(std::max(_rect.width, _rect.height) * scale);
    // One too large for the atlas has a texture of its own either way, so a custom material can share it.
    const bool ownsTexture = side > Atlas::kMaxEntrySize;
    for (auto raster = _rasters.begin(); raster != _rasters.end(); ++raster) {
        if (raster->longSide != side || (raster->isAlone != alone && !ownsTexture)) continue;
        if (TextureRegion region = raster->Region(); region.texture) return region;
        _rasters.erase(raster);
        break;
    }

    // Large pictures have textures of their own; of those that no frame shows any more, only the latest are kept.
    const auto isSpare = [](const Raster& raster) {
        return raster.longSide > Atlas::kMaxEntrySize && raster.own.use_count() == 1;
    };
    if (std::ranges::count_if(_rasters, isSpare) > kMaxSpareRasters) {
        _rasters.erase(std::ranges::find_if(_rasters, isSpare));
    }
    const auto keep = [&](const TextureRegion& region, bool isOnPage) {
        _rasters.push_back({.longSide = side,
                            .isAlone = alone,
                            .own = isOnPage ? nullptr : region.texture,
                            .page = isOnPage ? region.texture : nullptr,
                            .uv = region.uv});
        return region;
    };
    if (!_paintsOnAnyThread || !SpritePaints::IsOpen()) {
        const Bitmap bitmap = Paint(side);
        if (alone) return keep({Texture::Create(bitmap)}, false);
        const Atlas::Place place = atlas.Reserve(bitmap.width, bitmap.height);
        Atlas::Fill(place, bitmap);
        return keep(place.region, place.isOnPage);
    }

    const Vec2Int size = PaintSize(side);
    const Atlas::Place place = alone ? Atlas::Alone(size.x, size.y) : atlas.Reserve(size.x, size.y);
    SpritePaints::Add(_painter, size.x, size.y, [place, size](const Bitmap& bitmap) {
        // A painter that missed the size, or failed, leaves the place blank rather than smear over a neighbour.
        if (bitmap.width == size.x && bitmap.height == size.y) Atlas::Fill(place, bitmap);
    });
    return keep(place.region, place.isOnPage);
}

TextureRegion Sprite::Raster::Region() const {
    if (own) return {own, uv};
    TexturePtr texture = page.lock();
    if (!texture || Atlas::Shared().GaveUp(texture.get())) return {};
    return {std::move(texture), uv};
}

Bitmap Sprite::ReadPixels() const {
    if (_painter) return Paint(std::max(RoundToInt(std::min(std::max(_rect.width, _rect.height), kMaxSide)), 1));
    return _texture->GetPixels(RoundToInt(_rect.x), RoundToInt(_rect.y), RoundToInt(_rect.width),
                               RoundToInt(_rect.height));
}

Vec2Int Sprite::PaintSize(int longSide) const {
    const float scale = static_cast<float>(longSide) / std::max(_rect.width, _rect.height);
    return {std::max(RoundToInt(_rect.width * scale), 1), std::max(RoundToInt(_rect.height * scale), 1)};
}

Bitmap Sprite::Paint(int longSide) const {
    const Vec2Int size = PaintSize(longSide);
    Bitmap bitmap = _painter(size.x, size.y);
    return bitmap.IsEmpty() ? Bitmap(1, 1) : bitmap;
}

}  // namespace veltrix::engine
