/*
 * Tests the popups that introduce a game mechanic, from the queue that opens them in turn down to
 * the pixels of the demonstration inside. The tests run on a simulated window stack: content is
 * bound first, a popup is opened through the queue or directly, and time is then advanced by hand
 * before the result is read. What is bound decides which mechanics can be shown, so binding has to
 * come before opening. Results are read from the top window, the recorded analytics events, node
 * scales, particle colours and a screenshot.
 */
#include "engine/scene/Screen.h"
#include "levels/model/ArrowMechanic.h"
#include "screens/game/tutorials/MechanicTutorialAnimationAlpha.h"
#include "screens/game/tutorials/MechanicTutorialQueue.h"
#include "screens/game/tutorials/MechanicTutorialWindowController.h"
#include "screens/game/tutorials/demos/MechanicDemo.h"
#include "support/core/TestContext.h"
#include "support/ui/WindowTest.h"

namespace veltrix::screens {
namespace {

using levels::ArrowMechanic;

// The number makes each instantiation a separate window type with its own screen id, so two of
// them can be stacked and told apart.
template <int Number>
struct OtherPopup : ui::AbstractWindowViewController {
    static ui::Element Template() { return ui::Box().With<OtherPopup>(); }
    std::string ScreenId() const override { return "other_" + std::to_string(Number); }
};

class MechanicTutorialTest : public test::WindowTest {
protected:
    /// Content for these mechanics only, each with its demonstration.
    static void BindContent(std::initializer_list<ArrowMechanic> mechanics) {
        // Items are copied out of the built-in content, and the result of the lookup is
        // dereferenced unchecked, so a mechanic passed here must have a built-in item.
        const auto builtIn = MechanicTutorialContent::BuiltIn();
        auto content = std::make_shared<MechanicTutorialContent>();
        for (const ArrowMechanic mechanic : mechanics) content->items.push_back(*builtIn->GetItem(mechanic));
        test::TestContext::Get().Bind(content);
    }

    /// The mechanic of the tutorial on top, by its analytics name, or empty.
    std::string TopTutorial() {
        // The cast gives null for a window of another type as well as for an empty stack, and both
        // come back as an empty string.
        auto* top = dynamic_cast<MechanicTutorialWindowController*>(Windows().GetTop());
        return top ? top->AnalyticsScreen() : std::string();
    }

