/*
 * Multiplies vertex alphas by a ramp laid along one axis of the node's rect.
 */
#include "ui/kit/visual/UIVertexAlphaRamp.h"

#include "engine/scene/Node.h"
#include "engine/ui/graphics/UiMesh.h"

namespace veltrix::kit {

void UIVertexAlphaRamp::Configure(Axis axis, float alphaFrom, float alphaTo) {
    _axis = axis;
    _alphaFrom = alphaFrom;
    _alphaTo = alphaTo;
    SetVerticesDirty();
}

void UIVertexAlphaRamp::ModifyMesh(UiMesh& mesh) {
    const Rect rect = GetNode()->LocalRect();
    const float size = Along(rect.Size(), _axis);
    for (Vertex& vertex : mesh.vertices) {
        // A rect without size puts its vertices at the start of the ramp, which avoids dividing by
        // zero.
        const float share = size > 0 ? Along(vertex.position - rect.Min(), _axis) / size : 0;
        // Halfway along a ramp from 0 to 1, an alpha of 200 becomes 100.
        vertex.color.a = static_cast<uint8_t>(RoundToInt(Clamp01(Lerp(_alphaFrom, _alphaTo, share)) * vertex.color.a));
    }
}

}  // namespace veltrix::kit
