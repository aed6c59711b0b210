/*
 * Turns rectangles, sprites, shapes, triangles and meshes into a Recording of commands, vertices
 * and indices. SetView comes first and SetTransform after it, because the second builds on the
 * first. Triangle geometry then passes through AppendVertices, which tints and culls it, moves it
 * into pixels and asks BatchFor for a command to join; a mesh gets its own command and keeps its
 * vertices. Clip, mask depth and output are copied into a command when it starts, so a change to
 * them ends the batch.
 */
#include "engine/render/DrawList.h"

#include <limits>

#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace veltrix::engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Bounds what PixelAt converts, since casting a float beyond the range of int is undefined. The
// infinite extents of an empty mask pass through there too.
constexpr float kFarPixel = 1e6f;

// The paint's own texture wins, and the material's serves only when the paint has none.
const TexturePtr& TextureOf(const Paint& paint) {
    return paint.texture || !paint.material ? paint.texture : paint.material->MainTexture();
}

// A material whose shader has an empty source counts as having none, so its triangles can still
// share a batch.
bool HasOwnShader(const Paint& paint) {
    return paint.material && !paint.material->GetShader()->source.empty();
}

bool IsAdditive(const Paint& paint) {
    return paint.additive || (paint.material && paint.material->GetShader()->blend == BlendMode::Additive);
}

/// The slot that holds the texture, taking a free one if need be; -1 when all are taken.
int TakeSlot(DrawCommand& command, const TexturePtr& texture) {
    for (int slot = 0; slot < command.textureCount; ++slot) {
        if (command.textures[slot] == texture) return slot;
    }
    if (command.textureCount == DrawCommand::kMaxTextures) return -1;
    command.textures[command.textureCount] = texture;
    return command.textureCount++;
}

// A shape takes precedence over a distance field. Radii are held to half the shorter side, so a
// rectangle of 100 by 20 with a radius of 30 gets 10.
PackedVertex::Style StyleOf(const Paint& paint) {
    PackedVertex::Style style{.textureSlot = PackedVertex::kNoTexture, .kind = PackedVertex::Plain};
    if (paint.shape) {
        const RoundedRect& shape = *paint.shape;
        style.kind = PackedVertex::Shape;
        style.parameters[0] = std::abs(shape.rect.width) / 2;
        style.parameters[1] = std::abs(shape.rect.height) / 2;
        style.parameters[2] = shape.stroke;
        style.parameters[3] = shape.softness;
        const float maxRadius = std::min(style.parameters[0], style.parameters[1]);
        for (int corner = 0; corner < 4; ++corner) style.radii[corner] = Clamp(shape.radii[corner], 0, maxRadius);
    } else if (paint.distanceField) {
        style.kind = PackedVertex::Distance;
        style.parameters[2] = paint.distanceField->edge;
        style.parameters[3] = paint.distanceField->softness;
    }
    return style;
}

int PixelAt(float coordinate) {
    return FloorToInt(Clamp(coordinate, -kFarPixel, kFarPixel));
}

}  // namespace

DrawList::DrawList(Recording& recording, int width, int height, float time)
    : _recording(recording), _time(time), _clips{{0, 0, width, height}} {
    _recording.Clear();
}

void DrawList::SetView(const Affine& worldToPixel) {
    _worldToPixel = worldToPixel;
    // Discards the transform set before, so local and world coincide until the next SetTransform.
    _localToPixel = worldToPixel;
}

void DrawList::SetTransform(const Affine& localToWorld) {
    _localToPixel = _worldToPixel * localToWorld;
}

float DrawList::PixelsPerUnit() const {
    const Vec2 x = _localToPixel.xAxis;
    const Vec2 y = _localToPixel.yAxis;
    // Compares squared lengths and takes one root at the end. Axes scaled by 3 and 2 give 3.
    return std::sqrt(std::max(x.x * x.x + x.y * x.y, y.x * y.x + y.y * y.y));
}

Vec2 DrawList::SnapToPixel(Vec2 local) const {
    // A flattened transform has no inverse to bring the shift back through, so the point stays
    // where it is.
    if (_localToPixel.Determinant() == 0) return local;
    const Vec2 pixel = _localToPixel.Point(local);
    // A point at pixel 10.4 shifts by -0.4, one at 10.5 by +0.5.
    const Vec2 shift(std::floor(pixel.x + 0.5f) - pixel.x, std::floor(pixel.y + 0.5f) - pixel.y);
    return local + _localToPixel.Inverse().Vector(shift);
}

bool DrawList::IsVisible(const Rect& local) const {
    return Touches(PixelExtent(local));
}

