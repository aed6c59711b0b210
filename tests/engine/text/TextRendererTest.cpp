#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/text/TextRenderer.h"
#include "support/engine/RenderTest.h"

namespace veltrix::test {
namespace {

using TextRendererTest = RenderTest;

TEST_F(TextRendererTest, DrawsUprightAroundItsNodeAndFollowsChanges) {
    SetScreen(100, 100);
    Node::Create("Camera")->AddComponent<Camera>()->SetOrthographicSize(0.5f);
    auto* text = Node::Create("Counter")->AddComponent<TextRenderer>(
        "T", TextStyle{.font = Font::Default(FontWeight::Black), .size = 1});
    text->SetColor(Color::Hex(0xFF0000));

    const Picture letter = RenderFrame();
    EXPECT_THAT(letter.At(50, 20), IsColor(Color::Hex(0xFF0000))) << "the stem";
    EXPECT_THAT(letter.At(28, 80), IsColor(Color::Hex(0xFF0000))) << "the bar";
    EXPECT_THAT(letter.At(28, 20), IsColor(Color::White()));

    text->SetAlpha(0.5f);
    EXPECT_THAT(RenderFrame().At(50, 20), IsColor(Color::Hex(0xFF8080)));
    text->SetText("");
    EXPECT_THAT(RenderFrame().At(50, 20), IsColor(Color::White()));
}

}  // namespace
}  // namespace veltrix::test
