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

struct GlyphCache {
    std::unordered_map<GlyphKey, AtlasGlyph, GlyphKeyHash> glyphs;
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
    // Held here, the glyphs of a page that the atlas gave up would keep it.
    if (std::exchange(cache.givenUp, atlas.GivenUp()) != atlas.GivenUp()) {
        std::erase_if(cache.glyphs, [&](const auto& entry) {
            const AtlasGlyph& glyph = entry.second;
            if (!glyph.region.texture || !atlas.GaveUp(glyph.region.texture.get())) return false;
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

const AtlasGlyph& FindAtlasGlyph(const FontFace& face, const GlyphRecipe& recipe) {
    GlyphCache& cache = CurrentCache();
    const auto [entry, isNew] = cache.glyphs.try_emplace({face.Id(), recipe});
    if (!isNew) return entry->second;

    const GlyphBitmap glyph = RasterizeGlyph(face, recipe);
    if (glyph.pixels.empty()) return entry->second;
    const Bitmap bitmap = WithClearRim(glyph);
    cache.pixels += bitmap.pixels.size();
    entry->second = {Atlas::Shared().Add(bitmap),
                     {static_cast<float>(glyph.left - 1), static_cast<float>(glyph.top + 1 - bitmap.height),
                      static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)}};
    return entry->second;
}

}  // namespace veltrix::engine
