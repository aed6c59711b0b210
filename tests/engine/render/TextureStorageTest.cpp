#include "Sketch.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTextures.h"

namespace veltrix::test {
namespace {

constexpr int kSide = 1024;
constexpr size_t kPageBytes = size_t{kSide} * kSide * 4;

/// A screen that shows the lower left 16 x 8 texels of one page, which keeps no copy, as an atlas page does, on white.
class TextureStorageTest : public RenderTest {
public:
    TextureStorageTest() {
        SetScreen(64, 32);
        Node::Create("Camera")->AddComponent<Camera>()->SetBackgroundColor(kWhite);
        Sketch::Add([this](DrawList& list) {
            const float texel = 1.0f / kSide;
            if (page) list.AddRect({0, 0, 64, 32}, {.texture = page}, {0, 0, 16 * texel, 8 * texel});
        });
    }

    /// A new page of that height, with 8 x 8 texels of one colour at `x`.
    static TexturePtr Page(Color color, int height = kSide, int x = 0) {
        TexturePtr texture = Texture::Create(kSide, height);
        texture->AddPixels(Bitmap(8, 8, color), x, 0);
        return texture;
    }

    struct Shown {
        size_t allocated = 0;
        /// Of the texels at 0 and at 8.
        Color32 first;
        Color32 second;
    };

    /// Shows it in place of the one shown before, which went out of sight a frame before and goes in the frame that
    /// first draws its successor, as a page reused once idle does.
    Shown Show(TexturePtr next) {
        TexturePtr previous = std::exchange(page, nullptr);
        RenderFrame();
        page = std::move(next);
        previous.reset();
        const Picture picture = RenderFrame();
        return {Stats().textureBytes, picture.At(16, 16), picture.At(48, 16)};
    }

    TexturePtr page;
};

TEST_F(TextureStorageTest, ANewPageTakesOverTheStorageOfOneThatWentAndShowsOnlyItsOwnPixels) {
    // The one shown before has gone by the next one's first drawing.
    EXPECT_EQ(Show(Page(kRed, kSide, 8)).allocated, kPageBytes);
    for (const Color color : {kGreen, kBlue, kRed, kGreen, kBlue}) {
        const Shown shown = Show(Page(color));
        EXPECT_EQ(shown.allocated, 0u);
        EXPECT_THAT(shown.first, IsColor(color)) << "what the storage held before is drawn over";
        EXPECT_THAT(shown.second, IsColor(kWhite)) << "and the rest of it is clear, as fresh storage is";
    }

    // Another size does not fit it, nor it the next.
    EXPECT_EQ(Show(Page(kGreen, kSide / 2)).allocated, kPageBytes / 2);
    const Shown shown = Show(Page(kBlue));
    EXPECT_EQ(shown.allocated, kPageBytes);
    EXPECT_THAT(shown.first, IsColor(kBlue));
}

TEST_F(TextureStorageTest, StorageIsHandedOnOnlyFromPagesOfAdditionsAndOnlyInTheFrameTheyWent) {
    // A picture sent whole keeps its storage to itself.
    EXPECT_EQ(Show(Texture::Create(Bitmap(kSide, kSide, kRed))).allocated, kPageBytes);
    EXPECT_EQ(Show(Page(kGreen)).allocated, kPageBytes);

    std::vector<TexturePtr> many(4);
    Sketch::Add([&](DrawList& list) {
        for (const TexturePtr& texture : many) {
            if (texture) list.AddRect({0, 0, 1, 1}, {.texture = texture});
        }
    });
    std::ranges::generate(many, [] { return Page(kBlue); });
    RenderFrame();
    EXPECT_EQ(Stats().textureBytes, many.size() * kPageBytes);

    // Pages out of sight that go together hand on their storage to as many drawn first in that frame.
    std::vector<TexturePtr> hidden = std::exchange(many, std::vector<TexturePtr>(many.size()));
    RenderFrame();
    hidden.clear();
    std::ranges::generate(many, [] { return Page(kGreen); });
    RenderFrame();
    EXPECT_EQ(Stats().textureBytes, 0u);

    // Pages shown in the frame before are still held while their successors are first drawn.
    std::ranges::generate(many, [] { return Page(kRed); });
    RenderFrame();
    EXPECT_EQ(Stats().textureBytes, many.size() * kPageBytes);
    // What they leave once gone, no later page takes.
    many.assign(many.size(), nullptr);
    RenderFrame();
    std::ranges::generate(many, [] { return Page(kBlue); });
    RenderFrame();
    EXPECT_EQ(Stats().textureBytes, many.size() * kPageBytes);
}

TEST_F(TextureStorageTest, StorageOfAnotherSizeIsNotTakenAndGoesWhenLetGo) {
    gl::SpareStorage spares;
    gl::GlTexture smaller;
    const GLuint name = smaller.Name();
    glBindTexture(GL_TEXTURE_2D, name);
    spares.Keep(std::move(smaller), {kSide, kSide / 2});
    EXPECT_FALSE(spares.Take({kSide, kSide}));
    EXPECT_TRUE(glIsTexture(name));
    spares.LetGo();
    EXPECT_FALSE(glIsTexture(name));
}

TEST_F(TextureStorageTest, NoUnitHoldsATextureOnceAFrameIsDrawn) {
    // Pages deleted while units were left bound from earlier draws kept their storage in the software driver.
    std::vector<TexturePtr> pages(4);
    std::ranges::generate(pages, [] { return Page(kBlue); });
    Sketch::Add([&](DrawList& list) {
        for (const TexturePtr& texture : pages) list.AddRect({0, 0, 1, 1}, {.texture = texture});
    });
    RenderFrame();
    for (GLuint unit = 0; unit <= gl::GlProgram::kMaskUnit; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        GLint bound = -1;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        EXPECT_EQ(bound, 0) << "unit " << unit;
    }
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace
}  // namespace veltrix::test
