/*
 * Checks how PaintAhead gets scalable sprites painted on worker threads, swaps them into images
 * between frames, and calls back once the wait is over. Painters supplies pictures whose painting
 * can block on a shared future, the fixture builds a root node with the component on it, and each
 * test steps frames by hand to see which sprite an image shows and how often the callback ran.
 * Tests with a blocked picture step with RunFrameWhileWorkersRun and release the painters before
 * going back to RunFrames.
 */
#include <future>

#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"
#include "engine/scene/Node.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/PaintAhead.h"
#include "support/engine/RenderTest.h"
#include "support/engine/UiTest.h"

namespace veltrix::test {
namespace {

/// Pictures painted on any thread, each taking as long as the test lets it.
class Painters {
public:
    // Runs on any exit, so a test that stops at a failed ASSERT leaves no painter waiting.
    ~Painters() { Release(); }

    SpritePtr Picture(bool slow) {
        // The painting lambda holds its own copy of the shared future, so several workers can wait
        // on it and none refers back to this object.
        return Sprite::CreateScalable(
            {40, 40},
            [slow, released = _released](int width, int height) {
                if (slow) released.wait();
                return Bitmap(width, height, Color32{200, 40, 40, 255});
            },
            {}, true);
    }

    void Release() {
        // The exchange lets a test release early and the destructor call again: a second set_value
        // on the same promise would throw.
        if (!std::exchange(_isReleased, true)) _release.set_value();
    }

private:
    std::promise<void> _release;
    // Initialised from _release, so it must stay declared after it.
    std::shared_future<void> _released = _release.get_future().share();
    bool _isReleased = false;
};

class PaintAheadTest : public RenderTest {
protected:
    PaintAheadTest() {
        SetScreen(120, 160);
        root = Show(*this, ui::Box());
        root->Stretch();
        paintAhead = root->AddComponent<PaintAhead>();
        GetGraphics().SetDrawing(true);
    }

    Image* MakeImage(SpritePtr picture, Vec2 at) {
        auto* image = Node::Create("Picture", root)->AddComponent<Image>(std::move(picture));
        image->GetNode()->SetSize({40, 40});
        image->GetNode()->SetAnchoredPosition(at);
        return image;
    }

    Node* root = nullptr;
    Ref<PaintAhead> paintAhead;
    // Declared last and so destroyed first: blocked painters are let go before paintAhead and the
    // base fixture are torn down.
    Painters painters;
};

TEST_F(PaintAheadTest, ASlowPainterHoldsTheCoverNoLongerThanTheLongestWaitAndItsPictureComesWhenPainted) {
    const SpritePtr picture = painters.Picture(true);
    Image* image = MakeImage(picture, {0, 0});
    int ready = 0;
    paintAhead->Paint({image}, {this, [&] { ++ready; }});
    // The first frame asks for the stand-in, and the painting starts and waits.
    RunFrameWhileWorkersRun();
    EXPECT_NE(image->GetSprite(), picture);
    EXPECT_TRUE(paintAhead->IsPainting());

    // One frame has already run, so the count starts at kFrame. The loop stops one to two frames
    // short of the longest wait, where the callback must not have run yet, and the three frames
    // after it pass the limit.
    double waited = kFrame;
    while (waited < PaintAhead::kMostWaitSeconds - 2 * kFrame) {
        RunFrameWhileWorkersRun();
        waited += kFrame;
    }
    EXPECT_EQ(ready, 0);
    for (int frame = 0; frame < 3; ++frame) RunFrameWhileWorkersRun();
    EXPECT_EQ(ready, 1) << "the cover lifts after the longest wait";
    EXPECT_NE(image->GetSprite(), picture) << "still painting";

    painters.Release();
    RunFrames(2);
    EXPECT_EQ(image->GetSprite(), picture);
    EXPECT_FALSE(paintAhead->IsPainting());
    // The late picture is swapped in without a second callback.
    EXPECT_EQ(ready, 1);
}

TEST_F(PaintAheadTest, PicturesPaintedTogetherGoInPlaceOneAFrameAndTheCoverLiftsAfterTheLast) {
    const SpritePtr first = painters.Picture(false);
    const SpritePtr second = painters.Picture(false);
    Image* one = MakeImage(first, {-30, 0});
    Image* other = MakeImage(second, {30, 0});
    int ready = 0;
    paintAhead->Paint({one, other}, {this, [&] { ++ready; }});
    RunFrames();
    EXPECT_EQ(ready, 0);
    // Both come back before the next frame, which uploads one of them.
    RunFrames();
    // The sum counts the images that have their picture, so either one may come first, but not
    // both in one frame.
    EXPECT_EQ((one->GetSprite() == first) + (other->GetSprite() == second), 1);
    EXPECT_EQ(ready, 0);
    RunFrames();
    EXPECT_EQ(one->GetSprite(), first);
    EXPECT_EQ(other->GetSprite(), second);
    EXPECT_EQ(ready, 1);
}

TEST_F(PaintAheadTest, APictureChangedMeanwhileKeepsItsNewOneAndADroppedRunLiftsNothing) {
    const SpritePtr picture = painters.Picture(false);
    Image* image = MakeImage(picture, {0, 0});
    int ready = 0;
    paintAhead->Paint({image}, {this, [&] { ++ready; }});
    // The image gets another sprite before any frame has run. Drop must then neither put the first
    // picture back over it nor run the callback.
    const SpritePtr replaced = painters.Picture(false);
    image->SetSprite(replaced);
    paintAhead->Drop();
    EXPECT_EQ(image->GetSprite(), replaced);
    RunFrames(3);
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(image->GetSprite(), replaced);
}

TEST_F(PaintAheadTest, ANodeHiddenMidwayPutsThePicturesBackAndRunsWhatWaitedSoNothingStaysCoveredWhenItReturns) {
    const SpritePtr picture = painters.Picture(true);
    Image* image = MakeImage(picture, {0, 0});
    int ready = 0;
    paintAhead->Paint({image}, {this, [&] { ++ready; }});
    RunFrameWhileWorkersRun();
    ASSERT_TRUE(paintAhead->IsPainting());
    // Hidden by something other than its owner's own hide, such as a window pushed over it: when it shows again
    // no new paint begins, so a spinner or a cover still waiting would stay for good.
    root->SetActive(false);
    // Checked before another frame runs: hiding has to restore the sprite and run the callback at
    // once, though the painter is still blocked.
    EXPECT_EQ(image->GetSprite(), picture);
    EXPECT_EQ(ready, 1);
    painters.Release();
    root->SetActive(true);
    RunFrames(3);
    EXPECT_EQ(image->GetSprite(), picture);
    EXPECT_FALSE(paintAhead->IsPainting());
    EXPECT_EQ(ready, 1);
}

}  // namespace
}  // namespace veltrix::test
