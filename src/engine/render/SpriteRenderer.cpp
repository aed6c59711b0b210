/*
 * Places a sprite around its pivot at the local origin and hands it, tinted, to the draw list.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"

namespace veltrix::engine {

Vec2 SpriteRenderer::Size() const {
    return _size.value_or(_sprite ? _sprite->LocalRect().Size() : Vec2(0));
}

Rect SpriteRenderer::LocalBounds() const {
    if (!_sprite) return {};
    const Vec2 size = Size();
    // A pivot of 0.25 and a size of 4 span -1 to 3.
    return Rect::FromMinMax(-_sprite->Pivot() * size, (1.0f - _sprite->Pivot()) * size);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!_sprite) return;
    Paint paint = MakePaint();
    paint.tint = _color;
    list.AddSprite(*_sprite, LocalBounds(), std::move(paint),
                   {.sliced = _size.has_value(), .unitsPerPixel = 1 / _sprite->PixelsPerUnit()});
}

}  // namespace veltrix::engine
