#include "ui/framework/effects/gradients/LinearGradients.h"

#include "engine/ui/graphics/UiMesh.h"

namespace veltrix::ui {

namespace {

constexpr float kEpsilon = 0.001f;
constexpr float kVerticalMargin = 0.2f;

void AddFan(UiMesh& mesh, const std::vector<uint32_t>& polygon) {
    for (size_t i = 2; i < polygon.size(); ++i) mesh.AddTriangle(polygon[0], polygon[i - 1], polygon[i]);
}

// Each triangle that the line crosses becomes its part on either side, so that nothing is covered twice: a part
// drawn twice would show darker wherever the gradient is not opaque. A corner within `kEpsilon` of the line counts as
// on it, so no sliver is cut off at a corner.
void IntersectLine(UiMesh& mesh, Vec2 normal, float offset) {
    const auto distanceOf = [&](const Vertex& vertex) {
        const float distance = glm::dot(vertex.position, normal) - offset;
        return std::abs(distance) < kEpsilon ? 0 : distance;
    };
    const std::vector<uint32_t> indices = std::exchange(mesh.indices, {});
    std::vector<uint32_t> below;
    std::vector<uint32_t> above;
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        below.clear();
        above.clear();
        for (size_t corner = 0; corner < 3; ++corner) {
            const uint32_t index = indices[first + corner];
            const Vertex from = mesh.vertices[index];
            const Vertex to = mesh.vertices[indices[first + (corner + 1) % 3]];
            const float start = distanceOf(from);
            const float end = distanceOf(to);
            if (start <= 0) below.push_back(index);
            if (start >= 0) above.push_back(index);
            if (start * end >= 0) continue;

            const float share = start / (start - end);
            const uint32_t cut = mesh.AddVertex({Lerp(from.position, to.position, share), Lerp(from.uv, to.uv, share)});
            below.push_back(cut);
            above.push_back(cut);
        }
        AddFan(mesh, below);
        if (above != below) AddFan(mesh, above);
    }
}

// The stops' positions are offsets here.
Color GetColor(const GradientPoints& stops, float offset) {
    const auto next =
        std::ranges::find_if(stops, [&](const QuilGradientPoint& stop) { return stop.position >= offset; });
    if (next == stops.end()) return stops.back().color;
    if (next == stops.begin()) return next->color;
    const QuilGradientPoint& previous = *(next - 1);
    return Lerp(previous.color, next->color, InverseLerp(previous.position, next->position, offset));
}

}  // namespace

float QuilLinearGradientBase::CalculateK(float degrees) {
    const float past = std::abs(std::fmod(degrees, 90.0f));
    if (std::abs(std::fmod(degrees, 180.0f)) > kVerticalMargin) {
        if (past < kVerticalMargin) {
            degrees += std::copysign(kVerticalMargin, degrees);
        } else if (90 - past < kVerticalMargin) {
            degrees -= std::copysign(kVerticalMargin, degrees);
        }
    }
    return std::tan(degrees * kDegToRad);
}

void QuilLinearGradientBase::ModifyMesh(UiMesh& mesh) {
    auto [stops, angle] = GetGradientData();
    if (stops.size() < 2) return;

    // Offsets are measured square to the lines, which keeps steep ones precise. The range always holds the origin.
    const Vec2 normal = glm::normalize(Vec2(-CalculateK(angle), 1));
    float min = 0;
    float max = 0;
    for (const Vertex& vertex : mesh.vertices) {
        min = std::min(min, glm::dot(vertex.position, normal));
        max = std::max(max, glm::dot(vertex.position, normal));
    }
    for (QuilGradientPoint& stop : stops) {
        stop.position = LerpUnclamped(min, max, stop.position);
        IntersectLine(mesh, normal, stop.position);
    }
    for (Vertex& vertex : mesh.vertices) vertex.color = GetColor(stops, glm::dot(vertex.position, normal));
}

}  // namespace veltrix::ui
