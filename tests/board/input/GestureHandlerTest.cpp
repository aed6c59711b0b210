/*
 * Feeds touches and wheel turns to a GestureHandler and compares the events it raises, in order,
 * with the expected ones. The test class subscribes to the handler's events once and writes each
 * as a short string into one shared log, so the order between different kinds of event is checked
 * as well. Take empties that log, so an expectation sees just what has happened since the previous
 * one. The last three tests hang a TapEffectsController on the same handler and count the marker
 * views found below its node.
 */
#include <fmt/format.h>

#include "GestureFixture.h"
#include "board/input/TapEffectsController.h"
#include "board_view/colors/GameScreenColorsProvider.h"
#include "ui/kit/visual/ParticlesTapView.h"

namespace veltrix::board {
namespace {

using test::Lift;
using test::MoveFinger;
using test::Press;
using testing::ElementsAre;
using testing::IsEmpty;

class GestureHandlerTest : public GestureFixture {
protected:
    GestureHandlerTest() {
        _gestures.OnClick.Subscribe(
            this, [this](Vec2 at, GestureMode mode) { Note(mode == GestureMode::Eraser ? "erase" : "click", at); });
        _gestures.OnHold.Subscribe(this, [this](Vec2 at) { Note("hold", at); });
        _gestures.OnDragDelta.Subscribe(this, [this](Vec2 delta) { Note("drag", delta); });
        // A ratio of 1 stays out of the log, so a pinch whose fingers keep their distance shows up
        // as "zoomed" alone.
        _gestures.OnZoom.Subscribe(this, [this](float ratio) {
            if (ratio != 1) _log.push_back(fmt::format("zoom {:.1f}", ratio));
        });
        _gestures.OnZoomFinished.Subscribe(this, [this] { _log.emplace_back("zoomed"); });
        _gestures.OnInteractionEnd.Subscribe(this, [this] { _log.emplace_back("end"); });
    }

    // Positions arrive relative to the middle of the board: a tap at kCenter is logged as 0,0.
    // Rounding keeps float noise out of the compared strings.
    void Note(std::string_view name, Vec2 at) {
        _log.push_back(fmt::format("{} {},{}", name, RoundToInt(at.x), RoundToInt(at.y)));
    }
    std::vector<std::string> Take() { return std::exchange(_log, {}); }

