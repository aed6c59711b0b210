#include "ui/framework/effects/gradients/StripGradients.h"

#include "engine/scene/Node.h"
#include "engine/ui/graphics/UiMesh.h"

namespace veltrix::ui {

namespace {

Rect UvBounds(const std::vector<Vertex>& vertices) {
    Vec2 min = vertices.front().uv;
    Vec2 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.uv);
        max = glm::max(max, vertex.uv);
    }
    return Rect::FromMinMax(min, max);
}

}  // namespace

void QuilBaseGradientMeshEffect::ModifyMesh(UiMesh& mesh) {
    const GradientPoints& stops = GetGradientData();
    // A graphic that built no vertices stays empty: its uv bounds would be the float limits, and the strip would be
    // drawn where the graphic draws nothing.
    if (stops.size() < 2 || mesh.vertices.empty()) return;
    const QuilGradientType type = GetGradientType();
    if (!IsEnumDefined(type)) throw std::out_of_range("Unknown gradient type " + EnumName(type));

    const Rect rect = GetNode()->LocalRect();
    const Rect uv = UvBounds(mesh.vertices);
    const auto corner = [&](const QuilGradientPoint& stop, float across) {
        const float along = Clamp01(stop.position);
        const Vec2 share = type == QuilGradientType::HorizontalLinear ? Vec2(along, across) : Vec2(across, along);
        return Vertex{rect.Min() + rect.Size() * share, uv.Min() + uv.Size() * share, stop.color};
    };

    mesh.Clear();
    for (size_t i = 1; i < stops.size(); ++i) {
        const Vertex band[] = {corner(stops[i - 1], 0), corner(stops[i - 1], 1), corner(stops[i], 1),
                               corner(stops[i], 0)};
        mesh.AddQuads(band);
    }
}

}  // namespace veltrix::ui
