/*
 * Drives the daily challenge's win and lose screens through real windows filled with fake widgets,
 * and checks what the player sees, what is reported and when input opens. Settings() builds the
 * opening data; its callbacks write into the fixture's calendarCorners and widgetPhaseEnds, which
 * the tests read back. OpenWin() returns two frames after the opening, so a test chooses with
 * RunFor() which moment of the fade, the widget phase or the hide it looks at. The widgets count
 * their own launches and subscriptions, which shows whether the strip ran them once and in the
 * right order. Some tests leave the windows aside and try a single part alone: an adapter, the
 * gap, the dependent layout, the percentage or the scroll maths.
 */
#include <cmath>
#include <limits>
#include <map>

#include <gmock/gmock.h>

#include "core/screen/DeviceType.h"
#include "core/screen/ScreenUtils.h"
#include "engine/base/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/LayoutElement.h"
#include "liveops/daily_challenge/DailyChallengeContext.h"
#include "liveops/daily_challenge/model/DailyChallengeController.h"
#include "liveops/daily_challenge/result/DailyChallengeResultArt.h"
#include "liveops/daily_challenge/result/DailyChallengeResultLayout.h"
#include "liveops/daily_challenge/result/DailyChallengeResultScenery.h"
#include "liveops/daily_challenge/result/DailyChallengeResultScreens.h"
#include "localization/controller/LocalizationController.h"
#include "support/ui/WindowTest.h"
#include "ui/kit/layout/ScrollRectExtensions.h"
#include "ui/widgets/framework/AbstractWidgetController.h"

namespace veltrix::daily_challenge {
namespace {

using namespace testing;

/// A widget of the library that animates once, alone, when the screen lets it, or never reports its end.
class FakeWidget final : public widgets::AbstractWidgetController {
public:
    // Carries a test's switches through the strip to Initialize(), which recognises this type with
    // a dynamic_cast. Plain widget data fails that cast and leaves the widget's defaults in place.
    struct Data : widgets::QuilAbstractWidgetControllerData {
        Data(widgets::QuilWidgetId id, bool animates, bool reportsEnd, bool shared)
            : QuilAbstractWidgetControllerData(id, std::make_shared<widgets::QuilWidgetAnalyticsData>()),
              animates(animates),
              reportsEnd(reportsEnd),
              shared(shared) {}
        bool animates;
        bool reportsEnd;
        bool shared;
    };

    // The fixed height lets tests predict overflow: twelve of these need 960 units before any
    // spacer is counted, which is taller than the strip's view.
    static ui::Element Template() { return ui::Element("FakeWidget").Height(80).With<FakeWidget>(); }

    CanvasGroup* Group() const override { return GetNode()->GetOrAddComponent<CanvasGroup>(); }
    Node* ContentParent() const override { return GetNode(); }
    // Accepts null data, which leaves an empty id. The switches apply only when the data is this
    // class's own Data.
    void Initialize(widgets::WidgetDataPtr data) override {
        id = data ? data->id : widgets::QuilWidgetId{};
        if (data && data->analyticsData) analyticsPosition = data->analyticsData->widgetPosition;
        if (const auto* fake = dynamic_cast<const Data*>(data.get())) {
            SetHasAnimation(fake->animates);
            // Only the shared kind is set; without the flag the type stays at the base class's
            // default, which the tests rely on being isolated.
            if (fake->shared) SetAnimationType(kit::WidgetAnimationType::Shared);
            reportsEnd = fake->reportsEnd;
        }
    }
    // Compares the whole id, so a request for another item leaves this widget alone. After a match
    // the node is gone, and a FakeWidget pointer kept by a test must not be read again.
    void OnWidgetTerminationRequest(const widgets::QuilWidgetId& request) override {
        if (request == id) Destroy(GetNode());
    }
    // Goes up here and down in Unsubscribe(), so a value of 1 means one subscription still open,
    // not merely that one was made at some time.
    void Subscribe() override { ++subscribed; }
    void Unsubscribe() override { --subscribed; }
    // The node is switched on before the event goes out, so a listener that reads its state
    // already sees it active. Hide() keeps the same order.
    void Show() override {
        GetNode()->SetActive(true);
        InvokeOnShow();
    }
    void Hide() override {
        GetNode()->SetActive(false);
        InvokeOnHide();
    }
    // Reports its end inside the call, with no frame in between. With reportsEnd off the callback
    // is dropped, so whoever waits for it waits for good; the launch is counted either way.
    void LaunchAnimation(Action onComplete) override {
        ++launches;
        if (reportsEnd) onComplete();
    }

    widgets::QuilWidgetId id;
    int subscribed = 0;
    int launches = 0;
    // Copied from the analytics data during Initialize(), so it shows the position assigned before
    // the widget was set up.
    int analyticsPosition = 0;
    bool reportsEnd = true;
};

// The tests fill this by position, so the order of the fields matters: {1, 0, true, false, true}
// is item 1 at priority 0 that animates, never reports its end and is shared.
struct WidgetSpec {
    uint32_t item = 0;
    // Lower values stand first in the strip: items 1 and 2 with priorities 2 and 1 come out as 2,
    // 1.
    int32_t priority = 0;
    bool animates = false;
    bool reportsEnd = true;
    bool shared = false;
};

class DailyChallengeResultScreensTest : public test::WindowTest {
protected:
    DailyChallengeResultScreensTest() {
        // Noon of March 14, 2026 is the "today" behind the expected values, such as the day
        // differences of 0 and -3 in the opening events.
        Clock::SetManual(DateTime::From(2026, 3, 14, 12));
        Strings().Add(R"({"dc_result_test_missing_day": ""})");
        DailyChallengeContext::Bind<localization::ILocalizationController>(Strings().controller.Get());
    }
    ~DailyChallengeResultScreensTest() override {
        // Runs before the base fixture is destroyed, so the context does not keep a pointer to a
        // controller that goes away with it.
        DailyChallengeContext::Unbind<localization::ILocalizationController>();
    }

