/*
 * Drives sprites from file bytes or SVG text to painted pixels and checks what comes out. SVG
 * sprites are painted when they are resolved at a scale, through a paint cache that all sprites
 * share, so the cache tests compare its counters with values noted beforehand instead of with
 * fixed totals. The other tests compare pixels with worked colours, with a bitmap encoded here or
 * with a direct rasterisation, and feed in broken files, unknown names and paths outside the asset
 * folder.
 */
#include <fstream>

#include <fmt/format.h>

#include "engine/assets/BuiltInAssets.h"
#include "engine/assets/ImageCodec.h"
#include "engine/assets/Sprites.h"
#include "engine/assets/SvgPaintCache.h"
#include "engine/base/Bytes.h"
#include "engine/base/Problems.h"
#include "support/engine/RenderTest.h"

namespace veltrix::test {
namespace {

using SpritesTest = EngineTest;

// Reads back just the part of the texture that the region covers. The uv rect is in fractions of
// the texture, so it is scaled by the texture's size: a uv x of 0.25 on a texture 1024 wide is
// column 256. Rounding matters, as a float product such as 255.99998 would otherwise be cut to 255
// and shift the picture by a pixel.
Bitmap PixelsOf(const TextureRegion& region) {
    const Vec2Int first = glm::round(region.uv.Min() * region.texture->Size());
    const Vec2Int size = glm::round(region.uv.Size() * region.texture->Size());
    return region.texture->GetPixels(first.x, first.y, size.x, size.y);
}

TEST_F(SpritesTest, AnSvgIsPaintedAtTheSizeShown) {
    const SpritePtr sprite = Sprites::FromSvg(R"(<?xml version="1.0"?>
        <svg stroke-width="9" width="20px" height='10' viewBox="-4 2 8 4" fill="#f00" data-pivot="0 1"
             data-border="1 2 3 4" data-pixels-per-unit="10"><rect x="-4" y="2" width="4" height="4"/></svg>)");
    ASSERT_TRUE(sprite);
    // 20 by 10 pixels at 10 pixels per unit are 2 by 1 units, and the pivot (0, 1) lies at the
    // origin, so the rect runs from y = -1 up to 0.
    EXPECT_EQ(sprite->LocalRect(), (Rect{0, -1, 2, 1}));
    EXPECT_EQ(sprite->Border().right, 3);

    // Widths are 20 times the scale at first, 20 and 60. Further up they step to a larger size,
    // 240 to 256 and 1000 to 1024, and the huge scale shows the cap of 2048.
    for (const auto [scale, width] : {std::pair(1.0f, 20), {3.0f, 60}, {12.0f, 256}, {50.0f, 1024}, {1e9f, 2048}}) {
        const Bitmap pixels = PixelsOf(sprite->Resolve(scale));
        ASSERT_EQ(pixels.width, width);
        ASSERT_EQ(pixels.height, width / 2);
        // The red rect fills the view box's left half, x from -4 to 0 of -4 to 4. The two pixels
        // on either side of the middle would change if the view box's origin were ignored or the
        // picture were shifted by one column.
        EXPECT_THAT(pixels.At(width / 2 - 1, pixels.height - 1), IsColor({255, 0, 0, 255})) << scale;
        EXPECT_EQ(pixels.At(width / 2, 0).a, 0) << scale;
    }
    // Widths of 220 and 240 both step up to 256, so both scales get the same place in the texture.
    EXPECT_EQ(sprite->Resolve(11).uv, sprite->Resolve(12).uv) << "a zoom reuses pictures";
    EXPECT_EQ(sprite->Resolve(1, true).uv, (Rect{0, 0, 1, 1}));
}

TEST_F(SpritesTest, APictureIsPaintedOnceForEachSizeAcrossLoadsAndTextures) {
    // The data-test attribute paints nothing; it makes this text unlike that of the other tests,
    // so that the shared cache cannot already hold it.
    constexpr std::string_view kSvg =
        R"(<svg viewBox="0 0 40 20"><rect width="20" height="20" fill="#0f0" data-test="across loads"/></svg>)";
    const SvgPaintCache& cache = SvgPaintCache::Shared();
    const SpritePtr first = Sprites::Decode(AsBytes(kSvg));
    const size_t paints = cache.Paints();
    const Bitmap atlased = PixelsOf(first->Resolve(2));
    EXPECT_EQ(cache.Paints(), paints + 1);

    // A custom material puts it on a texture of its own, and the package loads it again for the next opening.
    EXPECT_EQ(PixelsOf(first->Resolve(2, true)).pixels, atlased.pixels);
    const SpritePtr reloaded = Sprites::Decode(AsBytes(kSvg));
    EXPECT_EQ(PixelsOf(reloaded->Resolve(2)).pixels, atlased.pixels);
    EXPECT_EQ(cache.Paints(), paints + 1);

    // Two more paints: scale 3 is a new size of the same text, and the recoloured text is a new
    // picture at a size already painted for the old one.
    reloaded->Resolve(3);
    Sprites::FromSvg(std::string(kSvg).replace(kSvg.find("#0f0"), 4, "#00f"))->Resolve(2);
    EXPECT_EQ(cache.Paints(), paints + 3) << "another size and another picture are painted";
}

TEST_F(SpritesTest, APaintedPictureGoesWithTheLastSpriteThatAskedForIt) {
    constexpr std::string_view kSvg =
        R"(<svg viewBox="0 0 30 30"><circle cx="15" cy="15" r="15" fill="#f0f" data-test="last holder"/></svg>)";
    const SvgPaintCache& cache = SvgPaintCache::Shared();
    const size_t count = cache.Count();
    const size_t bytes = cache.Bytes();
    SpritePtr closed = Sprites::Decode(AsBytes(kSvg));
    // Scale 4 is asked for twice, the second time for a texture of its own, yet makes one entry;
    // scale 8 makes the other. Hence two more entries below.
    closed->Resolve(4);
    closed->Resolve(4, true);
    closed->Resolve(8);
    // A screen that loads the picture anew while the first still shows it.
    SpritePtr open = Sprites::Decode(AsBytes(kSvg));
    const size_t paints = cache.Paints();
    open->Resolve(4);
    EXPECT_EQ(cache.Paints(), paints);
    EXPECT_EQ(cache.Count(), count + 2);

    // Only this sprite asked for scale 8, so that entry goes with it, while scale 4 is still held
    // by the open one.
    closed.reset();
    EXPECT_EQ(cache.Count(), count + 1) << "the size that the open one shows stays";
    open.reset();
    EXPECT_EQ(cache.Count(), count);
    EXPECT_EQ(cache.Bytes(), bytes);
}

TEST_F(SpritesTest, GradientsSpanTheirShapeHoweverTheyAreWritten) {
    const std::pair<const char*, const char*> gradients[] = {
        {"linearGradient", R"(x1="0" y1="0" x2="0" y2="1")"},
        {"linearGradient", R"(x1="0%" y1="0%" x2="0%" y2="100%")"},
        {"linearGradient", R"(x1="0" y1="20" x2="0" y2="60" gradientUnits="userSpaceOnUse")"},
        {"radialGradient", R"(cx="0.5" cy="0" r="1")"}};
    for (const auto& [tag, attributes] : gradients) {
        const SpritePtr sprite = Sprites::FromSvg(fmt::format(
            R"svg(<svg viewBox="0 0 60 60"><defs><{0} id="g" {1}><stop offset="0" stop-color="#f00"/>
                  <stop offset="1" stop-color="#00f"/></{0}></defs>
                  <rect x="20" y="20" width="40" height="40" fill="url(#g)"/></svg>)svg",
            tag, attributes));
        // The pixel's centre, y = 30.5, is about a quarter of the way from 20 to 60, so the colour
        // is near three quarters red and one quarter blue. The radial gradient is centred on the
        // rect's top edge with a radius of 40, which gives the same fraction straight below its
        // centre.
        EXPECT_THAT(sprite->ReadPixels().At(40, 30), IsColor({191, 0, 64, 255}, 8)) << attributes;
    }
}

TEST_F(SpritesTest, ALargePicturePaintedInBandsMatchesItPaintedWhole) {
    // Shapes, a stroke and a gradient cross the bands' seams; the view box does not start at the origin.
    const std::string svg =
        R"svg(<svg width="1200" height="600" viewBox="-10 5 100 50"><defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">
        <stop offset="0" stop-color="#f80"/><stop offset="1" stop-color="#08f"/></linearGradient></defs>
        <rect x="-10" y="5" width="100" height="50" fill="url(#g)"/>
        <circle cx="40" cy="30" r="22" fill="#2a6" stroke="#fff" stroke-width="3"/>
        <path d="M-8 50 L88 8" stroke="#000" stroke-width="1.3" fill="none"/></svg>)svg";
    constexpr int kWidth = 1200;
    constexpr int kHeight = 600;
    const Bitmap banded = Sprites::FromSvg(svg)->ReadPixels();
    // The loop below uses one index for both bitmaps, so their sizes must agree before it runs.
    ASSERT_EQ(banded.width, kWidth);
    ASSERT_EQ(banded.height, kHeight);

