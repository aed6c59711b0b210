/*
 * Checks the textured quads that laid-out text becomes: how they sit on the pixel grid, when they
 * share an atlas texture, and in what order shadow, outline and letters are drawn. It also checks
 * the sprite made from an icon's name.
 */
#include "engine/base/Problems.h"
#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"
#include "engine/text/Icons.h"
#include "engine/text/TextMesh.h"
#include "support/engine/EngineTest.h"

namespace veltrix::test {
namespace {

class TextMeshTest : public EngineTest {
protected:
    // The box starts at 0.3, off the pixel grid at all the scales used, so quads land on whole
    // pixels only if the builder puts them there.
    static std::vector<TextQuad> Quads(std::string_view text, float scale, const TextEffects& effects = {}) {
        const TextLayout layout = ShapedText(text, {.size = 16}).LayOut({0.3f, 0.3f, 101, 33});
        return BuildTextQuads(layout, Color::Hex(0x0000FF, 0.5f), effects, scale);
    }
};

TEST_F(TextMeshTest, EachTexelFallsOnOnePixelAtEveryScale) {
    for (const float scale : {1.0f, 2.0f, 3.0f}) {
        const std::vector<TextQuad> quads = Quads("Wig 😀", scale);
        // Three letters and the emoji; the blank gets no quad.
        ASSERT_EQ(quads.size(), 4u);
        for (const TextQuad& quad : quads) {
            const Vec2 corner = quad.rect.Min() * scale;
            EXPECT_NEAR(glm::distance(corner, glm::round(corner)), 0, 0.001);
            // Size in pixels equals size in texels, so the glyph is drawn without being stretched.
            EXPECT_NEAR(glm::distance(quad.rect.Size() * scale, quad.uv.Size() * quad.texture->Size()), 0, 0.01);
            EXPECT_EQ(quad.texture, quads[0].texture);
        }
    }
}

TEST_F(TextMeshTest, GlyphsAreKeptUntilTheAtlasStartsAfresh) {
    const TextQuad first = Quads("a", 2)[0];
    EXPECT_EQ(Quads("a", 2)[0].uv, first.uv);
    Atlas::Shared().Clear();
    EXPECT_NE(Quads("a", 2)[0].texture, first.texture);
}

TEST_F(TextMeshTest, ShadowsAndOutlinesLieUnderAllLettersAndEmojiKeepTheirColours) {
    const auto quads =
        Quads("o😀", 2, {.outlineWidth = 2, .shadowColor = Color::Hex(0, 0.5f), .shadowOffset = {0, -3}});
    ASSERT_EQ(quads.size(), 4u);
    // The shadow's own alpha is multiplied by that of the text: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(quads[0].color, Color::Hex(0, 0.25f));
    EXPECT_FLOAT_EQ(quads[0].rect.y, quads[1].rect.y - 3);
    // An outline of 2 on both sides adds 4; the tolerance covers rounding to half units at scale
    // 2.
    EXPECT_NEAR(quads[1].rect.width, quads[2].rect.width + 4, 0.6);
    EXPECT_EQ(quads[2].color, Color::Hex(0x0000FF, 0.5f));
    // The emoji takes only the alpha of the text, not its blue.
    EXPECT_EQ(quads[3].color, Color::White().WithAlpha(0.5f));
}

TEST_F(TextMeshTest, AnIconBecomesAnUprightSprite) {
    const Bitmap pixels = IconSprite("home")->ReadPixels();
    ASSERT_EQ(pixels.width, 24);
    // Rows count from the top here, so the roof has the smaller y.
    EXPECT_EQ(pixels.At(12, 6).a, 255) << "the roof";
    EXPECT_EQ(pixels.At(12, 18).a, 0) << "the door";
    EXPECT_FALSE(IconSprite("homes"));
    EXPECT_EQ(Problems::All().size(), 1u);
    Problems::Clear();
}

}  // namespace
}  // namespace veltrix::test
