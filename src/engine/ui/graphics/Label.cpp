/*
 * Shapes text, lays it out in the node's rectangle and turns it into textured quads. The work is
 * cached in stages: `Shaped` depends on the text and the style in effect, the measurements on a
 * wrap width, and `LaidOut` on the rectangle and mirroring. Setters that alter the text or its
 * style drop all stages through `Invalidate`, while a new rectangle costs only a new layout.
 */
#include "engine/ui/graphics/Label.h"

#include "engine/scene/Node.h"
#include "engine/ui/graphics/UiMesh.h"

namespace veltrix::engine {

Label::Label(std::string text) : _text(std::move(text)) {
    SetNeverMirrored(true);
}

void Label::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Invalidate();
}

void Label::SetStyle(const TextStyle& style) {
    if (std::exchange(_style, style) != style) Invalidate();
}

void Label::SetAutoSize(float minSize, float maxSize) {
    TextStyle style = _style;
    style.autoSize = true;
    style.minSize = minSize;
    style.maxSize = maxSize;
    SetStyle(style);
}

void Label::SetShrinkLimit(float fraction) {
    if (std::exchange(_shrinkLimit, fraction) != fraction) Invalidate();
}

float Label::PreferredHeight() const {
    const float width = GetNode()->Width();
    // A node without width has not been sized yet, so the text is measured unwrapped.
    return PreferredSize(width > 0 ? width : ShapedText::kUnbounded).y;
}

Vec2 Label::PreferredSize(float wrapWidth) const {
    // Unbounded and wrapped measurements have separate slots, so asking for the preferred width
    // and then the height does not make one evict the other.
    Measurement& measurement = _measurements[std::isinf(wrapWidth) ? 0 : 1];
    if (measurement.wrapWidth != wrapWidth) measurement = {wrapWidth, Shaped().PreferredSize(wrapWidth)};
    return measurement.size;
}

Vec2 Label::PreferredSize(std::string_view text, float wrapWidth) const {
    // Measures some other text in this label's style, shaping it anew at each call and leaving the
    // caches alone.
    return ShapedText(text, StyleInEffect()).PreferredSize(wrapWidth);
}

const TextLayout& Label::LaidOut() const {
    const bool swapsAlignment = IsUnmirrored() && MirroredAlignment(_style.alignment) != _style.alignment;
    // The flag has to be stored before anything is shaped, because `StyleInEffect` reads it. An
    // alignment that is its own mirror image is no swap and costs no reshaping.
    if (std::exchange(_swapsAlignment, swapsAlignment) != swapsAlignment) {
        _shaped.reset();
        _layout.reset();
    }
    const Rect rect = GetNode()->LocalRect();
    if (_layout && rect == _layoutRect) return *_layout;
    _layoutRect = rect;
    // A side without length is one that nobody has set, and no reason to wrap or shrink.
    const Vec2 size{rect.width > 0 ? rect.width : PreferredWidth(), rect.height > 0 ? rect.height : PreferredHeight()};
    // Spreads the size around the pivot, also where it was made up from the preferred one: with a
    // pivot of 0.5, a width of 80 runs from -40 to 40.
    const Vec2 min = -GetNode()->Pivot() * size;
    _layout = Shaped().LayOut(Rect::FromMinMax(min, min + size));
    return *_layout;
}

LayoutSizes Label::GetLayoutSizes(Axis axis) const {
    // The height is for the node's present width, so it is only right once the width has been
    // settled.
    return {.preferred = axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight()};
}

void Label::OnPopulateMeshes(std::vector<UiMesh>& meshes) {
    for (const TextQuad& quad : BuildTextQuads(LaidOut(), GetColor(), _effects, MeshScale())) {
        // Only the last mesh is compared, which keeps the quads in drawing order: textures A, A,
        // B, A give three meshes, not two.
        if (meshes.empty() || meshes.back().texture != quad.texture) meshes.emplace_back().texture = quad.texture;
        meshes.back().AddRect(quad.rect, quad.color, quad.uv);
    }
}

Rect Label::DrawnBounds() const {
    const TextLayout& layout = LaidOut();
    // Adds up the reach of all effects and allows it on each side, more than is needed but never
    // less. With a font size of 20 and an outline of 2 alone, the bounds grow by 12.
    const float effects = _effects.outlineWidth + _effects.shadowBlur + glm::length(_effects.shadowOffset);
    return Insets(-layout.fontSize / 2 - effects).Shrink(layout.bounds);
}

const ShapedText& Label::Shaped() const {
    if (!_shaped) _shaped.emplace(_text, StyleInEffect());
    return *_shaped;
}

TextStyle Label::StyleInEffect() const {
    TextStyle style = _style;
    if (_swapsAlignment) style.alignment = MirroredAlignment(style.alignment);
    // A shrink limit is carried out as auto-sizing: size 40 with a limit of 0.5 may go from 40
    // down to 20. It has to come before the readable minimum, which looks at `autoSize`. A style
    // that already sizes itself ignores the limit.
    if (!style.autoSize && _shrinkLimit < 1) {
        style.autoSize = true;
        style.minSize = style.size * _shrinkLimit;
        style.maxSize = style.size;
    }
    // A text set small on purpose keeps its size, but none is made smaller than that.
    if (style.autoSize) style.minSize = std::max(style.minSize, std::min(kSmallestReadableSize, style.maxSize));
    return style;
}

void Label::Invalidate() {
    _shaped.reset();
    _layout.reset();
    // Measurements are kept by width alone, so old ones would pass for those of the new text.
    for (Measurement& measurement : _measurements) measurement = {};
    SetVerticesDirty();
    MarkLayoutDirty();
}

}  // namespace veltrix::engine
