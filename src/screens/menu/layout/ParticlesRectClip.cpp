#include "screens/menu/layout/ParticlesRectClip.h"

#include <algorithm>

namespace veltrix::screens {

void ParticlesRectClip::Apply() {
    if (!_area || _renderers.empty()) return;
    const std::array<Vec2, 4> corners = _area->WorldCorners();
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    for (const Vec2& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    const Vec4 clip{low.x - _padding.x, low.y - _padding.y, high.x + _padding.x, high.y + _padding.y};
    for (const Ref<Renderer>& renderer : _renderers) {
        if (!renderer) continue;
        PropertyBlock& block = renderer->Properties();
        block.SetVector(kClipRectId, clip);
        block.SetFloat(kClipRadiusId, std::max(_radius, 0.f));
        block.SetFloat(kClipSoftnessId, std::max(_softness, 0.0001f));
    }
}

}  // namespace veltrix::screens