    std::vector<std::string> _log;
};

// The cases bracket the limits. A slide of 9 points is still a click, reported where the finger
// lifts, while 10 points make a drag; 0.4 seconds is still a click, while 0.9 makes a hold whose
// release adds no click.
TEST_F(GestureHandlerTest, APressIsAClickAHoldOrADrag) {
    const auto press = [&](double seconds, float slide) {
        Press(*this, kCenter);
        RunFor(seconds);
        MoveFinger(*this, kCenter + Vec2(slide, 0));
        Lift(*this, kCenter + Vec2(slide, 0));
        return Take();
    };
    EXPECT_THAT(press(0.4, 9), ElementsAre("click 9,0", "end"));
    EXPECT_THAT(press(0.9, 0), ElementsAre("hold 0,0", "end"));
    EXPECT_THAT(press(0.1, 10), ElementsAre("drag 10,0", "end"));
    _gestures.SetGestureMode(GestureMode::Eraser);
    EXPECT_THAT(press(0, 0), ElementsAre("erase 0,0", "end"));

    // A disabled handler does not even report the end of the interaction.
    _gestures.SetEnabled(false);
    EXPECT_THAT(press(0, 0), IsEmpty());
    _gestures.SetEnabled(true);
    // The small panel is added after the board under the same parent and is a raycast target too,
    // so it takes the press at the centre and the board hears nothing.
    AddPanel({50, 50});
    EXPECT_THAT(press(0, 0), IsEmpty());
}

TEST_F(GestureHandlerTest, APinchZoomsAndPansAndIsNeverAClick) {
    Press(*this, kCenter, 0);
    Press(*this, kCenter + Vec2(40, 0), 1);
    // The fingers go from 40 to 80 points apart, a ratio of 2, and their midpoint goes from 20 to
    // 40, a pan of 20.
    MoveFinger(*this, kCenter + Vec2(80, 0), 1);
    Lift(*this, kCenter + Vec2(80, 0), 1);
    Lift(*this, kCenter, 0);
    EXPECT_THAT(Take(), ElementsAre("zoom 2.0", "drag 20,0", "zoomed"));

    // A finger off the board makes no pinch, and the press on the board stays a tap.
    const Vec2 offBoard(5, 5);
    Press(*this, kCenter, 0);
    Press(*this, offBoard, 1);
    Lift(*this, offBoard, 1);
    Lift(*this, kCenter, 0);
    EXPECT_THAT(Take(), ElementsAre("click 0,0", "end"));

    // A second finger turns a drag into a pinch; the finger left down drags on, and its release is no click.
    Press(*this, kCenter, 0);
    // Twenty points is beyond the slide that starts a drag, so the second finger lands while a
    // drag is running.
    MoveFinger(*this, kCenter + Vec2(20, 0), 0);
    Press(*this, kCenter + Vec2(60, 0), 1);
    RunFrames();
    Lift(*this, kCenter + Vec2(60, 0), 1);
    RunFrames();
    // The finger has stood at 20 since before the pinch, so this step counts as 10, not as 30 from
    // where it was first pressed.
    MoveFinger(*this, kCenter + Vec2(30, 0), 0);
    Lift(*this, kCenter + Vec2(30, 0), 0);
    EXPECT_THAT(Take(), ElementsAre("drag 20,0", "zoomed", "drag 10,0", "end"));
}

TEST_F(GestureHandlerTest, EachTurnOfTheWheelIsAZoomOfItsOwnEvenDuringADrag) {
    for (const float notches : {1, -20}) {
        Input::FeedWheel(kCenter, notches);
        // Lets one turn finish before the next is fed, which is why a "zoomed" follows each zoom.
        RunFrames(2);
    }
    // The ratio does not grow by a tenth a notch without end: 20 notches would then give 3.0, yet
    // the drag below expects 2.0, and 20 notches the other way give 0.5.
    EXPECT_THAT(Take(), ElementsAre("zoom 1.1", "zoomed", "zoom 0.5", "zoomed"));

    Press(*this, kCenter);
    MoveFinger(*this, kCenter + Vec2(20, 0));
    Input::FeedWheel(kCenter, 20);
    RunFrames();
    // Five points would be too few to start a drag, so the expected "drag 5,0" shows that the
    // wheel did not interrupt the one under way.
    MoveFinger(*this, kCenter + Vec2(25, 0));
    EXPECT_THAT(Take(), ElementsAre("drag 20,0", "zoom 2.0", "zoomed", "drag 5,0"));
}

TEST_F(GestureHandlerTest, AFingerThatLandsAsTheLastLiftsStillTaps) {
    Press(*this, kCenter, 0);
    // The lifted finger is still listed in the frame that the next one lands in.
    Input::FeedTouch(0, TouchPhase::Ended, kCenter);
    // Both touches are fed before a single RunFrames, so one frame carries the end of finger 0 and
    // the start of finger 1. Two listed fingers must not pass for a pinch here.
    Input::FeedTouch(1, TouchPhase::Began, kCenter + Vec2(20, 0));
    RunFrames();
    Lift(*this, kCenter + Vec2(20, 0), 1);
    EXPECT_THAT(Take(), ElementsAre("click 0,0", "end", "click 20,0", "end"));
}

TEST_F(GestureHandlerTest, APressThatIsCancelledOrReleasedUnseenJustEnds) {
    Press(*this, kCenter);
    Input::CancelTouches();
    RunFrames(2);
    EXPECT_THAT(Take(), ElementsAre("end"));

    Press(*this, kCenter);
    _gestures.SetEnabled(false);
    // The handler is off while the finger lifts, so it never gets to see the release.
    Lift(*this, kCenter);
    _gestures.SetEnabled(true);
    // Longer than the 0.9 seconds that make a hold, so a press still remembered from before would
    // show up in the log.
    RunFor(1);
    EXPECT_THAT(Take(), ElementsAre("end"));
}

TEST_F(GestureHandlerTest, TapMarkersAppearAtTheTapAndAreReused) {
    const board_view::GameScreenColorsProvider colors{game_data::GameScreenColorsConfig()};
    Node& markers = *Node::Create("Taps", _root);
    auto* effects = markers.AddComponent<TapEffectsController>(&_gestures);
    // This search skips views that are not active, unlike the one with true in the next test. It
    // therefore counts the markers on show, while ChildCount also counts the idle ones.
    const auto showing = [&] { return markers.GetComponentsInChildren<GameTapView>().size(); };

    test::Tap(*this, kCenter);
    test::Tap(*this, kCenter + Vec2(30, 40));
    EXPECT_EQ(showing(), 2u);
    EXPECT_EQ(markers.Child(1)->Position(), kCenter + Vec2(30, 40));
    // Long enough for both markers to finish, so the next tap finds idle ones and the child count
    // stays at 2.
    RunFor(0.4);
    test::Tap(*this, kCenter);
    // Switching the effects off stops new markers but leaves the running one to finish, so one is
    // still showing after the next tap.
    effects->SetEnabled(false);
    test::Tap(*this, kCenter);
    EXPECT_EQ(showing(), 1u);
    EXPECT_EQ(markers.ChildCount(), 2);
    RunFor(0.4);
    EXPECT_EQ(showing(), 0u);
}

TEST_F(GestureHandlerTest, FinishedMarkersBeyondThePoolsSizeAreDestroyed) {
    /// Finishes only when told.
    struct HeldTapView : kit::TapViewBase {
        std::vector<std::function<void()>>* finishes = nullptr;
        void Initialize() override {}
        // Stores the completion instead of calling it, so the test decides when a marker becomes
        // idle. The finishes pointer must be set before this runs, which the template below sees
        // to.
        void Animate(Callback<kit::TapViewBase*> onComplete) override {
            finishes->push_back([this, onComplete] { onComplete(this); });
        }
    };
    std::vector<std::function<void()>> finishes;
    const TapEffectsController::Template held = [&](Node* parent) {
        auto* view = Node::Create("Held", parent)->AddComponent<HeldTapView>();
        view->finishes = &finishes;
        return view;
    };
    Node& markers = *Node::Create("Taps", _root);
    markers.AddComponent<TapEffectsController>(&_gestures, std::vector{held});
    const size_t taps = TapEffectsController::kMaxIdleMarkers + 2;
    // None of the markers has finished yet, so there is no idle one to reuse and every click needs
    // a new view. That makes two more than the pool keeps.
    for (size_t i = 0; i < taps; ++i) _gestures.OnClick.Raise(kCenter, GestureMode::Default);
    ASSERT_EQ(finishes.size(), taps);
    for (const auto& finish : finishes) finish();
    // Gives the destruction of the two surplus views a frame to take effect before the rest are
    // counted, idle ones included.
    RunFrames();
    EXPECT_EQ(markers.GetComponentsInChildren<HeldTapView>(true).size(), TapEffectsController::kMaxIdleMarkers);
}

TEST_F(GestureHandlerTest, OnlyTheFirstKindOfMarkerShowsInEitherMode) {
    const board_view::GameScreenColorsProvider colors{game_data::GameScreenColorsConfig()};
    using Templates = std::vector<TapEffectsController::Template>;
    struct Case {
        std::string name;
        Templates templates;
        GestureMode mode;
        size_t ripples;
        size_t bursts;
    };
    // The first template alone decides: an empty first slot shows nothing, although a usable
    // template follows it.
    const Case cases[] = {
        {"none", {}, GestureMode::Default, 0, 0},
        {"empty first slot", {nullptr, &GameTapView::Create}, GestureMode::Default, 0, 0},
        {"the game's, erasing", {&GameTapView::Create, &CreateParticlesTapView}, GestureMode::Eraser, 1, 0},
        {"particles first", {&CreateParticlesTapView, &GameTapView::Create}, GestureMode::Default, 0, 1},
    };
    for (const Case& each : cases) {
        Node& markers = *Node::Create("Taps", _root);
        markers.AddComponent<TapEffectsController>(&_gestures, each.templates);
        // The empty std::type_identity argument lets the call name the view type, as a lambda's
        // template parameter is awkward to give directly.
        const auto showing = [&]<class View>(std::type_identity<View>) {
            return markers.GetComponentsInChildren<View>().size();
        };
        // The handler is shared by all cases and keeps its mode, so each case has to set its own.
        _gestures.SetGestureMode(each.mode);
        test::Tap(*this, kCenter);
        RunFor(0.1);
        EXPECT_EQ(showing(std::type_identity<GameTapView>()), each.ripples) << each.name;
        EXPECT_EQ(showing(std::type_identity<kit::ParticlesTapView>()), each.bursts) << each.name;
        RunFor(1);
        EXPECT_EQ(markers.GetComponentsInChildren<kit::TapViewBase>().size(), 0u) << each.name << ": back in the pool";
        // The old controller listens to the same handler; without this it would answer the next
        // case's tap too.
        Destroy(&markers);
        RunFrames();
    }
}

}  // namespace
}  // namespace veltrix::board
