/*
 * Builds a tetrahedron of four points joined by lines, and keeps a copy of their places. Update
 * compares the points with that copy, refreshes it and raises the event. SetTransforms must run
 * before SetVertex, which writes through the points.
 */
#include "ui/framework/effects/color_space/Tetrahedron.h"

#include <fmt/format.h>

#include "ui/framework/effects/color_space/DrawUtils.h"

namespace veltrix::ui {

namespace {

int Checked(int index) {
    if (index >= 0 && index < Tetrahedron::kVertexCount) return index;
    throw std::out_of_range(
        fmt::format("Index is out of valid range. Must be in range [0, {})", Tetrahedron::kVertexCount));
}

}  // namespace

Tetrahedron* Tetrahedron::CreateTetrahedron(std::span<const Color> colors, float scale, float lineWidth) {
    // The count is tested first, so too few colours leave no empty root behind.
    Node* root = colors.size() >= kVertexCount ? DrawUtils::CreateUniqueRoot("Tetrahedron") : nullptr;
    if (!root) return nullptr;
    std::array<SpacePoint*, kVertexCount> points;
    for (int i = 0; i < kVertexCount; ++i) {
        points[i] = DrawUtils::CreatePointObject(SpacePoint::PositionOf(colors[i]), root, SpacePoint::kDefaultScale);
        // Each point is joined to the earlier ones: 0 + 1 + 2 + 3 gives the 6 edges.
        for (int j = 0; j < i; ++j) DrawUtils::CreateLine(*points[j], *points[i], root, scale, lineWidth);
    }
    auto* tetrahedron = root->AddComponent<Tetrahedron>();
    tetrahedron->SetTransforms(points);
    return tetrahedron;
}

void Tetrahedron::SetTransforms(std::span<SpacePoint* const> transforms) {
    if (transforms.size() != kVertexCount) {
        throw std::invalid_argument(fmt::format("Expected {} transforms, but got {}", kVertexCount, transforms.size()));
    }
    for (int i = 0; i < kVertexCount; ++i) {
        _transforms[i] = transforms[i];
        // No entry may be null, as its place is read here.
        _vertices[i] = _transforms[i]->Position();
    }
    ChangeEvent.Raise();
}

Vec3 Tetrahedron::GetVertex(int index) const {
    return _vertices[Checked(index)];
}

void Tetrahedron::SetVertex(int index, Vec3 position) {
    // Checked throws before either write, so the index needs no second test. With copy and point
    // equal, Update sees no move.
    _vertices[Checked(index)] = position;
    _transforms[index]->SetPosition(position);
}

void Tetrahedron::Update() {
    bool anyMoved = false;
    for (int i = 0; i < kVertexCount; ++i) {
        if (!_transforms[i] || !SpacePoint::Differ(_transforms[i]->Position(), _vertices[i])) continue;
        _vertices[i] = _transforms[i]->Position();
        anyMoved = true;
    }
    // Raised after the loop, so listeners find all the vertices up to date.
    if (anyMoved) ChangeEvent.Raise();
}

}  // namespace veltrix::ui
