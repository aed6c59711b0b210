#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/SoftwareDrawing.h"

namespace veltrix::engine::gl {

/// Texels read back for drawing on the processor, kept by texture and version, so that a clock's next second reads
/// nothing: its digits lie side by side on one atlas page.
class TexelCache {
public:
    /// All it keeps, at four bytes each.
    static constexpr int kMostTexels = 64 * 1024;

    /// Fills `texels` with `box` of the texture, rows from the bottom.
    using Read = std::function<void(const PixelBox& box, Color32* texels)>;

    /// The texels of at least `box`, read when they are not kept; null when more than the cache can keep.
    std::shared_ptr<const TexelBlock> Get(const TexturePtr& texture, const PixelBox& box, const Read& read);
    /// Lets go of the texels of textures that are gone or have changed.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        uint32_t version = 0;
        std::shared_ptr<const TexelBlock> block;
    };

    static int64_t Count(const PixelBox& box) {
        return static_cast<int64_t>(box.right - box.left) * (box.top - box.bottom);
    }

    /// Most recently used last.
    std::vector<Entry> _entries;
};

}  // namespace veltrix::engine::gl
