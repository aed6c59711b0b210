#include "engine/text/GlyphAtlas.h"

#include <unordered_map>

#include "engine/render/Atlas.h"
#include "engine/scene/Engine.h"
#include "engine/text/FontFace.h"

namespace veltrix::engine {
namespace {

/// Glyphs too large for the atlas never make it start afresh, so the cache needs a limit of its own.
constexpr size_t kMaxCachedPixels = Atlas::kMaxPages * Atlas::kPageSize * Atlas::kPageSize * 2;

struct GlyphKey {
    uint32_t face = 0;
    GlyphRecipe recipe;

    bool operator==(const GlyphKey&) const = default;
};

struct GlyphKeyHash {
    size_t operator()(const GlyphKey& key) const {
        const GlyphRecipe& recipe = key.recipe;
        size_t hash = key.face;
        for (const size_t part : {size_t{recipe.glyph}, size_t{recipe.size}, size_t{recipe.shift},
                                  size_t{recipe.outline}, size_t{recipe.blur}}) {
            hash = hash * 8191 + part;
        }
        return hash;
    }
};

/// A glyph on an atlas page holds it only while something draws from it, so that a page that the atlas gives up goes
/// with its last text. One too large for the atlas has a texture of its own, held here; a blank one has neither.
struct CachedGlyph {
    std::weak_ptr<Texture> page;
    TexturePtr own;
    Rect uv;
    Rect box;

    bool IsOnPage() const { return !own && box.width > 0; }
    AtlasGlyph Picture() const {
        TexturePtr texture = own ? own : page.lock();
        return {{texture, uv}, box};
    }
};

struct GlyphCache {
    std::unordered_map<GlyphKey, CachedGlyph, GlyphKeyHash> glyphs;
    uint32_t generation = 0;
    uint32_t givenUp = 0;
    size_t pixels = 0;
};

GlyphCache& CurrentCache() {
    GlyphCache& cache = Engine::State<GlyphCache>();
    Atlas& atlas = Atlas::Shared();
    const uint32_t generation = atlas.Generation();
    if (cache.generation != generation || cache.pixels > kMaxCachedPixels) {
        cache = {.generation = generation, .givenUp = atlas.GivenUp()};
    }
    // Glyphs on a page that the atlas gave up are rasterised again onto a fresh one.
    if (atlas.GaveUpSince(cache.givenUp)) {
        std::erase_if(cache.glyphs, [&](const auto& entry) {
            const CachedGlyph& glyph = entry.second;
            if (!glyph.IsOnPage()) return false;
            if (const TexturePtr page = glyph.page.lock(); page && !atlas.GaveUp(page.get())) return false;
            cache.pixels -= std::min(cache.pixels, static_cast<size_t>(glyph.box.width * glyph.box.height));
            return true;
        });
    }
    return cache;
}

/// The atlas repeats edge pixels outwards, so a clear rim keeps the edges of turned or scaled text smooth.
Bitmap WithClearRim(const GlyphBitmap& glyph) {
    Bitmap bitmap(glyph.width + 2, glyph.height + 2, {255, 255, 255, 0});
    const uint8_t* pixel = glyph.pixels.data();
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x, pixel += 4)
            bitmap.At(x + 1, y + 1) = {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
    return bitmap;
}

}  // namespace

AtlasGlyph FindAtlasGlyph(const FontFace& face, const GlyphRecipe& recipe) {
    GlyphCache& cache = CurrentCache();
    const auto [entry, isNew] = cache.glyphs.try_emplace({face.Id(), recipe});
    CachedGlyph& cached = entry->second;
    if (!isNew) return cached.Picture();

    const GlyphBitmap glyph = RasterizeGlyph(face, recipe);
    if (glyph.pixels.empty()) return {};
    const Bitmap bitmap = WithClearRim(glyph);
    cache.pixels += bitmap.pixels.size();
    const Atlas::Place place = Atlas::Shared().Reserve(bitmap.width, bitmap.height);
    Atlas::Fill(place, bitmap);
    cached = {.page = place.isOnPage ? place.region.texture : nullptr,
              .own = place.isOnPage ? nullptr : place.region.texture,
              .uv = place.region.uv,
              .box = {static_cast<float>(glyph.left - 1), static_cast<float>(glyph.top + 1 - bitmap.height),
                      static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)}};
    return {place.region, cached.box};
}

}  // namespace veltrix::engine
