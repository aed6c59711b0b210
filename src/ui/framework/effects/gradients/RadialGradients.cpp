/*
 * Draws a radial gradient as a centre vertex and one ring of vertices for each later stop, joined
 * by triangles that blend the colours between rings.
 */
#include "ui/framework/effects/gradients/RadialGradients.h"

#include "engine/scene/Node.h"
#include "engine/ui/graphics/UiMesh.h"

namespace veltrix::ui {

void QuilBaseRadialGradientMeshEffect::ModifyMesh(UiMesh& mesh) {
    const GradientPoints& stops = GetGradientData();
    const uint32_t count = GetPointsCount();
    // Tested before the mesh is cleared, so the graphic then keeps its own.
    if (stops.size() < 2 || count <= 2) return;

    const Rect rect = GetNode()->LocalRect();
    const Vec2 axes = rect.Size() / 2.0f;
    mesh.Clear();
    mesh.AddVertex({.position = rect.Center(), .color = stops[0].color});

    const auto index = [count](uint32_t ring, uint32_t k) {
        // With 72 per ring, ring 2 starts at 1 + 72 = 73, and k = 72 wraps back to it, which
        // closes the ring. Ring 0 is the centre alone.
        return ring == 0 ? 0 : 1 + (ring - 1) * count + k % count;
    };
    for (uint32_t ring = 1; ring < stops.size(); ++ring) {
        const Vec2 ringAxes = axes * Clamp01(stops[ring].position);
        for (uint32_t k = 0; k < count; ++k) {
            const float direction = 2 * kPi * k / count;
            // The phase that puts the vertex in the wanted direction: with axes 2 and 1, 45
            // degrees needs about 63.4, which gives (0.89, 0.89) on the full ellipse.
            const float phase = std::atan2(axes.x * std::sin(direction), axes.y * std::cos(direction));
            const Vec2 offset = ringAxes * Vec2(std::cos(phase), std::sin(phase));
            mesh.AddVertex({.position = rect.Center() + offset, .color = stops[ring].color});
        }
        for (uint32_t k = 1; k <= count; ++k) {
            mesh.AddTriangle(index(ring - 1, k), index(ring, k), index(ring, k - 1));
            mesh.AddTriangle(index(ring, k - 1), index(ring - 1, k - 1), index(ring - 1, k));
        }
    }
}

}  // namespace veltrix::ui
