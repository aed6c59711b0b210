#pragma once

#include <vector>

#include "engine/render/Texture.h"

namespace veltrix::engine {

/// Packs small pictures into a few large textures, so that sprites and glyphs share draw calls.
class Atlas {
public:
    /// Pages are added as they are needed, and a small one costs little where a few pictures are shown.
    static constexpr int kPageSize = 1024;
    /// Larger pictures get a texture of their own.
    static constexpr int kMaxEntrySize = 512;
    static constexpr size_t kMaxPages = 16;

    /// The atlas of all sprites and glyphs.
    static Atlas& Shared();

    /// Stores a picture. Its edge pixels are repeated around it, so neighbours never bleed in.
    TextureRegion Add(const Bitmap& bitmap);

    /// Changes when the atlas starts afresh, which happens only between frames. Older regions still draw correctly,
    /// but keep their page in memory: caches drop them when they see a new generation.
    uint32_t Generation() const { return _generation; }
    size_t PageCount() const { return _pages.size(); }

    /// Starts afresh when it has outgrown `kMaxPages`, or twice what one frame is known to need.
    void Trim();
    void Clear();

private:
    struct Shelf {
        size_t page = 0;
        int y = 0;
        int height = 0;
        int used = 0;
    };

    Shelf& ShelfFor(int width, int height);

    std::vector<TexturePtr> _pages;
    std::vector<Shelf> _shelves;
    uint32_t _generation = 1;
    size_t _pageLimit = kMaxPages;
    bool _wasJustTrimmed = false;
};

}  // namespace veltrix::engine
