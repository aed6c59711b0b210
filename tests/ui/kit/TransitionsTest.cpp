/*
 * Checks window transitions by running a set number of frames and then reading where the windows,
 * their dimming layers and the completion callbacks stand. The fixture builds the windows and
 * starts transitions that report to one shared counter. Where a transition is animated, the tests
 * look at its starting state, sometimes at a point on the way, and at the end, which comes after
 * 18 frames. They then often run the reverse transition on the same windows, to see that nothing
 * stays displaced, hidden or faded.
 */
#include "engine/scene/Time.h"
#include "support/ui/WindowTest.h"
#include "ui/kit/transitions/ModalWindowBehaviour.h"
#include "ui/kit/transitions/ModalWindowTransition.h"
#include "ui/kit/transitions/QuilTransition.h"
#include "ui/kit/transitions/TransitionWindowBehaviour.h"
#include "ui/kit/utils/EmptyTransition.h"

namespace veltrix::kit {
namespace {

using enum QuilTransitionType;
using enum QuilTransitionDirection;

class TransitionsTest : public test::WindowTest {
protected:
    // Scaled time stands still, as in a paused game, so an animation has to advance on unscaled
    // time to finish at all.
    TransitionsTest() { Time::SetScale(0); }

    Node* Window(const ui::Element& element = ui::Box()) { return test::Show(*this, element); }
    Node* Modal() { return Window(ModalWindowBehaviour::Around(ui::Box(), {500, 800})); }
    // Takes a temporary that dies with the calling statement, long before the animation ends, so a
    // transition must not need its own object once it has started. Counting the completions shows
    // a callback that fires twice as well as one that never fires.
    void Run(ui::IWindowTransition&& transition, Node* from, Node* to) {
        transition.Transition(from, to, {this, [this] { ++completions; }});
    }
    static float Alpha(const Node* node) { return node->GetComponent<Graphic>()->Alpha(); }
    // Finds a layer by its child index under the sheet, so the order of the sheet's children
    // matters here.
    static float Dimming(const Node* modal, int layer) {
        return modal->Find("Frame/Sheet")->Child(layer)->GetComponent<CanvasGroup>()->Alpha();
    }

