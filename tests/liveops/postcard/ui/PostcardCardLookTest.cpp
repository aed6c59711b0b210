#include <filesystem>

#include <gtest/gtest.h>

#include "core/files/File.h"
#include "engine/assets/Sprites.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/graphics/Image.h"
#include "liveops/postcard/ui/screen/PostcardStageView.h"
#include "support/engine/RenderTest.h"
#include "support/engine/UiTest.h"
#include "ui/kit/builders/Art.h"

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

TEST_F(PostcardCardLookTest, TheShippedCardBackgroundsKeepTheFramesCornersAtTheCardsSize) {
    constexpr int kScreen = 400;
    SetScreen(kScreen, kScreen);
    const std::filesystem::path postcards =
        std::filesystem::canonical(veltrix::test::TestData("")) / "../../assets/liveops/events/postcard";
    for (const char* set : {"seaside", "alpine"}) {
        SCOPED_TRACE(set);
        const SpritePtr background =
            Sprites::FromSvg(core::File::ReadAllText((postcards / set / "sprites/card.svg").string()));
        ASSERT_NE(background, nullptr);
        Node* backdrop = veltrix::test::Show(*this, ui::Fill(Color::Black()).Inset());
        // The template's radius, with the background alone: it shows through a dimmed card and shapes the sheen of
        // its win.
        const PostcardStageViewSettings settings{
            .CornerRadius = 20, .HasGlow = false, .HasShadow = false, .HasMissClickButton = false};
        Node* node = veltrix::test::Show(*this, PostcardStageView::Template(settings, background, nullptr), 1);
        node->Find("WinRoot/Card")->SetActive(false);
        node->Find("WinRoot/Frame")->SetActive(false);
        const veltrix::test::Picture shot = RenderFrame();
        const Rect card = FrameOf(node);
        ASSERT_GT(card.width, 200);
        // Inside a corner of radius 20, and outside one of the radius that the sprite's own would stretch to.
        const Vec2 corner{card.x + 9, kScreen - (card.y + 9)};
        EXPECT_GT(shot.At(corner).g, 190) << "the background's corner is rounder than the frame's";
        EXPECT_LT(shot.At(Vec2{card.x + 1.5f, kScreen - (card.y + 1.5f)}).g, 60) << "the corner is rounded";
        Destroy(node);
        Destroy(backdrop);
    }
}

}  // namespace
}  // namespace veltrix::postcard::test
