#include <thread>

#include <gtest/gtest.h>

#include "engine/assets/SvgPaintCache.h"

namespace veltrix::test {
namespace {

using engine::Bitmap;
using engine::Color32;
using engine::SvgPaintCache;

/// Paints a bitmap of the asked size in one colour, counting the calls.
struct Painter {
    int calls = 0;

    Bitmap Paint(SvgPaintCache& cache, const std::shared_ptr<const std::string>& document, size_t hash, int side,
                 uint8_t red = 0) {
        return cache.Get(document, hash, side, side, [&] {
            ++calls;
            return Bitmap(side, side, Color32(red, 0, 0, 255));
        });
    }
};

TEST(SvgPaintCacheTest, PaintsEachTextAndSizeOnce) {
    SvgPaintCache cache;
    Painter painter;
    const auto first = cache.Adopt("<rect/>");
    painter.Paint(cache, first, 1, 8, 10);
    EXPECT_EQ(painter.Paint(cache, cache.Adopt("<rect/>"), 1, 8, 99).pixels[0].r, 10) << "equal text from another load";
    EXPECT_EQ(painter.calls, 1);

    painter.Paint(cache, first, 1, 9);
    // The same hash with other text is a clash: the text decides.
    const auto other = cache.Adopt("<circle/>");
    EXPECT_EQ(painter.Paint(cache, other, 1, 8, 20).pixels[0].r, 20);
    EXPECT_EQ(painter.calls, 3);
    EXPECT_EQ(cache.Paints(), 3U);
    EXPECT_EQ(cache.Count(), 3U);
}

TEST(SvgPaintCacheTest, TheBoundDropsTheLeastRecentlyUsed) {
    constexpr size_t kEntry = 16 * 16 * sizeof(Color32);
    SvgPaintCache cache(3 * kEntry);
    const auto text = cache.Adopt("<path/>");
    Painter painter;
    for (const size_t hash : {1, 2, 3}) painter.Paint(cache, text, hash, 16);
    painter.Paint(cache, text, 1, 16);  // now the most recently used
    painter.Paint(cache, text, 4, 16);
    EXPECT_EQ(cache.Bytes(), 3 * kEntry);
    EXPECT_EQ(painter.calls, 4);

    painter.Paint(cache, text, 1, 16);
    painter.Paint(cache, text, 3, 16);
    EXPECT_EQ(painter.calls, 4) << "the used one and the newer ones stay";
    painter.Paint(cache, text, 2, 16);
    EXPECT_EQ(painter.calls, 5) << "the oldest went first";
    EXPECT_LE(cache.Bytes(), 3 * kEntry);

    painter.Paint(cache, text, 5, 64);
    painter.Paint(cache, text, 5, 64);
    EXPECT_EQ(painter.calls, 7) << "a bitmap larger than the bound is not kept";
    EXPECT_EQ(cache.Count(), 3U);
}

TEST(SvgPaintCacheTest, ABitmapGoesWithTheLastDocumentThatAskedForIt) {
    auto cache = std::make_unique<SvgPaintCache>();
    Painter painter;
    auto closed = cache->Adopt("<ellipse/>");
    auto open = cache->Adopt("<ellipse/>");
    painter.Paint(*cache, closed, 1, 8);
    painter.Paint(*cache, closed, 1, 4);
    painter.Paint(*cache, open, 1, 8);
    EXPECT_EQ(painter.calls, 2);

    // Its holder goes on another thread, as a worker's copy of a sprite may.
    std::thread([gone = std::move(closed)] {}).join();
    EXPECT_EQ(cache->Count(), 1U) << "the size that another document asked for stays";
    EXPECT_EQ(cache->Bytes(), 8 * 8 * sizeof(Color32));
    open.reset();
    EXPECT_EQ(cache->Count(), 0U);
    EXPECT_EQ(cache->Bytes(), 0U);

    // Text that it did not adopt would never say when it goes: painted each time, never kept.
    const auto stranger = std::make_shared<const std::string>("<ellipse/>");
    painter.Paint(*cache, stranger, 1, 8);
    painter.Paint(*cache, stranger, 1, 8);
    painter.Paint(*cache, SvgPaintCache().Adopt("<ellipse/>"), 1, 8);
    EXPECT_EQ(painter.calls, 5);
    EXPECT_EQ(cache->Count(), 0U);

    // A document may outlive the cache that adopted it.
    const auto survivor = cache->Adopt("<line/>");
    painter.Paint(*cache, survivor, 1, 8);
    cache.reset();
    EXPECT_EQ(*survivor, "<line/>");
}

}  // namespace
}  // namespace veltrix::test
