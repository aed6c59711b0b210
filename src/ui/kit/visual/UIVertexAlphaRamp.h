#pragma once

#include "engine/ui/graphics/MeshEffect.h"
#include "engine/ui/layout/LayoutTypes.h"

namespace veltrix::kit {

/// Fades a graphic from its left or bottom edge to the opposite one.
class UIVertexAlphaRamp : public MeshEffect {
public:
    explicit UIVertexAlphaRamp(Axis axis = Axis::Vertical, float alphaFrom = 0, float alphaTo = 1)
        : _axis(axis), _alphaFrom(alphaFrom), _alphaTo(alphaTo) {}

    void Configure(Axis axis, float alphaFrom, float alphaTo);
    void ModifyMesh(UiMesh& mesh) override;

private:
    Axis _axis;
    float _alphaFrom;
    float _alphaTo;
};

}  // namespace veltrix::kit
