#pragma once

#include "engine/base/Color.h"

// The extension class of colours, as free functions (see DictionaryExt.h).
namespace veltrix::core {

/// Keeps the alpha and clamps nothing.
constexpr Color MultiplayRGB(Color color, float factor) {
    return (color * factor).WithAlpha(color.a);
}

constexpr Color SetR(Color color, float r) {
    return {r, color.g, color.b, color.a};
}

constexpr Color SetG(Color color, float g) {
    return {color.r, g, color.b, color.a};
}

constexpr Color SetB(Color color, float b) {
    return {color.r, color.g, b, color.a};
}

constexpr Color SetA(Color color, float a) {
    return color.WithAlpha(a);
}

constexpr Color SetRGB(Color color, Color other) {
    return other.WithAlpha(color.a);
}

/// "#RRGGBB" and "#RRGGBBAA". Channels are not clamped, so one beyond 0 to 1 takes more digits.
std::string ToStringHexRGB(Color color);
std::string ToStringHexRGBA(Color color);

}  // namespace veltrix::core
