/*
 * Paints scalable sprites inside and outside a `SpritePaints` batch and checks when their pixels
 * arrive and which threads made them. With a batch open, `Resolve` hands back a region at once,
 * and the pixels of a picture that may be painted on any thread follow when the batch finishes,
 * through `Finish` or at the end of its scope. So most tests keep their regions outside that scope
 * and read them back through `FirstPixel` or `PixelsOf` afterwards. `SlowPictures` records the
 * painting threads, which tells shared work from work done in place.
 */
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "engine/render/Atlas.h"
#include "engine/render/SpritePaints.h"
#include "support/engine/EngineTest.h"

namespace veltrix::test {
namespace {

using SpritePaintsTest = EngineTest;

/// The pixels of a region, as the drawing would take them.
Bitmap PixelsOf(const TextureRegion& region) {
    // `uv` holds fractions of the whole texture, so it is scaled by the size to give texels.
    // Rounding keeps a product such as 39.9999 at 40, where truncating would lose a texel.
    const Vec2 size = region.texture->Size();
    return region.texture->GetPixels(RoundToInt(region.uv.x * size.x), RoundToInt(region.uv.y * size.y),
                                     RoundToInt(region.uv.width * size.x), RoundToInt(region.uv.height * size.y));
}

constexpr Color32 kClear{0, 0, 0, 0};

/// The first pixel of a region; clear where nothing was written.
Color32 FirstPixel(const TextureRegion& region) {
    const Bitmap pixels = PixelsOf(region);
    return pixels.IsEmpty() ? kClear : pixels.pixels.front();
}

/// A picture in one opaque colour that takes a little while, noting the threads that paint it.
struct SlowPictures {
    std::mutex mutex;
    std::set<std::thread::id> threads;

    // The painter keeps `this`, so the object must outlive any batch that runs it: the tests
    // declare it before their `SpritePaints`, which is therefore destroyed first.
    SpritePtr Make(Color32 color, Vec2 size = {40, 20}, bool paintsOnAnyThread = true) {
        return Sprite::CreateScalable(
            size,
            [this, color](int width, int height) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                // Taken after the sleep, since holding it meanwhile would let only one picture be
                // painted at a time. It guards the set, which several threads may insert into.
                const std::scoped_lock lock(mutex);
                threads.insert(std::this_thread::get_id());
                return Bitmap(width, height, color);
            },
            {}, paintsOnAnyThread);
    }
};

TEST_F(SpritePaintsTest, PicturesOfOneDrawingArePaintedSideBySideAndPlacedAtTheEnd) {
    SlowPictures pictures;
    std::vector<SpritePtr> sprites;
    std::vector<TextureRegion> regions;
    {
        const SpritePaints paints;
        EXPECT_TRUE(SpritePaints::IsOpen());
        // Red is 20 * at, at most 220, so it fits a byte and differs for each picture: one placed
        // where another belongs would show.
        for (int at = 0; at < 12; ++at) {
            const Color32 color(static_cast<uint8_t>(20 * at), 100, 200, 255);
            // In the atlas, alone, and too large for it.
            const Vec2 size = at % 3 == 2 ? Vec2(600, 300) : Vec2(40, 20);
            sprites.push_back(pictures.Make(color, size));
            regions.push_back(sprites.back()->Resolve(1, at % 3 == 1));
        }
        EXPECT_EQ(FirstPixel(regions[1]), kClear) << "blank until the batch finishes";
        // Asked again in the same drawing, a picture is not queued twice.
        EXPECT_EQ(sprites[0]->Resolve(1).texture, regions[0].texture);
    }
    EXPECT_FALSE(SpritePaints::IsOpen());
    for (size_t at = 0; at < regions.size(); ++at) {
        const Bitmap pixels = PixelsOf(regions[at]);
        EXPECT_EQ(pixels.width > Atlas::kMaxEntrySize, at % 3 == 2);
        EXPECT_EQ(pixels.pixels.front(), Color32(static_cast<uint8_t>(20 * at), 100, 200, 255)) << at;
        // The picture is all one colour, so a last pixel equal to the first shows that the
        // painting reached the far corner of its region.
        EXPECT_EQ(pixels.pixels.back(), pixels.pixels.front()) << at;
    }
    EXPECT_GT(pictures.threads.size(), 1u);
    EXPECT_TRUE(pictures.threads.contains(std::this_thread::get_id())) << "the main thread paints its share";
}

TEST_F(SpritePaintsTest, AFewSmallPicturesAreLeftToTheMainThread) {
    SlowPictures pictures;
    std::vector<SpritePtr> sprites;
    {
        const SpritePaints paints;
        for (int at = 0; at < 4; ++at) {
            sprites.push_back(pictures.Make({1, 1, 1, 255}));
            sprites.back()->Resolve(1);
        }
    }
    // The whole set is compared, so a single picture painted by a worker would fail this.
    EXPECT_EQ(pictures.threads, std::set{std::this_thread::get_id()});
}

TEST_F(SpritePaintsTest, APainterNotMadeForOtherThreadsPaintsInPlace) {
    SlowPictures pictures;
    const SpritePaints paints;
    const SpritePtr sprite = pictures.Make({9, 8, 7, 255}, {40, 20}, false);
    // Read while the batch is still open: the colour can be there only if `Resolve` painted it
    // itself instead of queueing it.
    EXPECT_EQ(FirstPixel(sprite->Resolve(1)), Color32(9, 8, 7, 255));
    EXPECT_EQ(pictures.threads, std::set{std::this_thread::get_id()});
}

TEST_F(SpritePaintsTest, AFailedPaintingLeavesItsPlaceBlankAndIsThrownOnceAllArePlaced) {
    SlowPictures pictures;
    const SpritePtr good = pictures.Make({1, 2, 3, 255});
    const SpritePtr failing = Sprite::CreateScalable(
        {40, 20}, [](int, int) -> Bitmap { throw std::runtime_error("broken picture"); }, {}, true);
    const SpritePtr wrongSize =
        Sprite::CreateScalable({40, 20}, [](int, int) { return Bitmap(3, 3, {255, 0, 0, 255}); }, {}, true);

    TextureRegion goodRegion;
    TextureRegion failedRegion;
    TextureRegion wrongRegion;
    {
        const SpritePaints paints;
        // The two bad pictures are asked for before the good one, so its colour below shows that a
        // failure does not keep later pictures from being placed.
        failedRegion = failing->Resolve(1);
        wrongRegion = wrongSize->Resolve(1);
        goodRegion = good->Resolve(1);
        EXPECT_THROW(SpritePaints::Finish(), std::runtime_error);
        // Nothing is left to throw again as the batch closes.
        SpritePaints::Finish();
    }
    EXPECT_EQ(FirstPixel(goodRegion), Color32(1, 2, 3, 255));
    EXPECT_EQ(FirstPixel(failedRegion), kClear);
    EXPECT_EQ(FirstPixel(wrongRegion), kClear) << "a bitmap of another size would spill onto neighbours";
}

TEST_F(SpritePaintsTest, WithoutABatchPicturesArePaintedAtOnce) {
    SlowPictures pictures;
    EXPECT_FALSE(SpritePaints::IsOpen());
    EXPECT_EQ(FirstPixel(pictures.Make({4, 5, 6, 255})->Resolve(1)), Color32(4, 5, 6, 255));
}

}  // namespace
}  // namespace veltrix::test