Rect DrawList::Cover(const RoundedRect& shape) const {
    const float shorterAxis = std::min(glm::length(_localToPixel.xAxis), glm::length(_localToPixel.yAxis));
    // Adds one pixel for the antialiased edge, in local units: 0.25 at 4 pixels a unit. The
    // shorter axis gives the larger margin, which is then enough for both; an axis near zero adds
    // nothing instead of dividing by it.
    const float margin = std::max(shape.softness, 0.0f) + (shorterAxis > 1e-6f ? 1 / shorterAxis : 0);
    return Rect::FromCenter(shape.rect.Center(), glm::abs(shape.rect.Size()) + 2 * margin);
}

void DrawList::AddTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices, const Paint& paint) {
    // Leaves out an incomplete last triangle: of 8 indices, 6 are used.
    indices = indices.first(indices.size() / 3 * 3);
    if (indices.empty()) return;
    // Checked before anything is recorded, so the exception leaves the recording as it was.
    if (std::ranges::max(indices) >= vertices.size()) throw std::out_of_range("A triangle names a missing vertex");

    // Must be read before AppendVertices grows the array, because the caller's indices count from
    // 0.
    const auto base = static_cast<uint32_t>(_recording.vertices.size());
    if (!AppendVertices(vertices, paint, static_cast<uint32_t>(indices.size()))) return;
    for (const uint32_t index : indices) _recording.indices.push_back(base + index);
}

void DrawList::AddQuads(std::span<const Vertex> vertices, const Paint& paint) {
    const size_t quadCount = vertices.size() / 4;
    auto base = static_cast<uint32_t>(_recording.vertices.size());
    if (!AppendVertices(vertices.first(quadCount * 4), paint, static_cast<uint32_t>(quadCount * 6))) return;

    const size_t first = _recording.indices.size();
    _recording.indices.resize(first + quadCount * 6);
    uint32_t* index = _recording.indices.data() + first;
    for (size_t quad = 0; quad < quadCount; ++quad, base += 4) {
        // Two triangles share the diagonal from corner 0 to corner 2. The second quad of a call
        // gets base + 4, 5, 6, 6, 7, 4.
        for (const uint32_t corner : {0, 1, 2, 2, 3, 0}) *index++ = base + corner;
    }
}

void DrawList::AddRect(const Rect& rect, const Paint& paint, const Rect& uv) {
    // A scratch buffer, kept as a member so that its storage is reused from call to call.
    _quads.clear();
    AppendQuad(_quads, rect, uv, {});
    AddQuads(_quads, paint);
}

void DrawList::AddShape(const RoundedRect& shape, Paint paint) {
    const Rect& rect = shape.rect;
    if (rect.IsEmpty()) return;
    // Plain rectangles often abut, and two faded edges would show a seam.
    if (shape.radii == Vec4(0) && shape.stroke <= 0 && shape.softness <= 0) return AddRect(rect, paint);

    // The cover is larger than the shape, so its UVs go past 0 and 1: a width of 100 with a margin
    // of 1 runs from -0.01 to 1.01.
    const Rect cover = Cover(shape);
    paint.shape = shape;
    AddRect(cover, paint,
            Rect::FromMinMax((cover.Min() - rect.Min()) / rect.Size(), (cover.Max() - rect.Min()) / rect.Size()));
}

void DrawList::AddSprite(Sprite& sprite, const Rect& rect, Paint paint, const SpriteLayout& layout) {
    // Checked first, so that sprites nobody sees are not painted.
    if (!IsVisible(rect) || TintOf(paint).a <= 0) return;
    _quads.clear();
    // AppendSprite names the texture its quads refer to, so the paint must take it before they are
    // added.
    paint.texture = AppendSprite(_quads, sprite, rect, layout, PixelsPerUnit(), HasOwnShader(paint));
    AddQuads(_quads, paint);
}

void DrawList::AddMesh(const MeshPtr& mesh, const Paint& paint) {
    if (!mesh || !mesh->IsDrawable()) return;
    const Color tint = TintOf(paint);
    const Extent extent = PixelExtent(mesh->GetBounds());
    if (tint.a <= 0 || !Touches(extent)) return;
    // A mesh bypasses AppendVertices, so it has to widen the mask's box here or EndMask would cut
    // it off.
    GrowMask(extent);

    DrawCommand& command = StartCommand(DrawCommand::Kind::Mesh);
    command.mesh = mesh;
    command.meshToPixel = _localToPixel;
    command.isMeshAdditive = IsAdditive(paint) && !IsMasking();
    command.color = tint;
    if (const TexturePtr& texture = TextureOf(paint)) TakeSlot(command, texture);
    BindShader(command, paint);
}

