#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Color32.h"

namespace veltrix::engine {

/// A picture in main memory: 8-bit RGBA, straight alpha, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0})
        : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

    bool IsEmpty() const { return pixels.empty(); }
    Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Color32& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace veltrix::engine
