#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Recording.h"

namespace veltrix::engine {

/// Texels of a texture as the device holds them: premultiplied where the texture is, rows from v = 0.
struct TexelBlock {
    PixelBox box;
    std::vector<Color32> texels;

    const Color32& At(int x, int y) const {
        return texels[static_cast<size_t>(y - box.bottom) * (box.right - box.left) + (x - box.left)];
    }
};

/// Draws a small part of a recording on the processor, pixel for pixel as the GL device's plain shader would within
/// a few steps of 255. Any GL pass, however small, wakes every thread of a software driver, which costs more than
/// the few pixels of a clock's next second.
class SoftwareDrawing {
public:
    /// A bigger area costs more on the processor than one GL pass.
    static constexpr int kMaxPixels = 8192;

    /// The indices of the command's triangles that reach the area, as the GPU's geometry takes them.
    using Triangles = std::function<std::span<const uint32_t>(size_t command)>;
    /// The texels of `box` in the texture, or null where they can't be had.
    using Texels = std::function<std::shared_ptr<const TexelBlock>(const TexturePtr&, const PixelBox& box)>;

    /// The area's pixels, premultiplied, rows from the bottom; nothing where it holds what only the GPU draws alike:
    /// masks, meshes, own shaders, minified mipmaps, or textures other than RGBA. The triangles that reach the area
    /// must be upright pairs over whole pixels (`StreamedGeometry::AreWholePixels`), and the recording must start
    /// there with a clear, so no earlier pixel shows through.
    static std::optional<std::vector<Color32>> Draw(const Recording& recording, const PixelBox& area,
                                                    const Triangles& triangles, const Texels& texels);
};

}  // namespace veltrix::engine