// Transform and opacity are put back afterwards, so the canvas can go on with its own. Clips and
// masks are not, so a renderer has to pop what it pushes.
void DrawList::AddRenderer(Renderer& renderer) {
    if (!renderer.IsActiveAndEnabled() || !renderer.IsDrawnByHost()) return;
    const Affine transform = _localToPixel;
    const float opacity = _opacity;
    SetTransform(renderer.GetNode()->LocalToWorld());
    renderer.Draw(*this);
    _localToPixel = transform;
    _opacity = opacity;
}

void DrawList::Clear(Color color) {
    auto& commands = _recording.commands;
    // A clear straight after another makes the earlier one pointless, so it replaces it.
    if (!commands.empty() && commands.back().kind == DrawCommand::Kind::Clear) commands.pop_back();
    StartCommand(DrawCommand::Kind::Clear).color = color;
}

void DrawList::PushClip(const Rect& local) {
    const auto [min, max] = PixelExtent(local);
    // Each edge goes to the nearest pixel boundary: 10.4 becomes 10 and 10.5 becomes 11.
    const PixelBox box{PixelAt(min.x + 0.5f), PixelAt(min.y + 0.5f), PixelAt(max.x + 0.5f), PixelAt(max.y + 0.5f)};
    _clips.push_back(box.Intersection(_clips.back()));
}

void DrawList::PopClip() {
    if (_clips.size() > 1) _clips.pop_back();
}

void DrawList::BeginMask(bool inverted) {
    _output = inverted ? DrawCommand::Output::InvertedMask : DrawCommand::Output::Mask;
    // Starts inside out, so that the first extent GrowMask merges in replaces it entirely.
    _maskExtent = {Vec2(kInfinity), Vec2(-kInfinity)};
    // Kept as an index, since a reference would dangle once the command array grows.
    _maskClearCommand = _recording.commands.size();
    StartCommand(DrawCommand::Kind::ClearMask);
}

void DrawList::EndMask() {
    if (!IsMasking()) return;
    PixelBox clip = _clips.back();
    if (_output == DrawCommand::Output::Mask) {
        // Nothing shows outside the shape, so only its box has to be cleared and drawn.
        const auto [min, max] = _maskExtent;
        // Pixels touched in part must be included: an extent from 10.3 to 20.6 gives 10 to 21,
        // with the end exclusive. If nothing was drawn, the box runs from 1000000 down to -999999,
        // so no pixel lies inside it.
        clip = clip.Intersection({PixelAt(min.x), PixelAt(min.y), PixelAt(max.x) + 1, PixelAt(max.y) + 1});
        _recording.commands[_maskClearCommand].clip = clip;
    }
    // Pushed for an inverted mask as well, though unchanged, because PopMask takes one clip off
    // either way.
    _clips.push_back(clip);
    _output = DrawCommand::Output::Picture;
    ++_maskDepth;
}

void DrawList::PopMask() {
    if (_maskDepth == 0) return;
    --_maskDepth;
    PopClip();
}

// Leaves the view and transform alone and keeps the clip of the whole target.
void DrawList::ResetState() {
    _opacity = 1;
    _clips.resize(1);
    _maskDepth = 0;
    _output = DrawCommand::Output::Picture;
}

// Returns false with nothing recorded when there is nothing to see. After true, the caller must
// append exactly indexCount indices, because the command already counts them.
bool DrawList::AppendVertices(std::span<const Vertex> vertices, const Paint& paint, uint32_t indexCount) {
    const Color32 tint = TintOf(paint);
    // Tests the rounded byte, so an alpha of 0.001, too faint for one step, is dropped as well.
    if (vertices.empty() || tint.a == 0) return false;

    Extent local{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Vertex& vertex : vertices) {
        local.min.x = std::min(local.min.x, vertex.position.x);
        local.min.y = std::min(local.min.y, vertex.position.y);
        local.max.x = std::max(local.max.x, vertex.position.x);
        local.max.y = std::max(local.max.y, vertex.position.y);
    }
    const Extent extent = PixelExtent(Rect::FromMinMax(local.min, local.max));
    if (!Touches(extent)) return false;
    GrowMask(extent);

    const TexturePtr& texture = TextureOf(paint);
    DrawCommand& command = BatchFor(paint, texture);
    command.indexCount += indexCount;

    const bool isMasking = IsMasking();
    PackedVertex::Style style = StyleOf(paint);
    // Blending is stored in the vertices, so additive and ordinary triangles can share a command.
    style.isAdditive = IsAdditive(paint) && !isMasking;
    if (texture) {
        // BatchFor has made sure of a slot: it either joined a command that holds the texture or
        // started an empty one.
        style.textureSlot = static_cast<uint8_t>(TakeSlot(command, texture));
        style.hasStraightAlpha = !texture->IsPremultiplied();
    }

    const Affine toPixel = _localToPixel;
    const Vec2 center = paint.shape ? paint.shape->rect.Center() : Vec2(0);
    const bool isTinted = tint != Color32();
    for (const Vertex& vertex : vertices) {
        // Positions are stored in pixels, which lets drawables with different transforms join one
        // batch.
        const Vec2 pixel = toPixel.Point(vertex.position);
        const Color32 color = isTinted ? vertex.color * tint : vertex.color;
        _recording.vertices.push_back({{pixel.x, pixel.y},
                                       {vertex.uv.x, vertex.uv.y},
                                       {vertex.position.x - center.x, vertex.position.y - center.y},
                                       isMasking ? Color32() : color,
                                       style});
    }
    return true;
}

