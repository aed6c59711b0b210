#pragma once

#include <span>

#include "board_view/arrows/Polyline.h"
#include "engine/render/Mesh.h"

namespace veltrix::board_view {

/// What a halo lies around.
struct HintGlowShape {
    const Polyline& path;
    float halfWidth = 0;
    float glowWidth = 0;
    int capSegments = 8;
    /// Empty for an arrow without a head, whose end is rounded like its tail.
    std::span<const Vec2> headOutline;
    /// Of the head's base from the path's end.
    float headOffset = 0;
};

/// Fills the mesh with a halo whose U coordinate runs from 0 at its core to 1 at its rim.
void BuildHintGlowMesh(const HintGlowShape& shape, Mesh& mesh);

}  // namespace veltrix::board_view
