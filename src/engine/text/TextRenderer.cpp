/*
 * Draws text from two caches, the layout and the quads made from it. A new text or style drops the
 * layout, while a new colour or effect only marks the quads stale by setting their scale to 0.
 * Layout shapes again when the layout is gone or the node's rectangle has changed, and Draw then
 * rebuilds the quads if needed.
 */
#include "engine/text/TextRenderer.h"

#include <cmath>

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace veltrix::engine {
namespace {

/// A camera zooms through every scale, so glyphs are rasterised only at this many for each doubling.
constexpr float kScalesPerDoubling = 3;

}  // namespace

TextRenderer::TextRenderer(std::string text, TextStyle style) : _text(std::move(text)), _style(std::move(style)) {}

void TextRenderer::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _layout.reset();
}

void TextRenderer::SetStyle(TextStyle style) {
    _style = std::move(style);
    _layout.reset();
}

void TextRenderer::SetColor(Color color) {
    _color = color;
    _quadScale = 0;
}

void TextRenderer::SetEffects(const TextEffects& effects) {
    _effects = effects;
    _quadScale = 0;
}

const TextLayout& TextRenderer::Layout() const {
    const Rect box = GetNode()->LocalRect();
    if (_layout && box == _box) return *_layout;

    TextStyle style = _style;
    if (box.IsEmpty()) {
        style.wrap = false;
        style.autoSize = false;
        style.overflow = TextOverflow::Overflow;
    }
    _box = box;
    // The quads came from the layout being replaced.
    _quadScale = 0;
    return _layout.emplace(ShapedText(_text, style).LayOut(box));
}

void TextRenderer::OnDisable() {
    // Every quad has a glyph's texture, which a glyph cache or the atlas keeps while it is current.
    _hiddenTextures.clear();
    for (TextQuad& quad : _quads) _hiddenTextures.emplace_back(std::exchange(quad.texture, nullptr));
}

void TextRenderer::Draw(DrawList& list) {
    // Entries match quads by index, since only Draw replaces the quads and it empties this list
    // first. A texture that has expired forces a rebuild.
    for (size_t index = 0; index < _hiddenTextures.size(); ++index) {
        _quads[index].texture = _hiddenTextures[index].lock();
        if (!_quads[index].texture) _quadScale = 0;
    }
    _hiddenTextures.clear();
    const TextLayout& layout = Layout();
    // Rounds up to the next third of a doubling: 5 pixels per unit has a log2 of about 2.32, which
    // goes to 7/3 and gives about 5.04. Zooming within one such step reuses the quads.
    const float scale = std::exp2(std::ceil(std::log2(list.PixelsPerUnit()) * kScalesPerDoubling) / kScalesPerDoubling);
    Atlas& atlas = Atlas::Shared();
    const bool isOnGivenUpPage = atlas.GaveUpAnySince(_givenUp, _quads, &TextQuad::texture);
    if (scale != _quadScale || _atlasGeneration != atlas.Generation() || isOnGivenUpPage) {
        _quads = BuildTextQuads(layout, _color, _effects, scale);
        _quadScale = scale;
        _atlasGeneration = atlas.Generation();
    }
    Paint paint = MakePaint();
    for (const TextQuad& quad : _quads) {
        paint.texture = quad.texture;
        paint.tint = quad.color;
        list.AddRect(quad.rect, paint, quad.uv);
    }
}

}  // namespace veltrix::engine
