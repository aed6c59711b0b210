/*
 * Computes a padded, axis-aligned box around an area's world corners and passes it to the
 * renderers as shader properties, repeating this so that the clip follows a moving area.
 */
#include "screens/menu/layout/ParticlesRectClip.h"

#include <algorithm>

namespace veltrix::screens {

namespace {

/// A renderer that draws plain texels gets the clipping shader; one with a shader of its own keeps it.
void ReadClip(Renderer& renderer) {
    const MaterialPtr& shared = renderer.SharedMaterial();
    const ShaderPtr& shader = shared ? shared->GetShader() : Shader::Default();
    if (!shader->source.empty()) return;
    renderer.OwnMaterial()->SetShader(Shader::RectClip(shader->blend));
}

}  // namespace

void ParticlesRectClip::Apply() {
    if (!_area || _renderers.empty()) return;
    const std::array<Vec2, 4> corners = _area->WorldCorners();
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    // Taking the extremes of all four corners also works for a rotated area, whose first corner
    // need not be the lowest.
    for (const Vec2& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    const Vec4 clip{low.x - _padding.x, low.y - _padding.y, high.x + _padding.x, high.y + _padding.y};
    for (const Ref<Renderer>& renderer : _renderers) {
        if (!renderer) continue;
        // The insertion succeeds once per renderer, so its material is examined on the first pass
        // and left alone afterwards.
        if (_clipped.insert(renderer.Get()).second) ReadClip(*renderer);
        PropertyBlock& block = renderer->Properties();
        block.SetVector(kClipRectId, clip);
        block.SetFloat(kClipRadiusId, std::max(_radius, 0.f));
        block.SetFloat(kClipSoftnessId, std::max(_softness, 0.0001f));
    }
}

}  // namespace veltrix::screens
