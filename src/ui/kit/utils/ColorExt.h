#pragma once

#include "engine/base/Color.h"
#include "engine/base/Random.h"

namespace veltrix::kit {

/// Equal but for rounding.
inline bool IsSameColor(Color a, Color b) {
    const Color d = a - b;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

inline Color SetAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

/// Any opaque colour; the one given is only what it replaces.
inline Color SetRandom(Color) {
    Random& random = Random::Shared();
    return {random.Value(), random.Value(), random.Value(), 1};
}

}  // namespace veltrix::kit