DrawCommand& DrawList::BatchFor(const Paint& paint, const TexturePtr& texture) {
    if (!_recording.commands.empty() && !HasOwnShader(paint)) {
        // Only the last command is considered, since joining an earlier one would draw these
        // triangles beneath what came between.
        DrawCommand& last = _recording.commands.back();
        const bool hasSameState = last.kind == DrawCommand::Kind::Triangles && !last.shader && last.output == _output &&
                                  last.maskDepth == _maskDepth && last.clip == _clips.back();
        // TakeSlot comes last because it may add the texture to the command, which must not happen
        // if the state differs.
        if (hasSameState && (!texture || TakeSlot(last, texture) >= 0)) return last;
    }
    DrawCommand& command = StartCommand(DrawCommand::Kind::Triangles);
    // The batch is a contiguous run of indices, so its start has to be noted before the caller
    // adds them.
    command.firstIndex = static_cast<uint32_t>(_recording.indices.size());
    BindShader(command, paint);
    return command;
}

// The reference holds only until the next command is added.
DrawCommand& DrawList::StartCommand(DrawCommand::Kind kind) {
    return _recording.commands.emplace_back(
        DrawCommand{.kind = kind, .output = _output, .maskDepth = _maskDepth, .clip = _clips.back()});
}

void DrawList::BindShader(DrawCommand& command, const Paint& paint) {
    if (!HasOwnShader(paint)) return;
    static const PropertyId kTime("uTime");

    auto& properties = _recording.properties;
    const auto append = [&](const PropertyBlock& block) {
        properties.insert(properties.end(), block.Entries().begin(), block.Entries().end());
    };
    command.shader = paint.material->GetShader();
    command.pixelToWorld = _worldToPixel.Inverse();
    command.firstProperty = static_cast<uint32_t>(properties.size());
    // The order is the material's entries, then the overrides, then the time.
    append(*paint.material);
    if (paint.overrides) append(*paint.overrides);
    if (command.shader->source.find(kTime.Name()) != std::string::npos) {
        properties.push_back({kTime, Vec4(_time)});
        // What it shows moves with the time alone.
        Engine::RequestFrame();
    }
    command.propertyCount = static_cast<uint32_t>(properties.size()) - command.firstProperty;
}

Color DrawList::TintOf(const Paint& paint) const {
    // White keeps faded or transparent paints from being culled, so they still count towards the
    // mask.
    if (IsMasking()) return Color::White();
    const Color tint = paint.tint.WithAlpha(paint.tint.a * _opacity);
    // An overriding main colour stands in for the material's and is not multiplied with it.
    if (paint.overrides && paint.overrides->HasProperty(PropertyId::MainColor())) {
        return tint * paint.overrides->GetColor(PropertyId::MainColor());
    }
    return paint.material ? tint * paint.material->MainColor() : tint;
}

DrawList::Extent DrawList::PixelExtent(const Rect& local) const {
    // Takes the upright box around the transformed rectangle, so a rotated one may count as
    // visible when just its box reaches the clip.
    const Rect box = _localToPixel.Bounds(local);
    return {box.Min(), box.Max()};
}

bool DrawList::Touches(const Extent& extent) const {
    const PixelBox& clip = _clips.back();
    // The comparisons are strict, so sharing an edge with the clip is not enough.
    return !clip.IsEmpty() && extent.max.x > clip.left && extent.min.x < clip.right && extent.max.y > clip.bottom &&
           extent.min.y < clip.top;
}

void DrawList::GrowMask(const Extent& extent) {
    if (IsMasking()) _maskExtent = {glm::min(_maskExtent.min, extent.min), glm::max(_maskExtent.max, extent.max)};
}

}  // namespace veltrix::engine
