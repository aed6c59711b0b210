#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/Texture.h"

namespace veltrix::engine {

/// Packs small pictures into a few large textures, so that sprites and glyphs share draw calls.
class Atlas {
public:
    /// Pages are added as they are needed, and a small one costs little where a few pictures are shown.
    static constexpr int kPageSize = 1024;
    /// The first page is half as tall: the GPU holds every pixel of a page, drawn or not, and the pictures of a first
    /// level take less than that. It stays so when reused.
    static constexpr int kFirstPageHeight = kPageSize / 2;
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

    /// Notes that a frame draws from the texture. Once there are `kPagesBeforeReuse` pages, a new one reuses a page
    /// that no frame drew from for a while, so that pictures no longer shown, such as those of a board at another
    /// scale, go. Where every page is drawn from, the one filled longest ago is given up all the same: what is still
    /// shown of it is painted again onto the fresh page, and the rest goes. Pages beyond those go once idle.
    void NoteDrawn(const Texture* texture);
    /// Whether the texture was one of its pages, since given up for a fresh one. Pictures on it still draw correctly,
    /// as it is never written again, but keep it in memory: caches drop them.
    bool GaveUp(const Texture* texture);
    /// Pages given up that something still holds, which their pixels keep in memory.
    size_t GivenUpHeld() const;
    /// Counts the pages given up so far.
    uint32_t GivenUp() const { return _givenUp; }
    /// For a cache of drawn pictures: whether pages were given up since `seen`, which moves on to now.
    bool GaveUpSince(uint32_t& seen) const { return std::exchange(seen, _givenUp) != _givenUp; }
    /// Whether any of the cache's textures, found by `texture`, is a page given up since `seen`. Pictures on it still
    /// draw right, but keep it beside the fresh one: the cache lays them again.
    template <class Cache, class Projection>
    bool GaveUpAnySince(uint32_t& seen, const Cache& cache, Projection texture) {
        return GaveUpSince(seen) &&
               std::ranges::any_of(cache, [&](const auto& entry) { return GaveUp(std::invoke(texture, entry).get()); });
    }

    /// One frame on: starts afresh when it has outgrown `kMaxPages`, or twice what one frame is known to need.
    void Trim();
    void Clear();

    /// Three hold what a level and its screens show. A fourth kept pictures no longer shown, such as those of boards at
    /// other scales: through 200 levels it spared one of 63 pages given up, and cost a page's memory throughout.
    static constexpr size_t kPagesBeforeReuse = 3;
    /// Frames in which nothing drew from a page before it may be reused, and between two pages given up while drawn
    /// from, so that a screen that needs more pages gets them rather than paint its pictures again and again.
    static constexpr uint64_t kIdleFrames = 30;

private:
    struct Page {
        TexturePtr texture;
        uint64_t lastDrawn = 0;
        uint64_t opened = 0;
    };
    struct Shelf {
        size_t page = 0;
        int y = 0;
        int height = 0;
        int used = 0;
    };

    Shelf& ShelfFor(int width, int height);
    /// Where new shelves go: a page idle for long enough, the one filled longest ago, or a new one.
    void OpenPage(int shelfHeight);
    /// None while pages may still be added. Only a page as tall as the shelf will do.
    std::optional<size_t> PageToReuse(size_t full, int shelfHeight);
    /// Gives up the page's texture for a fresh one.
    void Renew(size_t page);
    void Drop(size_t page);
    /// Keeps its texture only for those that still hold it, and forgets its shelves.
    void GiveUp(size_t page);
    bool IsIdle(const Page& page) const { return page.lastDrawn + kIdleFrames <= _frame; }

    std::vector<Page> _pages;
    std::vector<Shelf> _shelves;
    /// The page that new shelves go to, and the height of those on it.
    size_t _openPage = 0;
    int _openHeight = kPageSize;
    std::vector<std::weak_ptr<Texture>> _givenUpPages;
    uint32_t _givenUp = 0;
    uint64_t _frame = 0;
    /// When a page still drawn from was last given up.
    uint64_t _lastRenewedBusy = 0;
    uint32_t _generation = 1;
    size_t _pageLimit = kMaxPages;
    bool _wasJustTrimmed = false;
};

}  // namespace veltrix::engine
