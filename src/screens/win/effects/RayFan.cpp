/*
 * Draws the fan as triangles that share one hub vertex. The hub carries the full strength and the
 * rim vertices are transparent, so blending between them makes the fade.
 */
#include "screens/win/effects/RayFan.h"

#include <numbers>

#include "engine/scene/Node.h"
#include "engine/ui/graphics/UiMesh.h"

namespace veltrix::screens {

RayFan::RayFan(int rayCount, float strength) : _rayCount(rayCount), _strength(strength) {
    SetRaycastTarget(false);
}

void RayFan::OnPopulateMesh(UiMesh& mesh) {
    const Vec2 hub = (0.5f - GetNode()->Pivot()) * GetNode()->Size();
    const Vec2 radius = GetNode()->Size() / 2.0f;
    const Color lit = GetColor().WithAlpha(Alpha() * _strength);
    const auto addVertex = [&](Vec2 position, Color color) { return mesh.AddVertex({position, {0, 0}, color}); };
    const auto addRim = [&](int edge) {
        // The circle is cut into twice as many slices as rays, and every second one is filled.
        // With 14 rays a slice is about 12.9 degrees.
        const float angle = edge * std::numbers::pi_v<float> / _rayCount;
        return addVertex(hub + radius * Vec2(std::cos(angle), std::sin(angle)), lit.WithAlpha(0));
    };

    const uint32_t center = addVertex(hub, lit);
    for (int ray = 0; ray < _rayCount; ++ray) {
        const uint32_t first = addRim(2 * ray);
        mesh.AddTriangle(center, first, addRim(2 * ray + 1));
    }
}

}  // namespace veltrix::screens
