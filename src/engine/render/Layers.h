#pragma once

#include <cstdint>

namespace veltrix::engine {

/// A set of node layers, one bit each.
using LayerMask = uint32_t;

constexpr LayerMask MaskOfLayer(int layer) {
    return layer >= 0 && layer < 32 ? LayerMask{1} << layer : 0;
}

inline constexpr int kDefaultLayer = 0;
inline constexpr int kUiLayer = 5;

/// What the screen shows. The other layers are for cameras that draw into textures.
inline constexpr LayerMask kScreenLayers = MaskOfLayer(kDefaultLayer) | MaskOfLayer(kUiLayer);

}  // namespace veltrix::engine