    // Pass waitForWidgets as false to let the player collect while widgets still animate. An empty
    // list leaves the Widgets factory unset rather than setting one that returns nothing.
    DailyChallengeGameResultScreenSettings Settings(std::vector<WidgetSpec> widgets = {}, bool waitForWidgets = true) {
        DailyChallengeGameResultScreenSettings settings{
            .Ui = {.Progress = 1, .NeedParticles = true, .NeedHideAnimation = true, .NeedShowRays = true},
            .Month = DateTime::From(2026, 3, 14),
            .OpenDailyChallengeCalendar = {&_life,
                                           [this](std::optional<StarCorners> corners) { calendarCorners = corners; }},
            .WidgetAnimationComplete = {&_life, [this] { ++widgetPhaseEnds; }},
            .SubscribeOnWidgetAnimationComplete = waitForWidgets};
        if (!widgets.empty()) {
            // The list is captured by value because the strip calls the factory later, at the
            // first show, when this function's argument no longer exists.
            settings.Widgets = [widgets] {
                std::vector<DailyChallengeWidgetPair> pairs;
                for (const WidgetSpec& spec : widgets) {
                    // Ids differ only in their last part, the item, so {9, 1, 2} addresses item 2.
                    // Each call of the factory makes new data objects.
                    auto data = std::make_shared<FakeWidget::Data>(widgets::QuilWidgetId{9, 1, spec.item},
                                                                   spec.animates, spec.reportsEnd, spec.shared);
                    pairs.push_back(
                        {spec.priority, std::make_shared<widgets::QuilWidgetDataPair>(widgets::QuilWidgetDataPair{
                                            ui::UiTemplate::Of<FakeWidget>(), std::move(data)})});
                }
                return pairs;
            };
        }
        return settings;
    }

    /// Opens without waiting for input, so that the widget phase can be watched from its start.
    DailyChallengeWinScreen& OpenWin(DailyChallengeGameResultScreenSettings settings) {
        auto* window = Windows().Open<DailyChallengeWinScreen>(std::move(settings));
        // Two frames are enough for the strip to exist and its widgets to be live, yet far too few
        // for an entry or an animation to end.
        RunFrames(2);
        return *window;
    }

    /// Every widget of the strip, made isolated and animated before the phase starts.
    static std::vector<FakeWidget*> Widgets(const DailyChallengeGameResultScreen& screen) {
        std::vector<FakeWidget*> found;
        for (const auto& adapter : screen.Strip().Widgets()) {
            // An adapter that is not live returns a null Transform(), so the check must come
            // before the dereference. The result keeps the strip's order, sorted by priority and
            // not by the settings' list.
            if (adapter->IsLive()) found.push_back(adapter->Transform()->GetComponent<FakeWidget>());
        }
        return found;
    }

    /// Each widget animated once, the phase ended once, and the screen takes input.
    void ExpectWidgetPhaseOver(const DailyChallengeGameResultScreen& screen, const std::vector<FakeWidget*>& widgets) {
        // Reads every pointer, so it must not be given widgets that were terminated on the way.
        // The phase counter covers the whole test, so this fits tests with a single opening.
        for (const FakeWidget* widget : widgets) EXPECT_EQ(widget->launches, 1) << widget->id.ItemId();
        EXPECT_FALSE(screen.IsWidgetAnimationInProgress());
        EXPECT_EQ(widgetPhaseEnds, 1);
        EXPECT_TRUE(screen.IsSubscribed());
    }

    /// The actions of the lose screen's close events, in order.
    std::vector<std::string> CloseActions() const {
        std::vector<std::string> actions;
        for (const auto& event : Events("dc_lose_screen_close")) actions.push_back(event.Param("action"));
        return actions;
    }

    /// Opens the win screen with the fade, the burst and the rays all on or all off, and watches its opening.
    void ExpectOpening(bool on) {
        DailyChallengeGameResultScreenSettings settings = Settings();
        settings.Ui.NeedFadeOnStart = on;
        settings.Ui.NeedParticles = on;
        settings.Ui.NeedShowRays = on;
        auto& screen = OpenWin(std::move(settings));
        const Graphic* fade = nullptr;
        // The search includes inactive nodes, since with the switches off the parts looked for may
        // be inactive and must still be found.
        for (const Canvas* canvas : screen.GetNode()->GetComponentsInChildren<Canvas>(true)) {
            if (canvas->GetNode()->Name() == "Fade") fade = canvas->GetNode()->GetComponent<Graphic>();
        }
        ASSERT_NE(fade, nullptr);
        // The rays are switched on their parent node, the burst on its own, so the two checks
        // below look at different levels.
        const Node* rays = screen.GetNode()->GetComponentInChildren<DailyChallengeRays>(true)->GetNode()->Parent();
        const Node* burst = screen.GetNode()->GetComponentInChildren<DailyChallengeBurst>(true)->GetNode();
        // Half of the 0.6 s fade: the alpha must lie strictly between 0 and 1 here, which a fade
        // that jumped or never started would fail.
        RunFor(0.3);
        if (on) {
            EXPECT_GT(fade->GetColor().a, 0) << "the fade takes 0.6 s";
            EXPECT_LT(fade->GetColor().a, 1);
        } else {
            EXPECT_EQ(fade->GetColor().a, 0);
        }
        EXPECT_EQ(rays->IsActiveSelf(), on);
        EXPECT_EQ(burst->IsActiveSelf(), on);
        RunFor(1.5);
        EXPECT_EQ(fade->GetColor().a, 0);
        EXPECT_TRUE(screen.IsSubscribed()) << "the screen takes input either way";
    }

    // The outer optional tells whether the calendar callback ran at all, the inner one whether it
    // was given the star's corners. A call without corners therefore still counts as opening the
    // calendar.
    std::optional<std::optional<StarCorners>> calendarCorners;
    int widgetPhaseEnds = 0;

