#include <gtest/gtest.h>

#include "engine/assets/Sprites.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/graphics/Image.h"
#include "liveops/postcard/ui/screen/PostcardStageView.h"
#include "support/engine/RenderTest.h"
#include "support/engine/UiTest.h"

namespace veltrix::postcard::test {
namespace {

using veltrix::test::FrameOf;
using veltrix::test::RenderTest;

using PostcardCardLookTest = RenderTest;

TEST_F(PostcardCardLookTest, ThePictureStaysInsideTheFramesRoundedCorners) {
    constexpr int kScreen = 400;
    SetScreen(kScreen, kScreen);
    const PostcardStageViewSettings settings{.HasGlow = false, .HasShadow = false, .HasMissClickButton = false};
    Node* node = veltrix::test::Show(*this, PostcardStageView::Template(settings, nullptr, nullptr));
    const Bitmap red(8, 8, {255, 0, 0, 255});
    Node* picture = node->Find("WinRoot/Card/Picture");
    ASSERT_NE(picture, nullptr);
    picture->GetComponent<Image>()->SetSprite(Sprite::Create(Texture::Create(red)));
    const veltrix::test::Picture shot = RenderFrame();
    const Rect card = FrameOf(node);
    ASSERT_GT(card.width, 200);
    // A frame's width in from each corner lies outside its rounded edge, where no red of the picture may show.
    const float in = 6.5f;
    for (const Vec2& corner :
         {Vec2{card.x + in, card.y + in}, Vec2{card.x + card.width - in, card.y + in},
          Vec2{card.x + in, card.y + card.height - in}, Vec2{card.x + card.width - in, card.y + card.height - in}}) {
        const Color32 pixel = shot.At(Vec2{corner.x, kScreen - corner.y});
        EXPECT_GT(pixel.g, 190) << corner.x << ", " << corner.y;
    }
    // The middle shows the picture.
    EXPECT_LT(shot.At(Vec2{card.x + card.width / 2, kScreen - (card.y + card.height / 2)}).g, 10);
}

}  // namespace
}  // namespace veltrix::postcard::test
