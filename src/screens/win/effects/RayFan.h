#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace veltrix::screens {

/// Evenly spaced rays from the middle of its rectangle, which fade out towards the rim.
class RayFan final : public Graphic {
public:
    /// `strength` is the rays' opacity at the hub.
    RayFan(int rayCount, float strength);

private:
    void OnPopulateMesh(UiMesh& mesh) override;

    int _rayCount;
    float _strength;
};

}  // namespace veltrix::screens