    const Bitmap expected = RasterizeSvg(svg, kWidth, kHeight).value();
    int worst = 0;
    size_t worstAt = 0;
    int off = 0;
    for (size_t at = 0; at < expected.pixels.size(); ++at) {
        const Color32 a = banded.pixels[at];
        const Color32 b = expected.pixels[at];
        const int difference =
            std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
        if (difference > worst) std::tie(worst, worstAt) = std::pair(difference, at);
        // Differences of one or two steps in a channel are not counted; the limit below lets 7200
        // of the 720000 pixels differ by more.
        if (difference > 2) ++off;
    }
    // The rasteriser steps each edge down from where it starts, so a long slanted edge lands a fraction of a pixel
    // apart when a band starts it afresh: a few edge pixels differ a little, nothing else.
    EXPECT_LT(off, kWidth * kHeight / 100);
    EXPECT_LE(worst, 48) << "at row " << worstAt / kWidth << ", column " << worstAt % kWidth;
}

TEST_F(SpritesTest, DecodesPngAndJpegTheRightWayUp) {
    // One odd pixel in a corner of a bitmap that is not square shows a flip on either axis, and
    // its alpha of 128 shows whether colours come back unchanged by transparency.
    Bitmap bitmap(3, 2, {0, 0, 255, 255});
    bitmap.At(0, 0) = {255, 0, 0, 128};
    const SpritePtr sprite = Sprites::Decode(EncodePng(bitmap));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->ReadPixels().pixels, bitmap.pixels);
    // Sprite rects count y from the bottom: in a texture two pixels high, y = 1 is the top row,
    // where the odd pixel lies.
    EXPECT_THAT(Sprite::Create(sprite->GetTexture(), Rect{0, 1, 1, 1})->ReadPixels().At(0, 0),
                IsColor(bitmap.At(0, 0)));

    std::ifstream file(TestData("engine/red_over_blue.jpg"), std::ios::binary);
    const auto photo = DecodeImage(Bytes(std::istreambuf_iterator<char>(file), {}));
    ASSERT_TRUE(photo);
    // JPEG is lossy, so the colours are compared with some leeway, away from the border between
    // the halves.
    EXPECT_THAT(photo->At(8, 2), IsColor({255, 0, 0, 255}, 8));
    EXPECT_THAT(photo->At(8, 29), IsColor({0, 0, 255, 255}, 8));
}

