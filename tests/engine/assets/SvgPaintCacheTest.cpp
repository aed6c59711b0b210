#include <gtest/gtest.h>

#include "engine/assets/SvgPaintCache.h"

namespace veltrix::test {
namespace {

using engine::Bitmap;
using engine::Color32;
using engine::SvgPaintCache;

std::shared_ptr<const std::string> Text(std::string text) {
    return std::make_shared<const std::string>(text);
}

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
    const auto first = Text("<rect/>");
    painter.Paint(cache, first, 1, 8, 10);
    EXPECT_EQ(painter.Paint(cache, Text("<rect/>"), 1, 8, 99).pixels[0].r, 10) << "equal text from another load";
    EXPECT_EQ(painter.calls, 1);

    painter.Paint(cache, first, 1, 9);
    // The same hash with other text is a clash: the text decides.
    EXPECT_EQ(painter.Paint(cache, Text("<circle/>"), 1, 8, 20).pixels[0].r, 20);
    EXPECT_EQ(painter.calls, 3);
    EXPECT_EQ(cache.Paints(), 3U);
    EXPECT_EQ(cache.Count(), 3U);
}

TEST(SvgPaintCacheTest, TheBoundDropsTheLeastRecentlyUsed) {
    const auto text = Text("<path/>");
    const size_t entry = 16 * 16 * sizeof(Color32) + text->size();
    SvgPaintCache cache(3 * entry);
    Painter painter;
    for (const size_t hash : {1, 2, 3}) painter.Paint(cache, text, hash, 16);
    painter.Paint(cache, text, 1, 16);  // now the most recently used
    painter.Paint(cache, text, 4, 16);
    EXPECT_EQ(cache.Bytes(), 3 * entry);
    EXPECT_EQ(painter.calls, 4);

    painter.Paint(cache, text, 1, 16);
    painter.Paint(cache, text, 3, 16);
    EXPECT_EQ(painter.calls, 4) << "the used one and the newer ones stay";
    painter.Paint(cache, text, 2, 16);
    EXPECT_EQ(painter.calls, 5) << "the oldest went first";
    EXPECT_LE(cache.Bytes(), 3 * entry);

    painter.Paint(cache, text, 5, 64);
    painter.Paint(cache, text, 5, 64);
    EXPECT_EQ(painter.calls, 7) << "a bitmap larger than the bound is not kept";
    EXPECT_EQ(cache.Count(), 3U);
}

}  // namespace
}  // namespace veltrix::test
