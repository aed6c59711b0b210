/*
 * Sends presses, taps and drags through the input system and checks which node a point hits, which
 * states a button passes through and when a click counts. Each test shows its own nodes; hit tests
 * ask the EventSystem for the name of the node under a point, and click tests share one counter
 * fed by the tap action.
 */
#include "engine/render/Camera.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/input/EventSystem.h"
#include "support/engine/UiTest.h"

namespace veltrix::test {
namespace {

using namespace ui;
using testing::ElementsAre;

constexpr Vec2 kCentre{195, 422};
constexpr Vec2 kCorner{5, 5};

// Records each state it is sent to. The base transition is not called, so the list is all that a
// state change leaves here.
struct RecordingButton : Button {
    void DoStateTransition(SelectionState state, bool) override { states.push_back(state); }

    std::vector<SelectionState> states;
};

class PointerTest : public EngineTest {
protected:
    Action Count() {
        return {this, [this] { ++clicks; }};
    }

    static std::string HitAt(Vec2 point) {
        const Node* hit = EventSystem::Current().Raycast(point);
        // A miss becomes an empty string, so hits and misses can be compared in the same way.
        return hit ? hit->Name() : "";
    }

    static Element Target(std::string name) { return Element(std::move(name)).BlockInput(); }

    int clicks = 0;
};

TEST_F(PointerTest, ButtonGoesThroughItsStatesAndClicksOnlyWhenReleasedOnIt) {
    using enum SelectionState;
    Ref<RecordingButton> button;
    Show(*this, Box(Fill(Color::White())).Size(100).With<RecordingButton>().Into(button).OnTap(Count()));
    Tap(*this, kCentre);
    EXPECT_EQ(clicks, 1);
    Tap(*this, kCorner);
    button->SetInteractable(false);
    // Normal is there before the first tap, the tap adds the next four and ends in Selected, the
    // tap at the corner takes the selection away, and SetInteractable adds Disabled.
    EXPECT_THAT(button->states, ElementsAre(Normal, Highlighted, Pressed, Highlighted, Selected, Normal, Disabled));

    // None of these may add a click: a tap while disabled, a drag off the button, a drag onto it,
    // and a press cancelled before it is lifted.
    Tap(*this, kCentre);
    button->SetInteractable(true);
    Drag(*this, kCentre, kCorner);
    Drag(*this, kCorner, kCentre);
    Press(*this, kCentre);
    Input::CancelTouches();
    RunFrames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(button->CurrentState(), Pressed);
}

TEST_F(PointerTest, TintFadesToTheStateColourAndFollowsGroups) {
    Ref<Button> button;
    Ref<CanvasGroup> group;
    Show(*this,
         Box(Fill(Color::White()).Tappable(ControlTransition::ColorTint).Into(button).OnTap(Count())).Into(group));
    Press(*this, kCentre);
    EXPECT_LT(button->TargetGraphic()->Tint().r, 1);
    RunFor(0.2);
    EXPECT_EQ(button->TargetGraphic()->Tint(), button->Colors().pressed);

    // The group is turned off while the finger is still down, so the lift gives no click and the
    // tint goes to the disabled colour, though the button's own flag was not touched.
    group->SetInteractable(false);
    Lift(*this, kCentre);
    RunFor(0.2);
    EXPECT_EQ(button->TargetGraphic()->Tint(), button->Colors().disabled);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, HitsFollowSortingGroupsAndRaycasters) {
    Ref<Canvas> raised;
    Ref<GraphicRaycaster> window;
    Ref<CanvasGroup> cover;
    Show(*this,
         Box(Target("Raised").SortingOrder(5).Into(raised), Target("Later")).With<GraphicRaycaster>().Into(window));
    Show(*this, Target("Cover").Into(cover).Alpha(0), 1);
    EXPECT_EQ(HitAt(kCentre), "Raised");
    // Without its override Raised falls back into its window, below Cover, which is hit although
    // its alpha is 0. Once Cover lets rays through, Later wins over its earlier sibling.
    raised->SetOverrideSorting(false);
    EXPECT_EQ(HitAt(kCentre), "Cover");
    cover->SetBlocksRaycasts(false);
    EXPECT_EQ(HitAt(kCentre), "Later");

    raised->SetOverrideSorting(true);
    // Raised depends on the window's raycaster even while it sorts by itself, so it is hit again
    // only after getting one of its own.
    window->SetEnabled(false);
    EXPECT_EQ(HitAt(kCentre), "");
    raised->GetNode()->AddComponent<GraphicRaycaster>();
    EXPECT_EQ(HitAt(kCentre), "Raised");
    raised->RootCanvas()->SetEnabled(false);
    EXPECT_EQ(HitAt(kCentre), "");
}

TEST_F(PointerTest, MasksLimitHitsAlsoWhenMirroredOrSeenByACamera) {
    // Clipped reaches 500 past its 100 wide parent on each side, so it is the clip that makes x =
    // 150 miss. At the right edge x = 370 falls in the hole and x = 330 on the part of Dim around
    // it.
    Node* window = Show(*this, Box(Box(Target("Clipped").Inset(-500)).Left().Width(100).Clip(),
                                   Circle(40, {}).Right().CutsHole().Add(Target("Dim").Inset(-30))));
    EXPECT_EQ(HitAt({50, 422}), "Clipped");
    EXPECT_EQ(HitAt({150, 422}), "");
    EXPECT_EQ(HitAt({370, 422}), "");
    EXPECT_EQ(HitAt({330, 422}), "Dim");

    window->SetLocalScale({-1, 1});
    auto* camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->GetNode()->SetPosition({3, 7});
    // The scale of -1 mirrors the window about x = 195, so the points become 390 - 50 = 340, 390 -
    // 150 = 240 and 390 - 330 = 60. Having no camera or a shifted one must not change the hits.
    for (Camera* each : {static_cast<Camera*>(nullptr), camera}) {
        window->GetComponentInParent<Canvas>()->SetWorldCamera(each);
        EXPECT_EQ(HitAt({340, 422}), "Clipped");
        EXPECT_EQ(HitAt({240, 422}), "");
        EXPECT_EQ(HitAt({60, 422}), "Dim");
    }
}

TEST_F(PointerTest, SecondFingerCountsOnlyWithMultiTouch) {
    Show(*this, Box().OnTap(Count()));
    for (const bool multiTouch : {false, true}) {
        EventSystem::Current().SetMultiTouchEnabled(multiTouch);
        clicks = 0;
        Press(*this, kCentre, 0);
        Press(*this, kCorner, 1);
        Lift(*this, kCentre, 0);
        Lift(*this, kCorner, 1);
        EXPECT_EQ(clicks, multiTouch ? 2 : 1);
    }
}

TEST_F(PointerTest, HandlerMayDestroyItsWindowAndSmallButtonsAreEasyToHit) {
    Ref<Node> window;
    // The handler destroys the window that holds the tapped button, so nothing that runs after it
    // may rely on that node. The Ref turns false once its node is gone.
    Show(*this, Box(Icon("close", 20).OnTap({this, [&] { DestroyImmediate(window); }})).Into(window));
    // An icon of 20 reaches 10 from its centre, yet a tap 20 away still hits; 25 away is too far.
    Tap(*this, kCentre + Vec2(25, 0));
    EXPECT_TRUE(window);
    Tap(*this, kCentre + Vec2(20, 0));
    EXPECT_FALSE(window);
}

}  // namespace
}  // namespace veltrix::test