TEST_F(SpritesTest, BrokenFilesGiveNoSprite) {
    const Bytes png = EncodePng(Bitmap(64, 64));
    // A PNG's signature and header chunk take 33 bytes, so 40 keep the picture's size but none of
    // its pixels.
    EXPECT_FALSE(Sprites::Decode(ByteView(png).first(40)));
    for (const char* text : {"", "GIF89a", "<svg", "<svg></svg>", R"(<svg viewBox="0 0 0 5"/>)", R"(<svg width="5>)"}) {
        EXPECT_FALSE(Sprites::Decode(AsBytes(text))) << text;
    }
}

TEST_F(SpritesTest, EveryShippedSpriteLoadsAndAMissingOneIsAProblem) {
    // The second Get must return the very same sprite, not an equal one. A picture counts as blank
    // when no pixel has an alpha above 0.
    for (const std::string& name : Sprites::Names()) {
        const SpritePtr sprite = Sprites::Get(name);
        ASSERT_TRUE(sprite) << name;
        EXPECT_EQ(Sprites::Get(name), sprite);
        EXPECT_TRUE(std::ranges::any_of(sprite->ReadPixels().pixels, &Color32::a)) << name << " is blank";
    }
    // Find reports nothing for a missing name while Get records a problem, so the empty list must
    // be checked between the two. That check also covers the loading of the shipped sprites above.
    EXPECT_FALSE(Sprites::Find("no/such"));
    EXPECT_THAT(Problems::All(), testing::IsEmpty());
    EXPECT_FALSE(Sprites::Get("no/such"));
    EXPECT_THAT(Problems::All(), testing::ElementsAre(testing::HasSubstr("no/such")));
    Problems::Clear();
}

TEST(BuiltInAssetsTest, NamesCannotLeaveTheFolder) {
    // The names climb out directly, climb out through a subfolder, and give the path of a picture
    // that another test here opens.
    for (const std::string& name : {std::string("../../CMakeCache.txt"), std::string("sprites/../../../CMakeCache.txt"),
                                    TestData("engine/red_over_blue.jpg").string()}) {
        EXPECT_FALSE(BuiltInAssets::ReadText(name)) << name;
    }
}

}  // namespace
}  // namespace veltrix::test
