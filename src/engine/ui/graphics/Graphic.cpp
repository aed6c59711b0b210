/*
 * Builds a graphic's triangles when something they depend on has changed, and draws them under the
 * node's transform. `Draw` settles the scale to rasterise for, then `DrawMeshes` asks `Meshes`,
 * which runs `OnPopulateMeshes` and the mesh effects only when the dirty flag is set. The vertices
 * carry the colour, but the tint goes in with the paint, so a cross-fade rebuilds nothing. Hiding
 * ends a fade and loosens the hold on textures, which the next call of `Meshes` takes back.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/MeshEffect.h"

namespace veltrix::engine {
namespace {

/// While a graphic grows or shrinks, its glyphs and sprites are reused within these magnifications.
constexpr float kMinMagnification = 0.5f;
// A mesh built for scale 2 thus serves from 1 to 2.5 while the scale is moving.
constexpr float kMaxMagnification = 1.25f;

// The tolerance is relative, so that rounding noise in a transform does not count as growth: at
// scale 2, differences up to 0.0002 pass.
bool SameScale(float a, float b) {
    return std::abs(a - b) <= a * 1e-4f;
}

}  // namespace

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

void Graphic::SetColor(Color color) {
    SetAndRebuild(_color, color);
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Two fades at once would both write `_tint`.
    _tintFade.Stop();
    // Stored even when a fade follows, because `FadeTint` reads it at each step and `OnDisable`
    // jumps to it.
    _tintTarget = useAlpha ? target : target.WithAlpha(_tint.a);
    if (duration <= 0 || !IsActiveAndEnabled() || _tint == _tintTarget) {
        _tint = _tintTarget;
        return;
    }
    _tintFade = StartRoutine(FadeTint(duration, ignoreTimeScale));
}

Routine Graphic::FadeTint(float duration, bool ignoreTimeScale) {
    const Color from = _tint;
    const auto step = [ignoreTimeScale] { return ignoreTimeScale ? Time::RealDelta() : Time::Delta(); };
    // The fraction stays below 1 inside the loop, and the exact target is set after it. With a
    // duration of 0.1 and steps of 0.04 the fractions are 0.4 and 0.8.
    for (float elapsed = step(); elapsed < duration; elapsed += step()) {
        _tint = Lerp(from, _tintTarget, elapsed / duration);
        co_await NextFrame();
    }
    _tint = _tintTarget;
}

void Graphic::OnDisable() {
    LayoutComponent::OnDisable();
    _tintFade.Stop();
    // A fade cut short would otherwise leave a half-way tint for when the graphic is shown again.
    _tint = _tintTarget;
    // Hidden, as a screen under another is for as long as that one is up, it holds its textures weakly, so that an
    // atlas page given up meanwhile can go.
    for (size_t index = 0; index < _meshes.size(); ++index) {
        if (_meshes[index].texture) _hiddenTextures.emplace_back(index, std::exchange(_meshes[index].texture, nullptr));
    }
}

void Graphic::TakeBackTextures() {
    // The indices refer to `_meshes` as it was when hidden, so this has to run before the list is
    // rebuilt. Emptying the list first makes further calls do nothing.
    for (auto& [index, texture] : std::exchange(_hiddenTextures, {})) {
        _meshes[index].texture = texture.lock();
        if (!_meshes[index].texture) SetVerticesDirty();
    }
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    SetAndRebuild(_material, material);
}

bool Graphic::IsHit(Vec2 localPoint) const {
    const Rect area = _raycastPadding.Shrink(GetNode()->LocalRect());
    // The padding applies first, then each axis grows on its own: an area of 20 by 60 with a
    // minimum of 44 becomes 44 by 60.
    return Rect::FromCenter(area.Center(), glm::max(area.Size(), _minHitSize)).Contains(localPoint);
}

void Graphic::SetNeverMirrored(bool never) {
    SetAndRebuild(_neverMirrored, never);
}

bool Graphic::IsUnmirrored() const {
    // The determinant is negative when an odd number of axes is flipped. A half turn, which
    // negates both, does not count as mirrored.
    return _neverMirrored && GetNode()->LocalToWorld().Determinant() < 0;
}

Canvas* Graphic::GetCanvas() const {
    return GetNode()->GetComponentInParent<Canvas>();
}

const std::vector<UiMesh>& Graphic::Meshes() {
    // Comes before the atlas check, which looks at the textures in `_meshes`.
    TakeBackTextures();
    SetAndRebuild(_meshRect, GetNode()->LocalRect());
    SetAndRebuild(_meshUnmirrored, IsUnmirrored());
    Atlas& atlas = Atlas::Shared();
    SetAndRebuild(_atlasGeneration, atlas.Generation());
    if (atlas.GaveUpAnySince(_atlasGivenUp, _meshes, &UiMesh::texture)) SetVerticesDirty();
    // The flag is cleared before building, so a graphic that dirties itself while populating is
    // built again at the next call.
    if (!std::exchange(_verticesDirty, false)) return _meshes;

    _meshes.clear();
    OnPopulateMeshes(_meshes);
    // Effects run in the order in which the node lists them, each on the result of the one before.
    for (MeshEffect* effect : GetNode()->GetComponents<MeshEffect>()) {
        if (!effect->IsEnabled()) continue;
        for (UiMesh& mesh : _meshes) effect->ModifyMesh(mesh);
    }
    return _meshes;
}

void Graphic::Draw(DrawList& list, bool asMask) {
    const Rect rect = GetNode()->LocalRect();
    Affine transform = GetNode()->LocalToWorld();
    // Flattened to a line or a point, it covers nothing. Leaving here also keeps such a scale out
    // of `FollowScale`.
    if (transform.Determinant() == 0) return;
    // Sends x to twice the centre minus x: in a rectangle from 0 to 10, 2 goes to 8. The two flips
    // cancel, and the rectangle stays where it was.
    if (IsUnmirrored()) transform = transform * Affine{{-1, 0}, {0, 1}, {2 * rect.Center().x, 0}};

    list.SetTransform(transform);
    if (!list.IsVisible(DrawnBounds())) return;
    // Has to precede `DrawMeshes`: a new scale sets the dirty flag, and the meshes are then
    // rebuilt within this same draw.
    const bool isSteady = FollowScale(list.PixelsPerUnit());
    const bool isUpright = std::abs(transform.xAxis.y) < 1e-5f && std::abs(transform.yAxis.x) < 1e-5f;
    // Snapping something that turns or grows would make it tremble.
    if (isSteady && isUpright) list.SetTransform(transform * PixelSnap(list, rect));
    DrawMeshes(list, {.material = asMask ? nullptr : _material.get(), .tint = asMask ? Color::White() : _tint}, asMask);
}

void Graphic::OnPopulateMesh(UiMesh& mesh) {
    mesh.AddRect(GetNode()->LocalRect(), _color);
}

void Graphic::OnPopulateMeshes(std::vector<UiMesh>& meshes) {
    OnPopulateMesh(meshes.emplace_back());
}

void Graphic::DrawMeshes(DrawList& list, Paint paint, bool) {
    for (const UiMesh& mesh : Meshes()) {
        if (mesh.indices.empty()) continue;
        paint.texture = mesh.texture;
        list.AddTriangles(mesh.vertices, mesh.indices, paint);
    }
}

Rect Graphic::DrawnBounds() const {
    return GetNode()->LocalRect();
}

float Graphic::MeshScale() const {
    // Nothing has been drawn yet while `_meshScale` is 0.
    return _meshScale > 0 ? _meshScale : Screen::Scale();
}

// Rasterising at every size that an animation passes through would flood the atlas, so the exact size waits until
// the scale has stood still for a frame. Gives whether it has.
bool Graphic::FollowScale(float pixelsPerUnit) {
    const int64_t frame = Time::FrameCount();
    // Only a change since this frame or the last counts as motion. A graphic that returns after a
    // longer gap, or is drawn for the first time, gets its exact size at once.
    if (frame - _drawnFrame <= 1 && !SameScale(pixelsPerUnit, _drawnScale)) _scaledFrame = frame;
    const bool isSteady = _scaledFrame != frame;
    _drawnFrame = frame;
    _drawnScale = pixelsPerUnit;

    float scale = pixelsPerUnit;
    if (!isSteady) {
        const float magnification = pixelsPerUnit / MeshScale();
        if (magnification >= kMinMagnification && magnification <= kMaxMagnification) return false;
        // Rounds up to a power of two times the screen's scale, and to no less than half of it.
        // With a screen scale of 2, a graphic passing 3 is built for 4, which then lasts from 2 to
        // 5.
        const float doublings = std::ceil(std::log2(pixelsPerUnit / Screen::Scale()));
        scale = Screen::Scale() * std::exp2(std::max(doublings, -1.0f));
    }
    if (!SameScale(scale, _meshScale)) {
        _meshScale = scale;
        _verticesDirty = true;
    }
    return isSteady;
}

Affine Graphic::PixelSnap(const DrawList& list, const Rect& rect) const {
    // Moves the whole graphic by one offset and keeps its proportions. An empty rectangle must
    // leave here, since its size is a divisor below.
    if (!SnapsEdges() || rect.IsEmpty()) return {.origin = list.SnapToPixel({0, 0})};
    const Vec2 min = list.SnapToPixel(rect.Min());
    // A square keeps its shape, so that circles stay round; a hairline keeps at least one pixel.
    Vec2 size = rect.width == rect.height ? rect.Size() : list.SnapToPixel(rect.Max()) - min;
    size = glm::max(size, glm::min(rect.Size(), 1 / list.PixelsPerUnit()));
    const Vec2 stretch = size / rect.Size();
    // The origin makes up for what the stretch does to the corner, so that `rect.Min()` lands
    // exactly on `min`. If edges at 10.4 and 20.6 snap to 10 and 21, the stretch is 11 / 10.2.
    return {{stretch.x, 0}, {0, stretch.y}, min - rect.Min() * stretch};
}

}  // namespace veltrix::engine
