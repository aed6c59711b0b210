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

    /// Where a picture goes: a region of a page, or a texture of its own.
    struct Place {
        TextureRegion region;
        /// The bottom left of its padded area on the page; meaningless for a texture of its own.
        int x = 0;
        int y = 0;
        bool isOnPage = false;
    };

    /// Stores a picture. Its edge pixels are repeated around it, so neighbours never bleed in.
    TextureRegion Add(const Bitmap& bitmap);
    /// Keeps room for a picture of that size, still blank: `Fill` must give its pixels before anything is drawn
    /// from it.
    Place Reserve(int width, int height);
    /// A blank texture of the picture's own, for one that stays out of the atlas.
    static Place Alone(int width, int height);
    /// Puts a picture into a place that was kept for one of its size.
    static void Fill(const Place& place, const Bitmap& bitmap);

    /// Changes when the atlas starts afresh, which happens only between frames. Older regions still draw correctly,
    /// but keep their page in memory: caches drop them when they see a new generation.
    uint32_t Generation() const { return _generation; }
    size_t PageCount() const { return _pages.size(); }

    /// Notes that a frame draws from the texture: a page that no frame drew from for a while is reused once there are
    /// `kPagesBeforeReuse`, so that pictures no longer shown, such as those of a board at another scale, go.
    void NoteDrawn(const Texture* texture);
    /// Whether the texture was one of its pages, since given up for a fresh one. Pictures on it still draw correctly,
    /// as it is never written again, but keep it in memory: caches drop them.
    bool GaveUp(const Texture* texture);
    /// Counts the pages given up so far.
    uint32_t GivenUp() const { return _givenUp; }

    /// One frame on: starts afresh when it has outgrown `kMaxPages`, or twice what one frame is known to need.
    void Trim();
    void Clear();

    static constexpr size_t kPagesBeforeReuse = 4;
    /// Frames in which nothing drew from a page before it may be reused.
    static constexpr uint64_t kIdleFrames = 30;

private:
    struct Page {
        TexturePtr texture;
        uint64_t lastDrawn = 0;
    };
    struct Shelf {
        size_t page = 0;
        int y = 0;
        int height = 0;
        int used = 0;
    };

    Shelf& ShelfFor(int width, int height);
    /// Where new shelves go: a page idle for long enough, or a new one.
    void OpenPage();

    std::vector<Page> _pages;
    std::vector<Shelf> _shelves;
    /// The page that new shelves go to, and the height of those on it.
    size_t _openPage = 0;
    int _openHeight = kPageSize;
    std::vector<std::weak_ptr<Texture>> _givenUpPages;
    uint32_t _givenUp = 0;
    uint64_t _frame = 0;
    uint32_t _generation = 1;
    size_t _pageLimit = kMaxPages;
    bool _wasJustTrimmed = false;
};

}  // namespace veltrix::engine