    void PressGotIt() {
        TapOn("GotIt");
        // Gives the popup time to close and, when a queue is running, the next one time to open.
        RunFor(1);
    }
};

TEST_F(MechanicTutorialTest, TheQueueShowsEachPopupAfterThePreviousOneAndSkipsWhatHasNoContent) {
    BindContent({ArrowMechanic::StopPoint, ArrowMechanic::LockedZone});
    MechanicTutorialQueue queue(&Windows());
    // An empty list must not leave the queue running, as no popup would ever close to end it.
    queue.Run({});
    EXPECT_FALSE(queue.IsRunning());

    // Portal comes first but was not bound: it costs one handled failure, and the queue moves on
    // to StopPoint instead of stopping there.
    queue.Run({ArrowMechanic::Portal, ArrowMechanic::StopPoint, ArrowMechanic::LockedZone});
    Settle();
    EXPECT_EQ(TopTutorial(), "stop_point");
    ASSERT_EQ(HandledFailures().size(), 1u);
    EXPECT_EQ(HandledFailures()[0].Param("message"), "no tutorial content for mechanic Portal");

    PressGotIt();
    EXPECT_EQ(TopTutorial(), "keys_locks");
    PressGotIt();
    EXPECT_EQ(TopScreen(), "");
    EXPECT_FALSE(queue.IsRunning());
}

TEST_F(MechanicTutorialTest, TheQueueWaitsUntilEveryOtherPopupHasGone) {
    BindContent({ArrowMechanic::Portal});
    MechanicTutorialQueue queue(&Windows());
    Open<OtherPopup<1>>(true);
    Open<OtherPopup<2>>(true);
    queue.Run({ArrowMechanic::Portal});
    Settle();
    EXPECT_EQ(TopScreen(), "other_2");

    // Closing one popup is not enough: with the second gone the first is still open, and the
    // tutorial has to keep waiting.
    Windows().Back();
    RunFor(1);
    EXPECT_EQ(TopScreen(), "other_1");
    Windows().Back();
    RunFor(1);
    EXPECT_EQ(TopTutorial(), "portal");

    // Stopped under an open popup, it does not react to its close.
    queue.Stop();
    PressGotIt();
    EXPECT_EQ(TopScreen(), "");
}

TEST_F(MechanicTutorialTest, APopupClosesOnceAndReportsItsButtonEvenWhenNotMarkedAsShown) {
    BindContent({ArrowMechanic::BindedArrows});
    int closed = 0;
    ASSERT_TRUE(MechanicTutorialWindowController::TryOpen(&Windows(), ArrowMechanic::BindedArrows,
                                                          {Owner::Forever(), [&closed] { ++closed; }}, false));
    Settle();
    // Drops whatever opening the popup reported, so the counts below cover the taps alone.
    ClearEvents();
    TapOn("GotIt");
    // No time passes between the taps, so the second arrives before the close can have played out;
    // it must add neither a callback nor an event.
    TapOn("GotIt");
    RunFor(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(TopScreen(), "");
    ASSERT_EQ(Events("g_screen_action").size(), 1u);
    EXPECT_EQ(Events("g_screen_action")[0].Param("action"), "got_it");
    EXPECT_EQ(Events("g_screen_action")[0].Param("screen"), "mechanic_tutorial_popup");
    EXPECT_TRUE(Events("g_tutorial_action").empty());
}

TEST_F(MechanicTutorialTest, TheBackKeyClosesThePopupWithoutReportingATapThatNeverCame) {
    BindContent({ArrowMechanic::Portal});
    // A window underneath shows that the back key takes away one popup and not the whole stack.
    Open<OtherPopup<1>>();
    int closed = 0;
    ASSERT_TRUE(MechanicTutorialWindowController::TryOpen(&Windows(), ArrowMechanic::Portal,
                                                          {Owner::Forever(), [&closed] { ++closed; }}));
    Settle();
    ClearEvents();
    PressBack();
    RunFor(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(TopScreen(), "other_1");
    EXPECT_TRUE(Events("g_tutorial_action").empty());
    EXPECT_TRUE(Events("g_screen_action").empty());
}

// Searches depth first, starting with the root itself, and returns the first match or null.
Node* FindNamed(Node& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (Node* child : root.Children()) {
        if (Node* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

TEST_F(MechanicTutorialTest, OnlyTheDemonstrationIsMirroredAndALanguageChangeWaitsForTheNextShow) {
    BindContent({ArrowMechanic::Portal});
    Open<OtherPopup<1>>();
    const auto show = [this] {
        EXPECT_TRUE(MechanicTutorialWindowController::TryOpen(&Windows(), ArrowMechanic::Portal, {}, false));
        Settle();
        Node* view = Windows().GetTop()->GetView();
        // The popup as a whole keeps its scale even in Arabic; the mirroring belongs to the
        // container alone.
        EXPECT_EQ(view->LocalScale().x, 1);
        Node* container = FindNamed(*view, "AnimationContainer");
        EXPECT_NE(container, nullptr);
        return container;
    };
    Strings().SetLanguage("ar");
    Node* container = show();
    EXPECT_EQ(container->LocalScale().x, -1);
    // The open popup keeps the direction it was shown with, so the container stays at -1 until a
    // new show reads the language again.
    Strings().SetLanguage("en");
    RunFor(0.1f);
    EXPECT_EQ(container->LocalScale().x, -1);
    EXPECT_EQ(Windows().GetTop()->GetView()->LocalScale().x, 1);

    PressBack();
    RunFor(1);
    EXPECT_EQ(show()->LocalScale().x, 1);
}

TEST_F(MechanicTutorialTest, TheDemonstrationWaitsForTheCardAndTheCardFitsTheScreen) {
    BindContent({ArrowMechanic::TwoSidedArrow});
    SetScreen(320, 568);
    ASSERT_TRUE(MechanicTutorialWindowController::TryOpen(&Windows(), ArrowMechanic::TwoSidedArrow));
    // Too short for the card to finish appearing, so the demonstration must still be held at speed
    // 0.
    RunFor(0.1f);
    auto* demo = Windows().GetTop()->GetView()->GetComponentInChildren<MechanicDemo>();
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(demo->Speed(), 0);
    Settle();
    RunFor(0.5f);
    EXPECT_GT(demo->Time(), 0.3f);
    EXPECT_EQ(Windows().GetTop()->GetView()->Find("Card")->Width(), 288);

    // The width stays between 288 and 327: a 300 point screen gets 288, as the 320 point one above
    // does, while 360 and 400 both get 327.
    for (const auto& [screen, card] : {std::pair(300.0f, 288.0f), {360.0f, 327.0f}, {400.0f, 327.0f}}) {
        EXPECT_EQ(MechanicTutorialWindowController::PopupWidth(screen), card) << screen;
    }
}

TEST_F(MechanicTutorialTest, TheFaderScalesWhatItCapturedAndRoundsParticleAlphasToEven) {
    Node& root = *Node::Create("Demo");
    auto* sprite = Node::Create("Sprite", &root)->AddComponent<SpriteRenderer>();
    sprite->SetColor(Color(1, 0, 0, 0.8f));
    ParticleSettings settings;
    // An alpha of 5 halves to 2.5, a tie that tells the roundings apart: to even gives 2, half up
    // would give 3.
    settings.color = Color(1, 1, 1, 5 / 255.0f);
    settings.playOnAwake = false;
    auto* particles = Node::Create("Particles", &root)->AddComponent<ParticleSystem>(settings);
    // The particles must exist before the fader begins to follow, since their alphas are part of
    // what it captures.
    particles->Emit(2);
    auto* fader = root.AddComponent<MechanicTutorialAnimationAlpha>();
    EXPECT_FALSE(fader->IsEnabled());

    fader->BeginFollow();
    fader->Apply(0.5f);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.4f);
    for (const Particle& particle : particles->Particles()) EXPECT_EQ(Color32(particle.startColor).a, 2);
    // From what was captured, not from the faded values.
    fader->Apply(1);
    // Scaling the faded values by 1 would leave 0.4 and 2 here.
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.8f);
    EXPECT_EQ(Color32(particles->Particles()[0].startColor).a, 5);
}

/// A demonstration of one red square, far larger than the card.
ui::Element RedSquareDemo() {
    // One particle of this size covers the whole screen, and its long life outlasts the test, so
    // any spot that is not red was clipped.
    return ui::Box(ui::Element("Sparks").Size(0).With<ParticleSystem>(
        ParticleSettings{.lifetime = 100, .size = 2000, .color = Color(1, 0, 0), .look = ParticleLook::Square}));
}

TEST_F(MechanicTutorialTest, TheDemonstrationsParticlesShowOnlyWithinItsRoundedBackdrop) {
    auto content = std::make_shared<MechanicTutorialContent>();
    content->items.push_back(*MechanicTutorialContent::BuiltIn()->GetItem(ArrowMechanic::Portal));
    content->items[0].animationTemplate = &RedSquareDemo;
    test::TestContext::Get().Bind(content);
    ASSERT_TRUE(MechanicTutorialWindowController::TryOpen(&Windows(), ArrowMechanic::Portal));
    Settle();
    RunFor(0.5f);
    auto* sparks = Windows().GetTop()->GetView()->GetComponentInChildren<ParticleSystem>();
    ASSERT_NE(sparks, nullptr);
    sparks->Emit(1);

    // In points from the top left.
    const Rect backdrop = FindItem("Backdrop").value().rect;
    const test::Picture picture = Screenshot();
    const auto isRed = [&](float x, float y) {
        // Flips y and turns points into pixels: on a screen 1000 pixels high at scale 2, y = 100
        // becomes 500 - 100 = 400 points, then pixel 800.
        const Color32 color = picture.At(Vec2(x, Screen::Size().y / Screen::Scale() - y) * Screen::Scale());
        return color.r > 200 && color.g < 60 && color.b < 60;
    };
    const Vec2 low = backdrop.Min();
    const Vec2 high = backdrop.Max();
    const float middle = backdrop.Center().x;
    EXPECT_TRUE(isRed(middle, backdrop.Center().y));
    EXPECT_TRUE(isRed(middle, high.y - 2));
    EXPECT_FALSE(isRed(middle, high.y + 4)) << "below the backdrop";
    EXPECT_FALSE(isRed(middle, low.y - 4)) << "above it";
    // This point is inside the backdrop's rectangle but outside its curve, so clipping to the
    // plain rectangle would fail here.
    EXPECT_FALSE(isRed(low.x + 2, low.y + 2)) << "in its rounded corner";
}

}  // namespace
}  // namespace veltrix::screens
