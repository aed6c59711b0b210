/*
 * Turns a layout into textured quads by running over its glyphs once per layer: shadow, outline,
 * then letters. Sprites resolve their own texture, while other glyphs ask the atlas for a picture
 * matching their size, outline, blur and shift in pixels. Positions are rounded on the pixel grid
 * and divided back into the text's units, so the quads suit only the scale they were built for.
 */
#include "engine/text/TextMesh.h"

#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"

namespace veltrix::engine {
namespace {

/// Larger glyphs are drawn from a picture of this many pixels to the em.
constexpr float kMaxGlyphPixels = 400;
constexpr float kMaxEffectPixels = 48;
/// Above this size, half a pixel of error in the spacing cannot be seen.
constexpr float kMaxShiftedPixels = 28;

/// One pass over the glyphs.
struct Layer {
    Vec2 offset{0, 0};
    float outline = 0;
    float blur = 0;
    /// Set for shadows and outlines, which ignore colour tags.
    std::optional<Color> color;
};

// Rounding to whole steps lets nearly equal lengths end in the same recipe. Negative lengths
// become 0.
uint16_t ToSteps(float pixels, float limit) {
    return static_cast<uint16_t>(RoundToInt(Clamp(pixels, 0, limit) * GlyphRecipe::kStepsPerPixel));
}

// Alphas multiply: text at 0.5, a tag at 0.5 and a shadow at 0.8 give 0.2. Glyphs with colours of
// their own are tinted white, which leaves those colours as they are.
Color ColorOf(const GlyphLook& look, const Layer& layer, Color text) {
    const float alpha = text.a * look.alpha;
    if (layer.color) return layer.color->WithAlpha(layer.color->a * alpha);
    const bool hasOwnColors = look.sprite || look.face->IsColor();
    return (hasOwnColors ? Color::White() : look.color.value_or(text)).WithAlpha(alpha);
}

void AddSprite(std::vector<TextQuad>& quads, const PlacedGlyph& glyph, Color color, float pixelsPerUnit) {
    Sprite& sprite = *glyph.look.sprite;
    // The sprite is asked for by scale: size 20 at 2 pixels per unit is 40 pixels, so a sprite 80
    // high resolves at 0.5.
    TextureRegion region = sprite.Resolve(glyph.look.size * pixelsPerUnit / sprite.Size().y);
    const Vec2 corner = glm::round(glyph.origin * pixelsPerUnit) / pixelsPerUnit;
    quads.push_back(
        {{corner.x, corner.y, glyph.advance, glyph.look.size}, region.uv, color, std::move(region.texture)});
}

void AddGlyph(std::vector<TextQuad>& quads, const PlacedGlyph& glyph, const Layer& layer, Color color,
              float pixelsPerUnit) {
    const GlyphLook& look = glyph.look;
    // Size 100 at 8 pixels per unit would take 800 pixels, so the scale drops to 4. Dividing by
    // the same scale below keeps the quad's size in units. The size must be above zero, which the
    // caller checks.
    const float scale = std::min(pixelsPerUnit, kMaxGlyphPixels / look.size);
    const bool isPicture = look.face->IsColor();
    const bool isShifted = look.size * scale <= kMaxShiftedPixels && !isPicture && layer.blur == 0;
    const float steps = isShifted ? GlyphRecipe::kStepsPerPixel : 1;

    // Small sharp letters keep a fraction of a pixel in x: with 4 steps, a pen at 10.3 goes to
    // 10.25, which is pixel 10 and a shift of one step. Otherwise the pen lands on a whole pixel
    // and the shift is 0.
    const float penX = std::round((glyph.origin.x + layer.offset.x) * scale * steps) / steps;
    // Baseline and offset are rounded apart, so a shadow stays the same whole number of pixels
    // from its letter wherever the line lies.
    const Vec2 pixel(std::floor(penX), std::round(glyph.origin.y * scale) + std::round(layer.offset.y * scale));
    const AtlasGlyph picture = FindAtlasGlyph(*look.face, {.glyph = look.glyph,
                                                           .size = ToSteps(look.size * scale, kMaxGlyphPixels),
                                                           .outline = ToSteps(layer.outline * scale, kMaxEffectPixels),
                                                           .blur = ToSteps(layer.blur * scale, kMaxEffectPixels),
                                                           .shift = static_cast<uint8_t>(ToSteps(penX - pixel.x, 1)),
                                                           .embolden = look.embolden,
                                                           .slant = look.slant});
    if (!picture.region.texture) return;
    const Rect rect = Rect::FromMinMax((pixel + picture.box.Min()) / scale, (pixel + picture.box.Max()) / scale);
    quads.push_back({rect, picture.region.uv, color, picture.region.texture});
}

}  // namespace

std::vector<TextQuad> BuildTextQuads(const TextLayout& layout, Color color, const TextEffects& effects,
                                     float pixelsPerUnit) {
    // Written as a negation so that NaN is turned away too.
    if (!(pixelsPerUnit > 0)) return {};
    std::vector<Layer> layers;
    if (effects.shadowColor.a > 0) {
        // The shadow takes the outline's width, so it is cast by the outlined letter.
        layers.push_back({effects.shadowOffset, effects.outlineWidth, effects.shadowBlur, effects.shadowColor});
    }
    if (effects.outlineWidth > 0)
        layers.push_back({{0, 0}, effects.outlineWidth, effects.softness, effects.outlineColor});
    layers.push_back({.blur = effects.softness});

    std::vector<TextQuad> quads;
    quads.reserve(layout.glyphs.size() * layers.size());
    // Layers are the outer loop, so no glyph's shadow or outline covers a neighbour's letter.
    for (const Layer& layer : layers) {
        for (const PlacedGlyph& glyph : layout.glyphs) {
            const GlyphLook& look = glyph.look;
            const bool isPicture = look.sprite || look.face->IsColor();
            if (look.size <= 0 || (isPicture && layer.color)) continue;
            if (look.sprite) {
                AddSprite(quads, glyph, ColorOf(look, layer, color), pixelsPerUnit);
            } else {
                AddGlyph(quads, glyph, layer, ColorOf(look, layer, color), pixelsPerUnit);
            }
        }
    }
    return quads;
}

}  // namespace veltrix::engine
