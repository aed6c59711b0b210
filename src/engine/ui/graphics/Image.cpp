/*
 * Turns a sprite, or a plain rectangle, into coloured quads and cuts them to the fill.
 * `OnPopulateMesh` takes white quads from `AppendQuads`, colours them and hands them to
 * `AddFilledQuads`, with `PictureRect` as the common frame. The sprite's native size also feeds
 * the layout, so setters that can change it mark the layout dirty besides the mesh.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/render/SpriteGeometry.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/UiMesh.h"

namespace veltrix::engine {
namespace {

constexpr float kReferencePixelsPerUnit = 100;
// Keeps the divisor in `AppendQuads` above zero.
constexpr float kMinPixelsPerUnitMultiplier = 0.01f;

}  // namespace

void Image::SetSprite(SpritePtr sprite) {
    if (sprite == _sprite) return;
    // Taken before the sprite is replaced, so that swapping sprites of equal size rebuilds the
    // mesh but spares the layout.
    const Vec2 sizeBefore = NativeSize();
    _sprite = std::move(sprite);
    SetVerticesDirty();
    if (NativeSize() != sizeBefore) MarkLayoutDirty();
}

bool Image::IsSliced() const {
    return _sliced && _sprite && !_sprite->Border().IsEmpty();
}

void Image::SetSliced(bool sliced) {
    // The layout is concerned too: a sliced sprite reports no preferred size.
    SetAndMarkDirty(_sliced, sliced);
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    SetAndRebuild(_pixelsPerUnitMultiplier, std::max(multiplier, kMinPixelsPerUnitMultiplier));
}

void Image::SetFillAmount(float amount) {
    ImageFill fill = _fill;
    fill.amount = Clamp01(amount);
    // Without a method the amount would have no effect, as `AddFilledQuads` then adds the quads
    // whole.
    if (fill.method == FillMethod::None) fill.method = FillMethod::Horizontal;
    SetFill(fill);
}

Vec2 Image::NativeSize() const {
    return _sprite ? _sprite->Size() * UnitsPerSpritePixel() : Vec2(0);
}

void Image::SetNativeSize() {
    if (!_sprite) return;
    const Vec2 position = GetNode()->LocalPosition();
    const Vec2 anchor = (GetNode()->AnchorMin() + GetNode()->AnchorMax()) / 2.0f;
    // With both anchors at one point, the size delta alone gives the size. Anchors of 0 and 1 meet
    // at 0.5.
    GetNode()->SetAnchors(anchor, anchor);
    GetNode()->SetSizeDelta(NativeSize());
    // New anchors and a new size can shift the node, so the position read at the start is put
    // back.
    GetNode()->SetLocalPosition(position);
}

LayoutSizes Image::GetLayoutSizes(Axis axis) const {
    // A sliced sprite is a background, content with any size.
    if (!_sprite || IsSliced()) return {};
    return {.preferred = Along(NativeSize(), axis)};
}

void Image::OnPopulateMesh(UiMesh& mesh) {
    if (GetNode()->LocalRect().IsEmpty() || (!_sprite && _hiddenWithoutSprite)) return;
    std::vector<Vertex> quads;
    AppendQuads(mesh, quads);
    // Done before the cut, so that corners made by the cut are mixed from finished colours.
    for (Vertex& vertex : quads) vertex.color = vertex.color * Color32(GetColor());
    // The fill is measured across the picture, not the node: half of a picture with empty margins
    // is half of what shows.
    AddFilledQuads(mesh, quads, PictureRect(), _fill);
}

Rect Image::PictureRect() const {
    const Rect rect = GetNode()->LocalRect();
    if (!_preserveAspect || !_sprite || IsSliced()) return rect;
    const Vec2 scales = rect.Size() / _sprite->Size();
    // The smaller scale lets both sides fit: a sprite of 100 by 50 in 200 by 200 has scales 2 and
    // 4, and is shown at 200 by 100.
    return Rect::FromCenter(rect.Center(), _sprite->Size() * std::min(scales.x, scales.y));
}

void Image::AppendQuads(UiMesh& mesh, std::vector<Vertex>& quads) {
    if (!_sprite) return AppendQuad(quads, PictureRect(), {0, 0, 1, 1}, Color::White());
    const SpriteLayout layout{.sliced = IsSliced(),
                              .fillCenter = _fillCenter,
                              .unitsPerPixel = UnitsPerSpritePixel() / _pixelsPerUnitMultiplier};
    // A material's shader expects the sprite to fill its texture.
    mesh.texture = AppendSprite(quads, *_sprite, PictureRect(), layout, MeshScale(), GetMaterial() != nullptr);
}

float Image::UnitsPerSpritePixel() const {
    // Needs a sprite, which the callers check first. One with 50 pixels per unit gives 2 canvas
    // units per pixel.
    return kReferencePixelsPerUnit / _sprite->PixelsPerUnit();
}

}  // namespace veltrix::engine
