#include "Sketch.h"
#include "engine/render/Camera.h"

namespace veltrix::test {
namespace {

constexpr int kSide = 1024;
constexpr size_t kPageBytes = size_t{kSide} * kSide * 4;

/// A 64 px screen that shows the lower left 8 x 8 texels of one page, which keeps no copy, as an atlas page does.
class TextureStorageTest : public RenderTest {
public:
    TextureStorageTest() {
        SetScreen(64, 64);
        Node::Create("Camera")->AddComponent<Camera>()->SetBackgroundColor(kWhite);
        Sketch::Add([this](DrawList& list) {
            const float corner = 8.0f / kSide;
            if (page) list.AddRect({0, 0, 64, 64}, {.texture = page}, {0, 0, corner, corner});
        });
    }

    /// A new page of that height, whose corner is one colour; the one shown before goes.
    static TexturePtr Page(Color color, int height = kSide) {
        TexturePtr texture = Texture::Create(kSide, height);
        texture->AddPixels(Bitmap(8, 8, color), 0, 0);
        return texture;
    }

    /// The storage allocated to draw it, and the colour shown.
    std::pair<size_t, Color32> Show(TexturePtr shown) {
        page = std::move(shown);
        const Picture picture = RenderFrame();
        return {Stats().textureBytes, picture.At(32, 32)};
    }

    TexturePtr page;
};

TEST_F(TextureStorageTest, ANewPageTakesOverTheStorageOfOneThatWentAndShowsOnlyItsOwnPixels) {
    // The first two need storage: the one shown before goes only once the second was drawn.
    EXPECT_EQ(Show(Page(kRed)).first, kPageBytes);
    EXPECT_EQ(Show(Page(kGreen)).first, kPageBytes);
    for (const Color color : {kBlue, kRed, kGreen, kBlue, kRed}) {
        const auto [allocated, shown] = Show(Page(color));
        EXPECT_EQ(allocated, 0u);
        EXPECT_THAT(shown, IsColor(color)) << "what the storage held before is drawn over";
    }

    // Another size does not fit it.
    EXPECT_EQ(Show(Page(kGreen, kSide / 2)).first, kPageBytes / 2);
    EXPECT_THAT(Show(Page(kBlue)).second, IsColor(kBlue));
}

TEST_F(TextureStorageTest, StorageIsHandedOnOnlyFromPagesOfAdditionsAndOnlyAFewAreKept) {
    // A picture sent whole keeps its storage to itself.
    EXPECT_EQ(Show(Texture::Create(Bitmap(kSide, kSide, kRed))).first, kPageBytes);
    EXPECT_EQ(Show(Page(kGreen)).first, kPageBytes);
    EXPECT_EQ(Show(Page(kBlue)).first, kPageBytes);

    // Of many pages that went at once, two are kept.
    std::vector<TexturePtr> many(5);
    Sketch::Add([&](DrawList& list) {
        for (const TexturePtr& texture : many) {
            if (texture) list.AddRect({0, 0, 1, 1}, {.texture = texture});
        }
    });
    std::ranges::generate(many, [] { return Page(kBlue); });
    RenderFrame();
    many.assign(5, nullptr);
    page.reset();
    RenderFrame();
    std::ranges::generate(many, [] { return Page(kGreen); });
    RenderFrame();
    EXPECT_EQ(Stats().textureBytes, 3 * kPageBytes);
}

}  // namespace
}  // namespace veltrix::test
