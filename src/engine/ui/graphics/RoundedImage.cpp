/*
 * Cuts an image to a rounded outline when it is drawn, not in its mesh. The quads only have to
 * cover the outline and carry the gradient in their vertex colours; the shadow, the picture and
 * the border then all take their shape from the same outline.
 */
#include "engine/ui/graphics/RoundedImage.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/UiMesh.h"

namespace veltrix::engine {

void RoundedImage::SetGradient(Color top, Color bottom) {
    SetAndRebuild(_top, top);
    SetAndRebuild(_bottom, bottom);
}

void RoundedImage::SetBorder(float width, Color color) {
    SetAndRebuild(_borderWidth, width);
    SetAndRebuild(_borderColor, color);
}

void RoundedImage::AppendQuads(UiMesh& mesh, std::vector<Vertex>& quads) {
    const Rect rect = PictureRect();
    // Without a sprite, one quad covers the shape: softness 4 at a mesh scale of 2 grows it by 4.5
    // on each side.
    if (GetSprite()) {
        Image::AppendQuads(mesh, quads);
    } else {
        // The antialiased edge reaches beyond the rectangle.
        AppendQuad(quads, Insets(-_softness - 1 / MeshScale()).Shrink(rect), {0, 0, 1, 1}, Color::White());
    }
    for (Vertex& vertex : quads) vertex.color = Lerp(_bottom, _top, (vertex.position.y - rect.y) / rect.height);
}

void RoundedImage::DrawMeshes(DrawList& list, Paint paint, bool asMask) {
    const RoundedRect outline = Outline();
    if (outline.rect.IsEmpty()) return;
    const Color fade = paint.tint * Color::White().WithAlpha(Alpha());

    // Shadow, picture and border are drawn in this order, each over the last. A mask takes the
    // picture's shape alone.
    if (!asMask && _shadow.color.a > 0) {
        RoundedRect shadow = outline;
        shadow.rect.x += _shadow.offset.x;
        shadow.rect.y += _shadow.offset.y;
        shadow.softness = _shadow.blur;
        list.AddShape(shadow, {.tint = _shadow.color * fade});
    }
    paint.shape = outline;
    Image::DrawMeshes(list, paint, asMask);
    if (!asMask && _borderWidth > 0) {
        RoundedRect border = outline;
        border.stroke = _borderWidth;
        list.AddShape(border, {.tint = _borderColor * fade});
    }
}

Rect RoundedImage::DrawnBounds() const {
    // The offset's length counts on every side: blur 10 with offset (0, -4) reaches 14 all round.
    const float shadowReach = _shadow.color.a > 0 ? _shadow.blur + glm::length(_shadow.offset) : 0;
    return Insets(-std::max(_softness, shadowReach)).Shrink(GetNode()->LocalRect());
}

RoundedRect RoundedImage::Outline() const {
    return {.rect = PictureRect(),
            .radii = {_radius.topLeft, _radius.topRight, _radius.bottomRight, _radius.bottomLeft},
            .stroke = _stroke,
            .softness = _softness};
}

}  // namespace veltrix::engine
