#include <algorithm>
#include <mutex>

#include "engine/base/Workers.h"
#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"
#include "support/engine/EngineTest.h"

namespace veltrix::test {
namespace {

using SpriteTest = EngineTest;

TEST_F(SpriteTest, AScalablePictureOnItsOwnTextureIsPaintedOnceForEachSize) {
    int paints = 0;
    const SpritePtr sprite = Sprite::CreateScalable({100, 50}, [&](int width, int height) {
        ++paints;
        return Bitmap(width, height, {0, 255, 0, 255});
    });
    // Too large for the atlas: the texture it has there already is its own.
    const TextureRegion large = sprite->Resolve(8);
    EXPECT_EQ(sprite->Resolve(8, true).texture, large.texture);
    EXPECT_EQ(paints, 1);

    // A small one shares an atlas page, which custom shaders cannot take for the whole picture.
    const TextureRegion small = sprite->Resolve(1);
    const TextureRegion alone = sprite->Resolve(1, true);
    EXPECT_NE(alone.texture, small.texture);
    EXPECT_EQ(alone.uv, (Rect{0, 0, 1, 1}));
    EXPECT_EQ(sprite->Resolve(1, true).texture, alone.texture);
    EXPECT_EQ(paints, 3);
}

TEST_F(SpriteTest, APicturePaintedOnceStretchesToEverySizeWithoutRepainting) {
    std::vector<std::pair<int, int>> paints;
    const SpritePtr sprite = Sprite::CreateScalable({40, 20},
                                                    [&](int width, int height) {
                                                        paints.emplace_back(width, height);
                                                        return Bitmap(width, height, {255, 255, 255, 255});
                                                    },
                                                    {.pixelsPerUnit = 50, .border = {2, 4, 6, 8}});
    const SpritePtr once = Sprite::PaintedOnce(sprite, 200);
    ASSERT_EQ(paints, (std::vector<std::pair<int, int>>{{200, 100}}));

    // Where it was in world units, border included, so swapping it in moves nothing.
    EXPECT_EQ(once->LocalRect(), sprite->LocalRect());
    EXPECT_EQ(once->Border().left / once->PixelsPerUnit(), sprite->Border().left / sprite->PixelsPerUnit());
    EXPECT_EQ(once->Border().top / once->PixelsPerUnit(), sprite->Border().top / sprite->PixelsPerUnit());
    const TexturePtr texture = once->Resolve(0.5f).texture;
    EXPECT_EQ(once->Resolve(40).texture, texture);
    EXPECT_EQ(texture->Width(), 200);
    EXPECT_EQ(paints.size(), 1u);

    // A plain texture has nothing to paint.
    EXPECT_EQ(Sprite::PaintedOnce(once, 999), once);
}

TEST_F(SpriteTest, PaintingAheadRunsOnTheWorkersOnlyAPainterThatIsSafeThere) {
    std::mutex mutex;
    std::vector<std::pair<int, bool>> paints;
    const auto painter = [&](int width, int height) {
        const std::scoped_lock lock(mutex);
        paints.emplace_back(std::max(width, height), Workers::IsMainThread());
        return Bitmap(width, height, {255, 255, 255, 255});
    };
    // From 100 to 150 pixels the frames ask for the quarter octaves 108, 128 and 152.
    Sprite::PaintAhead(Sprite::CreateScalable({100, 50}, painter, {}, true), 100, 150);
    ASSERT_TRUE(Workers::WaitUntilIdle());
    std::ranges::sort(paints);
    EXPECT_EQ(paints, (std::vector<std::pair<int, bool>>{{108, false}, {128, false}, {152, false}}));

    // One that keeps state of the main thread's, such as a stand-in, is left for its frame to paint.
    paints.clear();
    Sprite::PaintAhead(Sprite::CreateScalable({100, 50}, painter), 100, 150);
    ASSERT_TRUE(Workers::WaitUntilIdle());
    EXPECT_TRUE(paints.empty());
}

TEST_F(SpriteTest, AtlasPagesIdleOrFilledLongAgoAreReusedAndTheirPicturesArePaintedAgain) {
    Atlas& atlas = Atlas::Shared();
    atlas.Clear();
    // The first page is low: a picture as tall fills it, and it is drawn from throughout.
    std::vector<TexturePtr> pages = {
        atlas.Add(Bitmap(Atlas::kMaxEntrySize, Atlas::kFirstPageHeight - 2, {255, 255, 255, 255})).texture};
    int paints = 0;
    const SpritePtr sprite = Sprite::CreateScalable({8, 8}, [&](int width, int height) {
        ++paints;
        return Bitmap(width, height, {0, 255, 0, 255});
    });
    std::weak_ptr<Texture> first = sprite->Resolve(1).texture;
    pages.push_back(first.lock());
    EXPECT_NE(pages[1], pages[0]);
    // Each fills the rest of a page, and is too tall for the first.
    const Bitmap large(Atlas::kMaxEntrySize, Atlas::kMaxEntrySize, {255, 255, 255, 255});
    while (atlas.PageCount() < Atlas::kPagesBeforeReuse) {
        const TexturePtr page = atlas.Add(large).texture;
        if (page != pages.back()) pages.push_back(page);
    }
    ASSERT_EQ(pages.size(), Atlas::kPagesBeforeReuse);
    const auto drawFor = [&](uint64_t frames, const std::vector<TexturePtr>& drawn) {
        for (uint64_t frame = 0; frame < frames; ++frame) {
            atlas.Trim();
            for (const TexturePtr& page : drawn) atlas.NoteDrawn(page.get());
        }
    };

    // The first page that a large picture filled is idle; the rest are drawn from.
    const auto allBut = [&](const TexturePtr& idle) {
        std::vector<TexturePtr> drawn = pages;
        std::erase(drawn, idle);
        return drawn;
    };
    drawFor(Atlas::kIdleFrames, allBut(pages[2]));
    const TexturePtr idle = std::exchange(pages[2], atlas.Add(large).texture);
    EXPECT_EQ(atlas.PageCount(), Atlas::kPagesBeforeReuse);
    EXPECT_EQ(atlas.GivenUp(), 1u);
    EXPECT_TRUE(atlas.GaveUp(idle.get()));
    EXPECT_NE(pages[2], idle) << "pictures drawn from the old one stay right";
    EXPECT_EQ(sprite->Resolve(1).texture, first.lock());
    EXPECT_EQ(paints, 1);

    // Every page is drawn from: the sprite's, filled longest ago of those tall enough, is given up, and it is painted
    // again on the fresh one.
    drawFor(Atlas::kIdleFrames, pages);
    pages[1].reset();
    atlas.Add(large);
    EXPECT_TRUE(first.expired());
    first = sprite->Resolve(1).texture;
    EXPECT_EQ(paints, 2);
    EXPECT_FALSE(atlas.GaveUp(first.lock().get()));
    EXPECT_FALSE(atlas.GaveUp(pages[0].get()));
    EXPECT_EQ(sprite->Resolve(1).texture, first.lock());
    EXPECT_EQ(atlas.PageCount(), Atlas::kPagesBeforeReuse);

    // Not again so soon: a page is added instead, and goes when idle.
    const TexturePtr added = atlas.Add(large).texture;
    EXPECT_EQ(atlas.PageCount(), Atlas::kPagesBeforeReuse + 1);
    EXPECT_EQ(paints, 2);
    pages[1] = first.lock();
    drawFor(Atlas::kIdleFrames, pages);
    EXPECT_EQ(atlas.PageCount(), Atlas::kPagesBeforeReuse);
    EXPECT_TRUE(atlas.GaveUp(added.get()));
}

}  // namespace
}  // namespace veltrix::test