    /// The screens outlive the test; their callbacks into it end with it.
    Object _life;
};

TEST_F(DailyChallengeResultScreensTest, WithoutWidgetsTheWinScreenTakesInputAndSaysWhichDayWasSolved) {
    auto& screen = OpenWin(Settings());
    RunFor(1.5);
    EXPECT_EQ(TopScreen(), "dc_win_screen");
    EXPECT_FALSE(screen.IsWidgetAnimationInProgress());
    // The end of the phase is announced even though no widget took part, so a listener that waits
    // for it is not left hanging.
    EXPECT_EQ(widgetPhaseEnds, 1);
    EXPECT_EQ(screen.DescriptionText(), "You solved the puzzle of March 14!");
    EXPECT_TRUE(screen.Strip().EmptySpaces().empty());

    // The screen stays open through the change, so the text has to follow the language by itself
    // and not only at the next opening.
    Strings().SetLanguage("de");
    EXPECT_EQ(screen.DescriptionText(), "Du hast das Rätsel vom 14. März gelöst!");
}

// The opening's parts each follow their own switch: with all off the screen is there at once, with no fade, rays or
// burst.
TEST_F(DailyChallengeResultScreensTest, AnOpeningWithItsAnimationsFadesInTheRaysAndPlaysTheBurst) {
    ExpectOpening(true);
}

TEST_F(DailyChallengeResultScreensTest, AnOpeningWithoutAnimationsShowsNoFadeRaysOrBurst) {
    ExpectOpening(false);
}

TEST_F(DailyChallengeResultScreensTest, TheCanvasesSortAboveTheSettingsIndexByTheirOffsets) {
    DailyChallengeGameResultScreenSettings settings = Settings();
    settings.Ui.OverrideSorting = true;
    settings.Ui.SortingIndex = 20;
    auto& screen = OpenWin(std::move(settings));
    // A name that was not found reads back from the map as {false, 0}, so an absent canvas fails
    // its expectation below instead of being passed over.
    std::map<std::string, std::pair<bool, int>> sorting;
    for (const Canvas* canvas : screen.GetNode()->GetComponentsInChildren<Canvas>(true)) {
        sorting[canvas->GetNode()->Name()] = {canvas->OverridesSorting(), canvas->SortingOrder()};
    }
    EXPECT_EQ(sorting[screen.GetNode()->Name()], std::pair(true, 20));
    // With a base of 20, the fade and both gradients sit at 20 + 3 = 23 and the buttons at 20 + 4
    // = 24, so the buttons stay above the fade.
    for (const char* name : {"Fade", "TopGradient", "BottomGradient"}) {
        EXPECT_EQ(sorting[name], std::pair(true, 23)) << name;
    }
    EXPECT_EQ(sorting["Buttons"], std::pair(true, 24));
}

TEST_F(DailyChallengeResultScreensTest, CollectHidesAfterTheFadesAndThenOpensTheCalendarWithTheStar) {
    // The game scene's board camera draws the screen too; the star's place must not go through it.
    Camera* board = Node::Create("BoardCamera")->AddComponent<Camera>();
    board->SetOrthographicSize(9);
    // Without this the check would prove nothing: the board's camera must really be the main one
    // while the star's corners are worked out.
    ASSERT_EQ(Camera::Main(), board);
    auto& screen = OpenWin(Settings({{1, 0}}));
    RunFor(2);
    ASSERT_TRUE(screen.IsSubscribed());

    TapOn("Collect");
    EXPECT_TRUE(screen.IsOkButtonClicked());
    RunFor(0.6);
    EXPECT_FALSE(calendarCorners.has_value()) << "the hide takes 0.68 s";
    // Together 0.8 s have passed since the tap, just beyond the 0.68 s of the hide, so the
    // callback is caught on both sides of its moment.
    RunFor(0.2);
    ASSERT_TRUE(calendarCorners.has_value());
    ASSERT_TRUE(calendarCorners->has_value());
    EXPECT_FALSE(screen.IsShown());
    // Fractions of the screen around the bar's star, which is as wide as it is tall.
    const StarCorners& corners = **calendarCorners;
    for (const Vec2& corner : {corners[0], corners[1]}) {
        EXPECT_THAT(corner.x, AllOf(Ge(0), Le(1)));
        EXPECT_THAT(corner.y, AllOf(Ge(0), Le(1)));
    }
    // Fractions of width and height cannot be compared directly: on a 400 by 800 screen a square
    // of 40 is 0.1 wide but 0.05 tall. Multiplying by the screen's size brings both to one unit.
    const Vec2 side = glm::abs(corners[1] - corners[0]) * Screen::Size();
    EXPECT_GT(side.x, 20);
    EXPECT_NEAR(side.x, side.y, 0.5f);
    // The board's node belongs to no window, so the test removes it itself.
    Destroy(board->GetNode());
}

// Only a collect with the hide animation on plays it; any other hide runs its steps at once.
TEST_F(DailyChallengeResultScreensTest, AHideWithoutCollectOrWithoutItsAnimationRunsAtOnce) {
    const struct {
        const char* name;
        bool collect;
        bool needHideAnimation;
        // The first case keeps the animation switched on, which shows that the switch alone does
        // not play it; the second collects with it off and still reaches the calendar.
        bool opensCalendar;
    } cases[] = {
        {"closed from outside", false, true, false},
        {"collect without the animation", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture lives through both cases, so a value left by one would answer for the next.
        calendarCorners.reset();
        DailyChallengeGameResultScreenSettings settings = Settings();
        settings.Ui.NeedHideAnimation = c.needHideAnimation;
        auto& screen = OpenWin(std::move(settings));
        RunFor(2);
        ASSERT_TRUE(screen.IsSubscribed());
        if (c.collect) {
            TapOn("Collect");
        } else {
            Windows().Back();
        }
        // No frame has run since the tap or the back, so a hide that took any time at all would
        // still be active here.
        EXPECT_FALSE(screen.GetNode()->IsActiveSelf()) << "hidden in the same frame";
        EXPECT_EQ(calendarCorners.has_value(), c.opensCalendar);
        // Lets everything the hide started come to an end before the next case opens the same
        // window again.
        RunFor(1);
    }
}

// A later show of the same window runs no opening: its widgets come back at once and the show completes once.
TEST_F(DailyChallengeResultScreensTest, ASecondShowBringsTheWidgetsBackAtOnceAndCompletesOnce) {
    auto& screen = OpenWin(Settings({{1, 0, true}}));
    RunFor(2);
    const auto widgets = Widgets(screen);
    ASSERT_EQ(widgets.size(), 1u);
    ExpectWidgetPhaseOver(screen, widgets);

    screen.Hide(false, false);
    ASSERT_FALSE(screen.GetNode()->IsActiveSelf());
    // Looks at the widget's own flag, not at the one it inherits: the hide must switch off each
    // widget itself, and the later show must switch it on again.
    EXPECT_FALSE(widgets[0]->GetNode()->IsActiveSelf());
    int completions = 0;
    screen.Show(true, {&_life, [&completions] { ++completions; }});
    EXPECT_TRUE(widgets[0]->GetNode()->IsActiveSelf()) << "shown in the same frame";
    RunFor(1);
    EXPECT_EQ(completions, 1);
    // The launch and phase counters still hold the values of the first opening, so the second show
    // neither animated the widget nor announced another end.
    EXPECT_EQ(widgets[0]->launches, 1) << "no second entry";
    EXPECT_EQ(widgetPhaseEnds, 1);
    EXPECT_FALSE(screen.IsWidgetAnimationInProgress());
}

// A strip that fits its view does not scroll and shows no gradient.
TEST_F(DailyChallengeResultScreensTest, AStripThatFitsDoesNotScrollAndShowsNoGradient) {
    const auto& parts = OpenWin(Settings()).Strip().GetParts();
    RunFor(1.5);
    EXPECT_FALSE(parts.scroll->ScrollsVertically());
    EXPECT_EQ(parts.topGradient->Alpha(), 0);
    EXPECT_EQ(parts.bottomGradient->Alpha(), 0);
}

// Without widgets the scroll and the content's fitter are off and the content lies on its anchors; the header in it
// stays whole. With widgets both are on (the gradients' test below).
TEST_F(DailyChallengeResultScreensTest, WithoutWidgetsTheStripsContentLiesOnItsAnchorsWithItsScrollAndFitterOff) {
    const auto& parts = OpenWin(Settings()).Strip().GetParts();
    RunFor(1.5);
    Node* content = parts.content.Get();
    const auto* fitter = content->GetComponent<ContentSizeFitter>();
    ASSERT_NE(fitter, nullptr);
    EXPECT_FALSE(fitter->IsEnabled());
    EXPECT_FALSE(parts.scroll->IsEnabled());
    // Zero offsets mean that the content's edges lie exactly on its anchors. An enabled fitter
    // would size the content itself and move them.
    EXPECT_EQ(content->OffsetMin(), Vec2(0, 0));
    EXPECT_EQ(content->OffsetMax(), Vec2(0, 0));
    ASSERT_GT(content->ChildCount(), 0);
    EXPECT_GT(content->Child(0)->Height(), 0) << "the header keeps its height";
}

// Before its widget is made, or after it is gone, an adapter answers none, false or shared and does nothing; its
// place in the strip is its own to change.
TEST_F(DailyChallengeResultScreensTest, AnAdapterWithoutItsWidgetAnswersNothingAndKeepsItsPlace) {
    // Null data and no Initialize() beforehand: the adapter holds only its template and its
    // priority of 2.
    DailyChallengeWidgetAdapter adapter(ui::UiTemplate::Of<FakeWidget>(), nullptr, 2);
    EXPECT_FALSE(adapter.IsLive());
    EXPECT_EQ(adapter.Transform(), nullptr);
    EXPECT_EQ(adapter.AnimationType(), kit::WidgetAnimationType::Shared);
    EXPECT_FALSE(adapter.HasAnimation());
    EXPECT_FALSE(adapter.IsNeedFocusForAnimation());
    EXPECT_FALSE(adapter.GetWidgetStateOnShow());
    int done = 0;
    adapter.Initialize();
    adapter.Show();
    adapter.LaunchAnimation({Owner::Forever(), [&] { ++done; }});
    // The callback is not run when there is no widget, so a caller must check IsLive() first and
    // not wait for an end that never comes.
    EXPECT_EQ(done, 0);
    adapter.SetPriority(-1);
    EXPECT_EQ(adapter.Priority(), -1);
}

// Each gradient shows how much of a tall strip lies beyond its edge.
TEST_F(DailyChallengeResultScreensTest, TheScrollGradientsShowWhatLiesBeyondEachEdge) {
    std::vector<WidgetSpec> many;
    // Only the item differs; all share priority 0 and none animates, so the strip settles quickly
    // and only its height matters.
    for (uint32_t item = 1; item <= 12; ++item) many.push_back({.item = item});
    const auto& parts = OpenWin(Settings(many)).Strip().GetParts();
    RunFor(2);
    EXPECT_TRUE(parts.content->GetComponent<ContentSizeFitter>()->IsEnabled());
    // Guards the premise: if the content fitted its view, both gradients would rightly be 0 and
    // the checks below would say nothing about scrolling.
    ASSERT_GT(parts.content->Height(), parts.scroll->GetNode()->Height());
    EXPECT_TRUE(parts.scroll->ScrollsVertically());
    EXPECT_EQ(parts.topGradient->Alpha(), 0) << "at the top";
    EXPECT_EQ(parts.bottomGradient->Alpha(), 1);
    // The normalized position runs from 1 at the top to 0 at the bottom. The frame after it lets
    // the gradients follow.
    parts.scroll->SetVerticalNormalizedPosition(0);
    RunFrames(1);
    EXPECT_EQ(parts.topGradient->Alpha(), 1);
    EXPECT_EQ(parts.bottomGradient->Alpha(), 0) << "at the bottom";
}

// The level's preview shrinks as the strip scrolls up, never below 0.4, and is whole at rest.
TEST_F(DailyChallengeResultScreensTest, ThePreviewShrinksWithTheScrollWithinItsBounds) {
    std::vector<WidgetSpec> many;
    for (uint32_t item = 1; item <= 12; ++item) many.push_back({.item = item});
    auto& screen = OpenWin(Settings(many));
    RunFor(2);
    auto* scenery = screen.GetNode()->GetComponentInChildren<DailyChallengeResultScenery>(true);
    ASSERT_NE(scenery, nullptr);
    Node* preview = scenery->GetParts().levelPreview.Get();
    ASSERT_NE(preview, nullptr);
    EXPECT_FLOAT_EQ(preview->LocalScale().x, 1);
    const auto& parts = screen.Strip().GetParts();
    // Position 0 moves the content up as far as it goes, far enough for the scale to reach its
    // lower bound, so exactly 0.4 is expected and not some value near it.
    parts.scroll->SetVerticalNormalizedPosition(0);
    RunFrames(2);
    EXPECT_FLOAT_EQ(preview->LocalScale().x, 0.4f) << "scrolled far up";
    // Both axes shrink alike, so the preview keeps its proportions.
    EXPECT_FLOAT_EQ(preview->LocalScale().y, preview->LocalScale().x);
}

// A turn of the screen puts the particle burst out for the rest of the window's life, a later show included.
TEST_F(DailyChallengeResultScreensTest, ATurnPutsTheBurstOutForGood) {
    auto& screen = OpenWin(Settings());
    RunFor(1.5);
    auto* burst = screen.GetNode()->GetComponentInChildren<DailyChallengeBurst>(true);
    ASSERT_NE(burst, nullptr);
    // Confirms that the burst was playing, so that its absence afterwards is the work of the turn.
    EXPECT_TRUE(burst->GetNode()->IsActiveInHierarchy());
    Rotate();
    RunFrames(2);
    EXPECT_FALSE(burst->GetNode()->IsActiveSelf());
    screen.Hide(false, false);
    // The settings still ask for particles, so this show would bring the burst back if the turn
    // had not ended it for good.
    screen.Show(true);
    RunFor(1);
    EXPECT_FALSE(burst->GetNode()->IsActiveSelf());
}

TEST_F(DailyChallengeResultScreensTest, InputWaitsForTheIsolatedAnimationsInTurn) {
    auto& screen = OpenWin(Settings({{1, 2, true}, {2, 1, true}}));
    const auto widgets = Widgets(screen);
    ASSERT_EQ(widgets.size(), 2u);

    // The strip is ordered by priority, each widget with its spacer after it.
    EXPECT_EQ(widgets[0]->id.ItemId(), 2u);
    EXPECT_EQ(screen.Strip().EmptySpaces().size(), 2u);
    EXPECT_EQ(screen.GetWidgetsForAnalytics(), (std::vector<std::string>{"FakeWidget", "FakeWidget"}));

    RunFor(0.2);
    EXPECT_TRUE(screen.IsWidgetAnimationInProgress());
    // Both ways out are tried in the middle of the phase. Neither may end the screen: the phase
    // still has to finish and open input afterwards.
    PressBack();
    TapOn("Collect");
    EXPECT_FALSE(screen.IsOkButtonClicked()) << "collect waits for the widgets";
    RunFor(2);
    ExpectWidgetPhaseOver(screen, widgets);
    // Exactly one open subscription after the whole opening; a second Subscribe() without its
    // counterpart would read 2.
    EXPECT_EQ(widgets[0]->subscribed, 1);
}

// Spacers are matched to the sorted widgets by index, each placed right after its widget, and follow its state.
TEST_F(DailyChallengeResultScreensTest, EachSpacerFollowsItsWidgetInPlaceAndState) {
    // Sorted by priority the items stand as 2, 1, 3. The list's own order differs, so a spacer
    // matched before sorting would land beside the wrong widget.
    auto& screen = OpenWin(Settings({{1, 2}, {2, 1}, {3, 3}}));
    RunFor(2);
    const auto widgets = Widgets(screen);
    const auto& spaces = screen.Strip().EmptySpaces();
    ASSERT_EQ(widgets.size(), 3u);
    ASSERT_EQ(spaces.size(), 3u) << "the last widget has its spacer too";
    EXPECT_EQ(widgets[0]->id.ItemId(), 2u);
    EXPECT_EQ(widgets[1]->id.ItemId(), 1u);
    for (size_t n = 0; n < widgets.size(); ++n) {
        EXPECT_EQ(spaces[n]->SiblingIndex(), widgets[n]->GetNode()->SiblingIndex() + 1) << n;
    }
    // Item 2 is second in the settings' list and first in the strip, yet reports 2: positions
    // count from one and are not renumbered by the sort.
    EXPECT_EQ(widgets[0]->analyticsPosition, 2) << "positions follow the game's list";

    // Hides the widget directly, not through the strip, and no frame runs before the checks. The
    // spacer can only follow through the widget's own hide event.
    widgets[1]->Hide();
    EXPECT_FALSE(spaces[1]->IsActiveSelf());
    EXPECT_TRUE(spaces[0]->IsActiveSelf());
    const auto* scroll = screen.GetNode()->GetComponentInChildren<ScrollView>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->IsEnabled());
    widgets[0]->Hide();
    widgets[2]->Hide();
    EXPECT_FALSE(scroll->IsEnabled()) << "no widget left: the no-widgets form";
    // One visible widget is enough to bring back both its spacer and the scrolling form.
    widgets[1]->Show();
    EXPECT_TRUE(spaces[1]->IsActiveSelf());
    EXPECT_TRUE(scroll->IsEnabled());
}

// A shared animation starts with its widget's entry and holds nothing up, even one that never reports its end.
TEST_F(DailyChallengeResultScreensTest, ASharedAnimationPlaysAlongsideAndHoldsNothingUp) {
    // Item 1 is shared and never reports its end, so a phase that counted it among the animations
    // to wait for could not finish.
    auto& screen = OpenWin(Settings({{1, 0, true, false, true}, {2, 1, true}}));
    const auto widgets = Widgets(screen);
    ASSERT_EQ(widgets.size(), 2u);
    // Late enough for the shared animation to have started with its entry, early enough for the
    // isolated one still to be waiting.
    RunFor(0.4);
    EXPECT_EQ(widgets[0]->launches, 1);
    EXPECT_EQ(widgets[1]->launches, 0) << "the isolated one waits for the entries";
    RunFor(2);
    ExpectWidgetPhaseOver(screen, widgets);
}

TEST_F(DailyChallengeResultScreensTest, AWidgetGoneBeforeItsTurnIsSkippedSoTheScreenTakesInput) {
    auto& screen = OpenWin(Settings({{1, 0, true}, {2, 1, true}}));
    auto widgets = Widgets(screen);
    // The second goes away while the entries play; the first animates and reports.
    RunFor(0.1);
    screen.WidgetTerminationRequest({9, 1, 2});
    RunFor(2);
    // The second pointer in the list now refers to a destroyed widget, so only the first is read
    // and ExpectWidgetPhaseOver() cannot be used here.
    EXPECT_EQ(widgets[0]->launches, 1);
    EXPECT_FALSE(screen.IsWidgetAnimationInProgress());
    EXPECT_EQ(widgetPhaseEnds, 1);
    EXPECT_TRUE(screen.IsSubscribed());
    EXPECT_EQ(screen.GetWidgetsForAnalytics().size(), 1u);
}

TEST_F(DailyChallengeResultScreensTest, WithoutWaitingCollectWorksDuringTheWidgetPhase) {
    // The widget never reports its end, so the phase stays open however long the test runs. That
    // leaves the waiting switch, set to false, as the only reason collect can work.
    auto& screen = OpenWin(Settings({{1, 0, true, false}}, false));
    RunFor(1.8);
    EXPECT_TRUE(screen.IsWidgetAnimationInProgress());
    TapOn("Collect");
    EXPECT_TRUE(screen.IsOkButtonClicked());
    RunFor(1);
    EXPECT_TRUE(calendarCorners.has_value());
    EXPECT_EQ(widgetPhaseEnds, 0) << "the player left before the widgets ended";
}

TEST_F(DailyChallengeResultScreensTest, TheLoseScreenShowsHowFarThePlayerGotAndGoesBackToTheCalendar) {
    int restarts = 0;
    // The second argument decides whether a restart may close the screen. When it answers false
    // the restart callback still runs, but the screen stays.
    DailyChallengeLoseScreenSettings settings(Settings(), [] { return false; }, {&_life, [&restarts] { ++restarts; }});
    settings.Ui.Progress = 0.999f;
    auto& screen = Open<DailyChallengeLoseScreen>(std::move(settings));
    RunFor(1.5);
    EXPECT_TRUE(IsVisible("99% solved"));
    const Slider* bar = screen.GetNode()->GetComponentInChildren<Slider>(true);
    ASSERT_NE(bar, nullptr);
    // The text is floored to 99 while the bar keeps the exact fraction, so the two are checked
    // separately.
    EXPECT_FLOAT_EQ(bar->Value(), 0.999f) << "the bar is filled to the progress";

    TapOn("Restart");
    EXPECT_EQ(restarts, 1) << "the restart runs even when refused";
    EXPECT_EQ(TopScreen(), "dc_lose_screen");

    PressBack();
    RunFor(1);
    EXPECT_TRUE(calendarCorners.has_value()) << "back leads to the calendar";
    EXPECT_FALSE(screen.IsShown());
    // Back goes through the calendar's way out, but is reported as back alone.
    EXPECT_THAT(CloseActions(), ElementsAre("restart", "back"));
}

TEST_F(DailyChallengeResultScreensTest, TheLoseScreensCalendarButtonIsReportedAndOpensTheCalendar) {
    // The restart callback is left empty, as the calendar's way out does not need it.
    Open<DailyChallengeLoseScreen>(DailyChallengeLoseScreenSettings(Settings(), [] { return true; }, {}));
    RunFor(1.5);
    TapOn("Calendar");
    RunFor(1);
    EXPECT_TRUE(calendarCorners.has_value());
    EXPECT_THAT(CloseActions(), ElementsAre("calendar"));
}

TEST_F(DailyChallengeResultScreensTest, AnAllowedRestartHidesTheLoseScreenAtOnceWithoutTheCalendar) {
    int restarts = 0;
    auto& screen = Open<DailyChallengeLoseScreen>(
        DailyChallengeLoseScreenSettings(Settings(), [] { return true; }, {&_life, [&restarts] { ++restarts; }}));
    RunFor(1.5);
    TapOn("Restart");
    // Two frames are far less than the 0.68 s of an animated hide, so a restart must skip it even
    // though the settings leave that animation on.
    RunFrames(2);
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(screen.IsShown());
    // Waits past the length of an animated hide, so a calendar that opened late would be noticed.
    RunFor(1);
    EXPECT_FALSE(calendarCorners.has_value());
}

// The calendar button is refused while the widgets play: it must leave nothing behind that a later restart would act
// on.
TEST_F(DailyChallengeResultScreensTest, ACalendarTapInTheWidgetPhaseLeavesNothingForALaterRestart) {
    int restarts = 0;
    // Opens through the window manager directly, because the fixture's Open() returns only once
    // the screen takes input, when the widget phase would be over.
    auto* screen = Windows().Open<DailyChallengeLoseScreen>(DailyChallengeLoseScreenSettings(
        Settings({{1, 0, true}}), [] { return true; }, {&_life, [&restarts] { ++restarts; }}));
    RunFor(0.2);
    ASSERT_TRUE(screen->IsWidgetAnimationInProgress());
    // Calls the screen's method and not a button, so the refusal must come from the screen's own
    // check and not from a tap that was blocked.
    screen->NextLevel();
    EXPECT_FALSE(screen->IsOkButtonClicked());
    RunFor(2);
    ASSERT_FALSE(screen->IsWidgetAnimationInProgress());
    // The restart ends in a hide, which is where a remembered calendar request would take effect
    // and open the calendar.
    TapOn("Restart");
    RunFor(1);
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(screen->IsShown());
    EXPECT_FALSE(calendarCorners.has_value()) << "no calendar over the restarted level";
    EXPECT_THAT(CloseActions(), ElementsAre("restart")) << "the refused tap reports nothing";
}

// The opening events carry the day of the level last asked for; the strip is built at the first show, after them.
TEST_F(DailyChallengeResultScreensTest, TheOpeningEventsCarryTheLevelsDayAndOnlyLoseSettingsReportALoss) {
    DailyChallengeController module;
    // Binds the address of a local, so the test unbinds it at its end, before the module is
    // destroyed.
    DailyChallengeContext::Bind<DailyChallengeController>(&module);
    const struct {
        DateTime level;
        const char* day;
        const char* dayDiff;
    } days[] = {{DateTime::From(2026, 3, 14), "current", "0"}, {DateTime::From(2026, 3, 11), "past", "-3"}};
    for (const auto& c : days) {
        SCOPED_TRACE(c.dayDiff);
        module.LastRequestedLevelDate = c.level;
        // Drops what the previous pass reported, so that exactly one opening event is expected in
        // each.
        ClearEvents();
        auto& win = OpenWin(Settings({{1, 0, true}}));
        const auto sent = Events("dc_win_screen");
        ASSERT_EQ(sent.size(), 1u);
        // The window is kept once loaded: later openings report the strip of the last show.
        EXPECT_EQ(sent[0].Param("widgets"), &c == days ? "" : "FakeWidget") << "nothing is built before the first show";
        EXPECT_EQ(sent[0].Param("day"), c.day);
        EXPECT_EQ(sent[0].Param("day_diff"), c.dayDiff);
        // The settings name March 14, but the month is reported by its first day, whichever level
        // was asked for.
        EXPECT_EQ(sent[0].Param("month"), "2026-03-01");
        win.Hide(false, false);
        Windows().CloseAll();
        RunFrames(2);
    }

    ClearEvents();
    // Passes the common settings instead of the lose screen's own type: the window opens, but
    // there is no loss to report.
    auto* lose = Windows().Open<DailyChallengeLoseScreen>(Settings());
    RunFrames(2);
    EXPECT_TRUE(Events("dc_lose_screen").empty()) << "plain result settings are no loss to report";
    lose->Hide(false, false);
    Windows().CloseAll();
    RunFrames(2);

    DailyChallengeLoseScreenSettings settings(Settings(), [] { return true; });
    settings.Ui.Progress = 1.2f;
    Windows().Open<DailyChallengeLoseScreen>(std::move(settings));
    RunFrames(2);
    const auto sent = Events("dc_lose_screen");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Param("issue"), "100");
    // The module still holds March 11 from the loop's last pass, three days before the fixed
    // clock.
    EXPECT_EQ(sent[0].Param("day_diff"), "-3");
    DailyChallengeContext::Unbind<DailyChallengeController>();
}

TEST_F(DailyChallengeResultScreensTest, PercentagesAreClampedAndFloored) {
    // A progress that is not a number, or is past the range of `int` once in percent, has no integer to become.
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // 0.999 is 99.9 percent and floors to 99, so an unfinished puzzle never reads as solved. 3e10
    // becomes 3e12 percent, far beyond the largest int, so the bound has to apply before the
    // conversion.
    const std::pair<float, int> cases[] = {{0.999f, 99},       {1.2f, 100},      {-0.1f, 0},      {0.5f, 50},
                                           {std::nanf(""), 0}, {kInfinity, 100}, {-kInfinity, 0}, {3e10f, 100}};
    for (const auto& [progress, expected] : cases) {
        EXPECT_EQ(DailyChallengeLoseScreen::Percentage(progress), expected) << progress;
    }
}

// The gap grows with the safe area on tablets, there without widgets only when asked to; a phone's keeps its height.
TEST_F(DailyChallengeResultScreensTest, TheDynamicGapFollowsTheSafeAreaOnTabletsOnly) {
    const struct {
        const char* name;
        bool tablet;
        bool hasWidgets;
        bool useForNoWidgets;
        float height;
    } cases[] = {
        {"tablet with widgets", true, true, false, 200},
        {"tablet without widgets", true, false, false, 10},
        {"tablet without widgets, asked to", true, false, true, 200},
        {"phone with widgets", false, true, true, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The device's class is read once, at its first use; a new detector reads it again.
        if (c.tablet != core::ScreenUtils::IsTablet()) {
            c.tablet ? UseTablet() : SetScreen(390, 844);
            core::ScreenUtils::SetDeviceTypeDetector(std::make_shared<core::DeviceTypeDetectorCommon>());
        }
        ASSERT_EQ(core::ScreenUtils::IsTablet(), c.tablet);
        // The safe area is 800 tall and the tablet's share is 0.25, hence 200. The phone's share
        // of 0.5 would give 400, so a result of 10 there shows that no share was applied.
        Node* safe = Show(*this, ui::Element("Safe").Size(300, 800));
        Ref<DailyChallengeWinScreenDynamicEmptySpace> space;
        Show(*this, ui::Element("Gap")
                        .With<LayoutElement>()
                        .With<DailyChallengeWinScreenDynamicEmptySpace>(kit::DeviceSpecificFloat(0.5f, 0.25f), safe,
                                                                        c.useForNoWidgets)
                        .Into(space));
        auto* element = space->GetNode()->GetComponent<LayoutElement>();
        // A starting height that matches no computed result, so an untouched gap can be told from
        // an updated one.
        element->SetPreferredHeight(10);
        // Tells the gap whether there are widgets; UpdateHeight() decides by that, so Init() has
        // to come first.
        space->Init(c.hasWidgets);
        space->UpdateHeight();
        EXPECT_FLOAT_EQ(element->PreferredHeight(), c.height);
    }
}

// The screen's own gap: on a tablet the content starts lower while there are widgets, and stays put without them.
TEST_F(DailyChallengeResultScreensTest, OnATabletTheScreensGapFollowsItsSafeAreaWhileItHasWidgets) {
    UseTablet();
    core::ScreenUtils::SetDeviceTypeDetector(std::make_shared<core::DeviceTypeDetectorCommon>());
    ASSERT_TRUE(core::ScreenUtils::IsTablet());
    const auto gap = [](const DailyChallengeGameResultScreen& screen) {
        const auto* space = screen.GetNode()->GetComponentInChildren<DailyChallengeWinScreenDynamicEmptySpace>(true);
        return space ? space->GetNode()->GetComponent<LayoutElement>() : nullptr;
    };
    auto& win = OpenWin(Settings({{1, 0, true}}));
    RunFor(2);
    const LayoutElement* withWidgets = gap(win);
    ASSERT_NE(withWidgets, nullptr);
    // The gap lies two levels below the safe area, and its height is 0.06 of that node's: 60 for a
    // height of 1000. Another level in between would make this read the wrong node.
    const Node* safeArea = withWidgets->GetNode()->Parent()->Parent();
    EXPECT_GT(withWidgets->PreferredHeight(), 0);
    EXPECT_NEAR(withWidgets->PreferredHeight(), safeArea->Height() * 0.06f, 0.01f);

    auto& lose = Open<DailyChallengeLoseScreen>(DailyChallengeLoseScreenSettings(Settings(), [] { return true; }));
    RunFor(2);
    ASSERT_NE(gap(lose), nullptr);
    EXPECT_LE(gap(lose)->PreferredHeight(), 0) << "without widgets the gap keeps its template's height";
    // The lose screen's flares are scaled for the tablet.
    const auto find = [](const auto& self, const Node* node, std::string_view name) -> const Node* {
        if (node->Name() == name) return node;
        for (int i = 0; i < node->ChildCount(); ++i) {
            if (const Node* found = self(self, node->Child(i), name)) return found;
        }
        return nullptr;
    };
    // The lambda is handed to itself because it has no name to call itself by. It goes depth first
    // and returns the first node of that name, or null.
    const Node* flares = find(find, lose.GetNode(), "Flares");
    ASSERT_NE(flares, nullptr);
    EXPECT_EQ(flares->LocalScale(), Vec2(1.4f));
}

TEST_F(DailyChallengeResultScreensTest, TheWidgetsDependentLayoutFollowsTheWidgetsAndTheTurn) {
    UseTablet();
    // Its manager tells of the turn.
    Windows();
    using Settings = DailyChallengeWinScreenWidgetsDependentLayoutElement::Settings;
    // Six different heights, so each reading names its entry: 20 is the second one without
    // widgets, 300 the third one with them.
    const Settings withWidgets({.preferredHeight = 100}, {.preferredHeight = 200}, {.preferredHeight = 300});
    const Settings withoutWidgets({.preferredHeight = 10}, {.preferredHeight = 20}, {.preferredHeight = 30});
    Ref<DailyChallengeWinScreenWidgetsDependentLayoutElement> layout;
    Show(*this, ui::Element("Dependent")
                    .With<DailyChallengeWinScreenWidgetsDependentLayoutElement>(withWidgets, withoutWidgets)
                    .Into(layout));
    const auto height = [&layout] { return layout->GetNode()->GetComponent<LayoutElement>()->PreferredHeight(); };
    // Until SetHasWidgets() is called the element counts as having none, so it starts from the
    // second set.
    EXPECT_FLOAT_EQ(height(), 20) << "applied at wake-up";
    layout->SetHasWidgets(true);
    EXPECT_FLOAT_EQ(height(), 200);
    Rotate();
    EXPECT_FLOAT_EQ(height(), 300) << "the turn re-applies the current state";
    // After the turn a change of widgets must use the turned orientation's entry, so 30 is
    // expected and not 20.
    layout->SetHasWidgets(false);
    EXPECT_FLOAT_EQ(height(), 30);
}

TEST_F(DailyChallengeResultScreensTest, ScrollMathsStaysFiniteWithNothingToScroll) {
    // The content is stretched to its view, so there is nothing to scroll.
    Node* root = Show(*this, ui::Scroll({.fill = true}, ui::Column(ui::Element("Item").Height(40))).Size(300, 400));
    RunFrames(2);
    const auto* scroll = root->GetComponentInChildren<ScrollView>();
    ASSERT_NE(scroll, nullptr);
    // The content is as tall as its view, so the scrollable length is 400 - 400 = 0. Dividing 120
    // by it would give infinity; the expected answer is 0.
    const float distance = kit::NormalizeScrollDistance(*scroll, Axis::Vertical, 120);
    EXPECT_EQ(distance, 0);
    // Asks for the position of the content itself, the largest element there is. The result must
    // stay a usable position between 0 and 1, since a NaN would spread into the scroll's layout.
    const float position = kit::GetVerticalNormalizedPositionOnElement(*scroll, *scroll->Content());
    EXPECT_FALSE(std::isnan(position));
    EXPECT_GE(position, 0);
    EXPECT_LE(position, 1);
}

}  // namespace
}  // namespace veltrix::daily_challenge
