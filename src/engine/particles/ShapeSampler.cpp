/*
 * Draws a birthplace and a direction at random from an emitter's shape. `DrawUnplaced` works in
 * the shape's own frame; `Draw` then scales, turns and shifts the place, but only turns the
 * direction, which so keeps its length. Sprites and meshes are first reduced to a list of cells or
 * running weights, which later draws reuse until another sprite, mesh or mesh version comes.
 */
#include "engine/particles/ShapeSampler.h"

#include <algorithm>

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace veltrix::engine {
namespace {

constexpr int kMaxSilhouetteCells = 128;
constexpr int kOpaqueAlpha = 128;

Vec2 Heading(float degrees) {
    return Rotated({1, 0}, degrees);
}

ShapeSampler::Sample Outwards(Vec2 position, Random& random) {
    const Vec2 direction = Normalized(position);
    // The centre has no outward direction, so any heading will do. Points and missing sprites or
    // meshes end up here.
    return {position, direction == Vec2(0) ? Heading(random.Range(0.0f, 360.0f)) : direction};
}

}  // namespace

ShapeSampler::Sample ShapeSampler::Draw(const EmitterShape& shape, Random& random) {
    const Sample sample = DrawUnplaced(shape, random);
    const float stray = shape.randomDirection * random.Range(-180.0f, 180.0f);
    return {shape.position + Rotated(sample.position * shape.scale, shape.rotation),
            Rotated(sample.direction, shape.rotation + stray)};
}

ShapeSampler::Sample ShapeSampler::DrawUnplaced(const EmitterShape& shape, Random& random) {
    switch (shape.kind) {
        case EmitterShape::Kind::Box: return {{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)}, {0, 1}};
        case EmitterShape::Kind::Circle: {
            const Vec2 direction = Heading(random.Range(0.0f, shape.arc));
            const float inner = 1 - Clamp01(shape.thickness);
            // The root spreads births evenly by area; without it they would crowd towards the
            // centre. With radius 2 and thickness 0.5, the distance runs from 1 to 2.
            return {direction * shape.radius * std::sqrt(Lerp(inner * inner, 1, random.Value())), direction};
        }
        case EmitterShape::Kind::Cone:
            return {{random.Range(-1.0f, 1.0f) * shape.radius, 0},
                    Heading(90 + random.Range(-1.0f, 1.0f) * shape.angle)};
        case EmitterShape::Kind::Sprite: return Outwards(DrawFromSprite(shape.sprite, random), random);
        case EmitterShape::Kind::Mesh: return Outwards(DrawFromMesh(shape.mesh, random), random);
        case EmitterShape::Kind::Point: break;
    }
    return Outwards({0, 0}, random);
}

Vec2 ShapeSampler::DrawFromSprite(const SpritePtr& sprite, Random& random) {
    if (!sprite) return {0, 0};
    if (_sprite.lock() != sprite) {
        _sprite = sprite;
        _opaqueCells.clear();
        const Bitmap pixels = sprite->ReadPixels();
        const Rect rect = sprite->LocalRect();
        // Keeps the longer side to at most 128 cells: 300 pixels give a step of 3 and 100 cells.
        const int step = 1 + std::max(pixels.width, pixels.height) / kMaxSilhouetteCells;
        const Vec2 pixelSize = rect.Size() / Vec2(std::max(pixels.width, 1), std::max(pixels.height, 1));
        _cellSize = pixelSize * static_cast<float>(step);
        for (int y = 0; y + step <= pixels.height; y += step) {
            for (int x = 0; x + step <= pixels.width; x += step) {
                // Tests one pixel near the middle of the cell. `y` counts up from the bottom while
                // the bitmap's rows count down from the top, hence the flip.
                const bool isOpaque = pixels.At(x + step / 2, pixels.height - 1 - y - step / 2).a >= kOpaqueAlpha;
                if (isOpaque) _opaqueCells.push_back(rect.Min() + pixelSize * Vec2(x, y));
            }
        }
    }
    if (_opaqueCells.empty()) return {0, 0};
    const Vec2 corner = _opaqueCells[random.Range(0, static_cast<int>(_opaqueCells.size()))];
    return corner + _cellSize * Vec2{random.Value(), random.Value()};
}

Vec2 ShapeSampler::DrawFromMesh(const MeshPtr& mesh, Random& random) {
    if (!mesh || !mesh->IsDrawable()) return {0, 0};
    const size_t corners = mesh->Topology() == MeshTopology::Lines ? 2 : 3;
    const auto corner = [&](size_t piece, size_t index) {
        return mesh->Vertices()[mesh->Indices()[piece * corners + index]];
    };

    if (_mesh.lock() != mesh || _meshVersion != mesh->Version()) {
        _mesh = mesh;
        _meshVersion = mesh->Version();
        _weights.clear();
        float total = 0;
        for (size_t piece = 0; piece < mesh->Indices().size() / corners; ++piece) {
            const Vec2 first = corner(piece, 1) - corner(piece, 0);
            const Vec2 second = corner(piece, corners - 1) - corner(piece, 0);
            // The cross product is twice the area, which does no harm as only the proportions
            // matter.
            total += corners == 2 ? glm::length(first) : std::abs(first.x * second.y - first.y * second.x);
            _weights.push_back(total);
        }
    }
    if (_weights.empty()) return {0, 0};

    // Running totals of 1 and 4 give the first piece a quarter of the draws. Pieces without area
    // are passed over, and the limit below catches a draw that lands on the total itself.
    const auto chosen = std::ranges::upper_bound(_weights, random.Value() * _weights.back());
    const size_t piece = std::min<size_t>(chosen - _weights.begin(), _weights.size() - 1);
    if (corners == 2) return Lerp(corner(piece, 0), corner(piece, 1), random.Value());
    const Vec2 onFarEdge = Lerp(corner(piece, 1), corner(piece, 2), random.Value());
    // A triangle widens away from its first corner, so the root pushes births outwards: a draw of
    // 0.25 goes half the way, within which a quarter of the area lies.
    return Lerp(corner(piece, 0), onFarEdge, std::sqrt(random.Value()));
}

}  // namespace veltrix::engine