    int completions = 0;
};

TEST_F(TransitionsTest, WindowsTravelTheWayTheDirectionSaysInRealTime) {
    Node* lower = Window();
    Node* upper = Window();
    const Vec2 size = lower->Size();
    // Travel is the whole move, with y pointing up. The incoming window starts at minus the travel
    // and ends at zero: if it is 390 wide, FromLeftToRight takes it from x = -390 to 0. The value
    // 9 is outside the four named directions and gives no travel.
    const std::pair<QuilTransitionDirection, Vec2> cases[] = {{FromLeftToRight, {size.x, 0}},
                                                              {FromRightToLeft, {-size.x, 0}},
                                                              {UpToDown, {0, -size.y}},
                                                              {DownToUp, {0, size.y}},
                                                              {QuilTransitionDirection(9), {0, 0}}};
    for (const auto& [direction, travel] : cases) {
        completions = 0;
        Run(QuilTransition(Forward, direction), lower, upper);
        EXPECT_EQ(upper->AnchoredPosition(), -travel);
        // Frame 17 is too early and frame 18 completes, even in the case without travel.
        RunFrames(17);
        EXPECT_EQ(completions, 0);
        RunFrames(1);
        EXPECT_EQ(completions, 1);

        // Starts at a value no case expects, so a callback that never ran cannot pass for one that
        // saw {0, 0}.
        Vec2 atCompletion{1, 1};
        // The outgoing window is still at its full travel when the callback runs and returns to
        // zero after it. Resetting it earlier would bring the closed window back into view before
        // its owner could react.
        QuilTransition(Back, direction).Transition(upper, lower, {this, [&] {
                                                                      atCompletion = upper->AnchoredPosition();
                                                                  }});
        RunFrames(18);
        EXPECT_EQ(atCompletion, travel);
        EXPECT_EQ(upper->AnchoredPosition(), Vec2(0));
    }
    // An unknown type throws, unlike an unknown direction.
    EXPECT_THROW(Run(QuilTransition(QuilTransitionType(2), UpToDown), lower, upper), std::out_of_range);
}

TEST_F(TransitionsTest, OnlyTheIndependentOneMovesTheWholeWindowByItsOwnSize) {
    Node* window = Window(TransitionWindowBehaviour::Around(ui::Box()).Size(300, 1000));
    Node* other = Window();
    Run(IndependentWindowTransition(Forward, DownToUp), other, window);
    EXPECT_EQ(window->AnchoredPosition(), Vec2(0, -1000));
    // The content stays at zero inside the window; if it moved too, its travel would add to the
    // window's.
    EXPECT_EQ(window->Child(0)->AnchoredPosition(), Vec2(0));
    RunFrames(18);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(window->AnchoredPosition(), Vec2(0));

    Vec2 atCompletion{1, 1};
    IndependentWindowTransition(Back, UpToDown).Transition(window, other, {this, [&] {
                                                                               atCompletion =
                                                                                   window->AnchoredPosition();
                                                                           }});
    // The closing window must come last among its siblings from the start, or the one it uncovers,
    // which was shown later, would be drawn over it.
    EXPECT_EQ(window->Parent()->Children().back(), window);
    RunFrames(18);
    EXPECT_EQ(atCompletion, Vec2(0, -1000));
    EXPECT_EQ(window->AnchoredPosition(), Vec2(0));
    EXPECT_EQ(other->AnchoredPosition(), Vec2(0));
}

TEST_F(TransitionsTest, BlackoutsFadeOnTheRightWindowAndKeepTheirAlphaWhenInterrupted) {
    Node* lower = Window(TransitionWindowBehaviour::Around(ui::Box()));
    Node* upper = Window(LocalTransitionWindowBehaviour::Around(ui::Box(), false));
    Node* under = lower->Find("Blackout");
    Node* own = upper->Find("Blackout");
    const float authored = Alpha(under);
    const float ownAuthored = Alpha(own);
    // With an alpha of 0, the later check that it falls below its authored value could not hold.
    ASSERT_GT(ownAuthored, 0);

    Run(QuilTransitionWithFading(Forward, FromRightToLeft), lower, upper);
    EXPECT_TRUE(under->IsActiveSelf() && !own->IsActiveSelf());
    EXPECT_EQ(Alpha(under), 0);
    // Three frames in, the layer is only part of the way through its fade. The reverse transition
    // must still end on the authored alpha and not take the interrupted one for it.
    RunFrames(3);
    Run(QuilTransitionWithFading(Back, FromLeftToRight), upper, lower);
    RunFrames(18);
    EXPECT_FALSE(under->IsActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(under), authored);

    // This kind fades the layer of the upper window, where the one before used the lower window's.
    // The false given to Around keeps the layer on after it has faded in.
    Run(QuilTransitionWithManualAlpha(Forward, DownToUp), lower, upper);
    RunFrames(18);
    EXPECT_TRUE(own->IsActiveSelf() && !under->IsActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(own), ownAuthored);

    // Half of the 18 frames catches the fade under way. At the end the layer is hidden, yet has
    // its full alpha again for the next opening.
    Run(QuilTransitionWithManualAlpha(Back, UpToDown), upper, lower);
    RunFrames(9);
    EXPECT_LT(Alpha(own), ownAuthored);
    RunFrames(9);
    EXPECT_FALSE(own->IsActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(own), ownAuthored);

    // By default the layer goes once it has faded in.
    Node* plain = Window(LocalTransitionWindowBehaviour::Around(ui::Box()));
    Run(QuilTransitionWithManualAlpha(Forward, DownToUp), lower, plain);
    RunFrames(18);
    EXPECT_FALSE(plain->Find("Blackout")->IsActiveSelf());
}

TEST_F(TransitionsTest, AnEmptyTransitionCompletesAtOnceBeforeItsCreatorsAction) {
    Node* window = Window();
    std::vector<std::string> calls;
    const Action after(this, [&] { calls.push_back("after"); });
    // No frame runs in this test, so both callbacks have to come from inside the call. There may
    // be no window to leave.
    EmptyTransition(after).Transition(nullptr, window, {this, [&] { calls.push_back("complete"); }});
    Run(EmptyTransition(), nullptr, window);
    EXPECT_THAT(calls, testing::ElementsAre("complete", "after"));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(window->AnchoredPosition(), Vec2(0));
}

TEST_F(TransitionsTest, ModalsStackLikeCardsAndReplaceEachOtherSideways) {
    UseTablet();
    Node* page = Window();
    Node* first = Modal();
    Node* second = Modal();
    const Node* sheet = first->Find("Frame/Sheet");
    Run(ModalWindowTransition(Forward, ModalOpenType::New), page, first);
    RunFrames(18);
    EXPECT_TRUE(first->Find("Backdrop")->IsActiveSelf());

    Run(ModalWindowTransition(Forward, ModalOpenType::New), first, second);
    // The dimming starts late: after 8 frames there is still none.
    RunFrames(8);
    EXPECT_EQ(Dimming(first, 2), 0);
    RunFrames(12);
    EXPECT_EQ(Dimming(first, 2), 1);
    EXPECT_NEAR(sheet->AnchoredPosition().y, 32.63f, 0.01f);
    EXPECT_EQ(sheet->LocalScale(), Vec2(0.95f));
    // The second modal opens without a backdrop of its own, as the first sheet's layer 2 does the
    // darkening.
    EXPECT_FALSE(second->Find("Backdrop")->IsActiveSelf());

    Run(ModalWindowTransition(Back, ModalOpenType::New), second, first);
    RunFrames(9);
    EXPECT_EQ(Dimming(first, 2), 0);
    RunFrames(9);
    EXPECT_EQ(sheet->AnchoredPosition(), Vec2(0));
    EXPECT_EQ(sheet->LocalScale(), Vec2(1));

    // The new sheet comes in from its own width, 500, to the right, and its frame's mask is on
    // meanwhile. The backdrop passes to the second modal, and the way back returns it and turns
    // the mask off.
    Run(ModalWindowTransition(Forward, ModalOpenType::Change), first, second);
    EXPECT_EQ(second->Find("Frame/Sheet")->AnchoredPosition(), Vec2(500, 0));
    EXPECT_TRUE(second->Find("Frame")->GetComponent<Mask>()->IsEnabled());
    RunFrames(18);
    EXPECT_EQ(Dimming(first, 1), 0);
    EXPECT_TRUE(second->Find("Backdrop")->IsActiveSelf() && !first->Find("Backdrop")->IsActiveSelf());

    Run(ModalWindowTransition(Back, ModalOpenType::Change), second, first);
    RunFrames(18);
    EXPECT_TRUE(first->Find("Backdrop")->IsActiveSelf());
    EXPECT_FALSE(second->Find("Frame")->GetComponent<Mask>()->IsEnabled());
    EXPECT_EQ(completions, 5);
}

// The backdrop of a sheet that covers a phone's screen goes once the sheet is up; a tablet's card keeps it.
TEST_F(TransitionsTest, APhoneSheetDropsItsBackdropWhenItIsUp) {
    Node* page = Window();
    Node* modal = Modal();
    Node* backdrop = modal->Find("Backdrop");
    // Read before the fade sets it to 0. It must be back once the backdrop is hidden, or a later
    // opening would start from a lost value.
    const float authored = Alpha(backdrop);
    Run(ModalWindowTransition(Forward, ModalOpenType::New), page, modal);
    EXPECT_TRUE(backdrop->IsActiveSelf());
    EXPECT_EQ(Alpha(backdrop), 0);
    RunFrames(18);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(backdrop->IsActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(backdrop), authored);
}

}  // namespace
}  // namespace veltrix::kit
