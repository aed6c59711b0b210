/*
 * Renders a text component through a camera and looks at single pixels, first after changes to its
 * alpha and text, then after the atlas page with its glyphs was given up.
 */
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/text/TextRenderer.h"
#include "support/engine/RenderTest.h"

namespace veltrix::test {
namespace {

using TextRendererTest = RenderTest;

// Puts one big red letter in front of a new camera, its strokes broad enough to be tested at
// single pixels.
TextRenderer* AddRedT() {
    Node::Create("Camera")->AddComponent<Camera>()->SetOrthographicSize(0.5f);
    auto* text = Node::Create("Counter")->AddComponent<TextRenderer>(
        "T", TextStyle{.font = Font::Default(FontWeight::Black), .size = 1});
    text->SetColor(Color::Hex(0xFF0000));
    return text;
}

TEST_F(TextRendererTest, DrawsUprightAroundItsNodeAndFollowsChanges) {
    SetScreen(100, 100);
    TextRenderer* text = AddRedT();

    const Picture letter = RenderFrame();
    // The stem is found at y 20 and the bar at y 80, so this picture counts its rows from the
    // bottom.
    EXPECT_THAT(letter.At(50, 20), IsColor(Color::Hex(0xFF0000))) << "the stem";
    EXPECT_THAT(letter.At(28, 80), IsColor(Color::Hex(0xFF0000))) << "the bar";
    EXPECT_THAT(letter.At(28, 20), IsColor(Color::White()));

    text->SetAlpha(0.5f);
    // Half of red over white leaves green and blue at half, hence FF8080.
    EXPECT_THAT(RenderFrame().At(50, 20), IsColor(Color::Hex(0xFF8080)));
    text->SetText("");
    EXPECT_THAT(RenderFrame().At(50, 20), IsColor(Color::White()));
}

TEST_F(TextRendererTest, ALabelWhoseGlyphPageWasGivenUpIsLaidAgainOnTheFreshPage) {
    SetScreen(100, 100);
    Atlas::Shared().Clear();
    TextRenderer* text = AddRedT();
    RenderFrame();
    // Adding one more pixel returns the page in use, which is the one with the letter. The weak
    // pointer watches that page without keeping it alive.
    const std::weak_ptr<Texture> glyphPage = Atlas::Shared().Add(Bitmap(1, 1)).texture;

    // While hidden, the label must not hold on to its page. Shown again, it has to be laid out
    // anew, or it would draw nothing or keep the old page.
    text->GetNode()->SetActive(false);
    ASSERT_TRUE(RenderUntilGivenUp(glyphPage));
    EXPECT_TRUE(glyphPage.expired()) << "the hidden label holds the page given up";
    text->GetNode()->SetActive(true);
    EXPECT_THAT(RenderFrame().At(50, 20), IsColor(Color::Hex(0xFF0000)));
    EXPECT_TRUE(glyphPage.expired()) << "the label still holds the page given up";
}

}  // namespace
}  // namespace veltrix::test
