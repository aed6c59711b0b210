#pragma once

#include "engine/base/Color.h"
#include "engine/base/Namespace.h"

namespace veltrix::board_view {

/// Whether a change from one to the other is too small to be worth redrawing.
inline bool IsSameColor(Color a, Color b) {
    const Color d = a - b;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

}  // namespace veltrix::board_view
