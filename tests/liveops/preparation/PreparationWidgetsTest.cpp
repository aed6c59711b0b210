/*
 * Checks the preparation widgets of the win screen and the game screen by running them through
 * simulated time and reading back their texts, fills, colours and callbacks. PointsEvent plays the
 * live event: a test sets its plain fields before a widget is shown and reads them afterwards,
 * because the widgets write what they have shown into that same object. Host builds the win
 * screen's widget and shows it, which already takes in the progress, and LaunchAnimation then
 * plays what the showing prepared. GameScreen gives its controller a provider of events instead,
 * and TryStartAnimation finds the steps still to be played. RunFor calls add up within a test, so
 * changing one duration moves the moment of the checks after it.
 */
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/ui/Ui.h"
#include "liveops/events/SubControllerAwards.h"
#include "liveops/events_ui/FixedTheme.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "liveops/preparation/popups/PreparationPopupContents.h"
#include "liveops/preparation/screen/steps/EventPreparationStepItem.h"
#include "liveops/preparation/widgets/EventPreparationGameScreenWidget.h"
#include "liveops/preparation/widgets/EventPreparationWidgets.h"
#include "liveops/preparation/widgets/PreparationWinScreenWidgets.h"
#include "localization/BuiltInLocalization.h"
#include "localization/Localize.h"
#include "localization/controller/LocalizationController.h"
#include "localization/files/LocalizationTextFileProvider.h"
#include "support/engine/UiTest.h"
#include "support/localization/BuiltInStrings.h"
#include "ui/kit/builders/Art.h"
#include "ui/widgets/framework/QuilBaseWidgetController.h"
#include "ui/widgets/promo/QuilPromoWidgetLockedStateContent.h"

namespace veltrix::test {
namespace {

using namespace preparation;

// Both bounds belong to the step, so 5..9 is five points long and its target is 9 - 5 + 1 = 5.
// Each step starts one past the end of the one before, which means a progress of 10 has ended the
// second step and already stands at 0 of the third. The expected numbers in the tests below rest
// on these bounds.
std::vector<RewardInfo> ThreeSteps() {
    return {{.index = 0, .eventProgressFrom = 0, .eventProgressTo = 4},
            {.index = 1, .eventProgressFrom = 5, .eventProgressTo = 9},
            {.index = 2, .eventProgressFrom = 10, .eventProgressTo = 14}};
}

/// A points event at a chosen moment of its steps.
struct PointsEvent final : IPreparationWidgetEvent {
    // Both numbers are on the event's whole scale, not counted from the start of a step: with
    // ThreeSteps, a progress of 7 is 2 points into the step 5..9.
    PointsEvent(int32_t progress, int32_t lastShown, LevelsMode mode = LevelsMode::ScorePoints)
        : progress(progress), lastShown(lastShown), mode(mode) {}

    uint32_t EventId() const override { return 7; }
    bool IsTerminated() override { return false; }
    LevelsMode GetLevelsMode() override { return mode; }
    EventPreparationWinScreenWidgetState WidgetState() override { return state; }
    std::vector<RewardInfo> Steps() override { return steps; }
    int32_t EventProgress() override { return progress; }
    uint32_t Stage() override { return 0; }
    // Winning takes a progress past the last step's inclusive end: 15 wins with ThreeSteps, 14
    // does not. A value in winMarked overrides that. The fallback reads steps.back(), so it needs
    // at least one step.
    bool IsWin() override { return winMarked.value_or(progress > steps.back().eventProgressTo); }
    // A mask of several bits counts as set when the whole mask is present, not just one of its
    // bits.
    bool HasFlag(uint64_t flag) override { return (flags & flag) == flag; }
    void SetFlag(uint64_t flag) override { flags |= flag; }
    bool NeedWidgetAnimation() override { return needAnimation; }
    void SetNeedWidgetAnimation(bool value) override { needAnimation = value; }
    int32_t LastAwardedOnWidget() override { return lastShown; }
    // Overwrites the number the constructor was given, so a test reads from lastShown how far the
    // widget considers the event shown.
    void SetLastAwardedOnWidget(int32_t value) override { lastShown = value; }
    void Save() override { ++saves; }
    engine::Event<PreparationEventState>& StateChanged() override { return stateChanged; }
    bool TryAddSettings() override { return settingsAdded; }
    /// The scene's own texts, with the game's behind them where the widget asks for that.
    std::string Text(std::string_view key, bool generalFallback) override {
        // A text found in own wins even if it is empty; the game's strings are asked for a missing
        // key alone, and then just when the caller allows the fallback.
        if (const auto found = own.find(std::string(key)); found != own.end()) return found->second;
        return generalFallback ? localization::Localize(std::string(key)) : std::string();
    }

    std::map<std::string, std::string> own;
    std::vector<RewardInfo> steps = ThreeSteps();
    // The answer of TryAddSettings. Set to false, it makes the game screen refuse to start a show.
    bool settingsAdded = true;
    int32_t progress;
    int32_t lastShown;
    LevelsMode mode;
    uint64_t flags = 0;
    // True from the start, so the first showing of a new event has its progress to animate. Tests
    // that want the widget at rest set it to false before Host.
    bool needAnimation = true;
    int saves = 0;
    /// Whether the event says it is won, when that differs from its progress.
    std::optional<bool> winMarked;
    EventPreparationWinScreenWidgetState state = EventPreparationWinScreenWidgetState::Active;
    engine::Event<PreparationEventState> stateChanged;
};

class PreparationWidgetsTest : public EngineTest {
protected:
    /// The holiday widget of that event, hosted and shown as the win screen does.
    widgets::QuilBaseWidgetController* Host(const std::shared_ptr<PointsEvent>& event,
                                            std::shared_ptr<widgets::QuilPromoWidgetContentData> promo = {},
                                            Node* giftTarget = nullptr) {
        // The same id goes into the content data and the widget data, and its 101 returns with
        // event id 7 when a test registers a theme for this widget.
        const widgets::QuilWidgetId id{1000, 101, 1};
        auto content = std::make_shared<EventPreparationWidgetContentData>(id, event);
        content->PromoData = std::move(promo);
        auto button = std::make_shared<widgets::QuilWidgetButtonData>();
        button->text = "Go";
        auto data = std::make_shared<widgets::QuilBaseWidgetData>(
            id, widgets::QuilWidgetContentDataPair{ui::UiTemplate::Of<EventPreparationWidgetContent>(), content},
            nullptr, button);
        Ref<Node> host;
        // The node is kept in _root for Unhost. A second Host overwrites it, so a test that hosts
        // several widgets has to call Unhost between them.
        _root = Show(*this, ui::Column({}, ui::Element("Host").Width(360).HugHeight().Into(host)));
        auto* widget =
            ui::UiTemplate::Of<EventPreparationBaseWidgetController>().Instantiate<widgets::QuilBaseWidgetController>(
                host);
        // Set before Initialize and Show. With null, the default, the gift flies to the widget's
        // own button.
        dynamic_cast<EventPreparationBaseWidgetController&>(*widget).SetAnimationTarget(giftTarget);
        // Show has effects of its own: it clears needAnimation and moves lastShown up to the
        // progress, before a test launches anything. Values an event should have when it is shown
        // must therefore be set before Host is called.
        widget->Initialize(data);
        widget->Show();
        return widget;
    }
    static EventPreparationWidgetContent& Content(widgets::QuilBaseWidgetController& widget) {
        // The cast to a reference throws std::bad_cast on content of another type, so a wrong
        // template stops the test here and not at some later check.
        return dynamic_cast<EventPreparationWidgetContent&>(*widget.Content());
    }
    void Unhost() {
        Destroy(_root.Get());
        RunFrames(1);
    }

    /// The game screen's widget beside the layer its bubbles pop up in, fed that event alone.
    EventPreparationGameScreenWidgetController* GameScreen(const std::shared_ptr<PointsEvent>& event,
                                                           Ref<Node>& bubbles) {
        Ref<EventPreparationGameScreenWidgetController> widget;
        Show(*this, ui::Box(EventPreparationGameScreenWidgetController::Template().Into(widget),
                            ui::Element("Bubbles").Inset().Into(bubbles)));
        // The lambda holds the event by shared_ptr, which keeps it alive as long as the controller
        // keeps the provider. It builds a new list for each call, but the event in it is the same
        // object, so changes a test makes between two starts are seen.
        widget->Initialize(bubbles, bubbles->Position(),
                           [event] { return std::vector<std::shared_ptr<IPreparationWidgetEvent>>{event}; });
        return widget;
    }

    // GoogleTest constructs a new fixture for each test, so the language one test selects is set
    // on its own strings object.
    BuiltInStrings _strings;
    Ref<Node> _root;
};

TEST_F(PreparationWidgetsTest, TheBarFillsByItsRatioAndATargetOfZeroLeavesItEmpty) {
    // The ratio is held within 0..1: 7 of 5 gives 1 and -1 of 5 gives 0. A target of zero or less
    // gives 0 whatever the points are, so there is no division by zero, and 3 of -2 does not turn
    // into a negative fill.
    const struct {
        int32_t points, target;
        float ratio;
    } cases[] = {{0, 5, 0}, {2, 5, 0.4f}, {5, 5, 1}, {7, 5, 1}, {-1, 5, 0}, {3, 0, 0}, {0, 0, 0}, {3, -2, 0}};
    Ref<EventPreparationWidgetProgressBar> bar;
    Show(*this, ui::Box(EventPreparationWidgetProgressBar::Template().Width(200).Into(bar)));
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " of " << c.target);
        EXPECT_FLOAT_EQ(EventPreparationWidgetProgressBar::Ratio(c.points, c.target), c.ratio);
        // The static Ratio and the configured bar are checked against the same number, so a
        // Configure that computed its fill in another way would show up here.
        bar->Configure(c.points, c.target);
        EXPECT_FLOAT_EQ(bar->FillRatio(), c.ratio);
    }
    // The last step's closing cross-fade aims at a target of 0: the fill runs to empty, not to a fault.
    bar->Configure(4, 5);
    bar->Configure(0, 0);
    bar->GetProgressSequence(3, 0.3f);
    // Longer than the 0.3 s sequence, so the fill is read after its end.
    RunFor(0.5);
    EXPECT_FLOAT_EQ(bar->FillRatio(), 0);
}

TEST_F(PreparationWidgetsTest, ALevelsProgressLandsInItsStepAndCompletesItExactlyAtItsEnd) {
    const std::vector<RewardInfo> steps = ThreeSteps();
    using P = EventPreparationWidgetProgress;
    // ForAnimation takes the steps, the progress, the last shown progress and whether the event is
    // won. "10 after 7" stays in the step 5..9: 7 is 2 points in, 10 is held at the full 5, one
    // step lies before it, and the award is due because its end was passed. At rest there is no
    // movement, so from equals to and no award is reported, even for a won event.
    const struct {
        const char* name;
        P got;
        // from and to count from the start of the step. targetNext is the length of the following
        // step, and is 0 when this step is not completed or is the last. items counts the steps
        // before the drawn one, except at rest after a win, where it counts the three completed
        // ones.
        int32_t from, to, target, targetNext, items;
        bool award;
    } cases[] = {
        // Last shown 4 is clamped up to the step's start.
        {"7 after 4", P::ForAnimation(steps, 7, 4, false), 0, 2, 5, 0, 1, false},
        {"10 after 7", P::ForAnimation(steps, 10, 7, false), 2, 5, 5, 5, 1, true},
        {"won", P::ForAnimation(steps, 15, 12, true), 2, 5, 5, 0, 2, true},
        {"at rest", P::AtRest(steps, 7, false), 2, 2, 5, 0, 1, false},
        {"at rest, won", P::AtRest(steps, 15, true), 5, 5, 5, 0, 3, false},
        {"no steps", P::ForAnimation({}, 3, 0, false), 0, 0, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got.itemProgress, c.from);
        EXPECT_EQ(c.got.itemProgressNext, c.to);
        EXPECT_EQ(c.got.itemTarget, c.target);
        EXPECT_EQ(c.got.itemTargetNext, c.targetNext);
        EXPECT_EQ(c.got.itemsCount, c.items);
        EXPECT_EQ(c.got.isNewAwards, c.award);
    }
}

TEST_F(PreparationWidgetsTest, TheAwardBlockShowsNothingWithoutAnAwardAndAnswersEveryShowing) {
    Ref<EventPreparationAwardsPopupContent> block;
    Node* root = Show(*this, ui::Box(EventPreparationAwardsPopupContent::Template(120).Into(block)));
    // A configuration that lists no award names no picture to wait for.
    block->Configure(nullptr, std::nullopt);
    // Two frames would be enough for a request to be answered, so finding neither a picture nor a
    // loading look after them shows that none was sent.
    RunFrames(2);
    EXPECT_FALSE(block->IsLoadingShown());
    EXPECT_FALSE(block->IsImageShown());
    EXPECT_FALSE(block->IsRequestRunning());

    // Without the awards' service every answer is a failure, a frame after the showing.
    events::SubControllerAwards awards;
    block->Configure(&awards, 1101);
    // Checked before a frame runs: the loading look comes up within Configure itself and does not
    // wait for the answer.
    EXPECT_TRUE(block->IsLoadingShown());
    // Hidden before the failure can arrive. The two frames that follow would bring it to a visible
    // block, so a loading look that is still there means the answer was not applied while hidden.
    root->SetActive(false);
    RunFrames(2);
    EXPECT_TRUE(block->IsLoadingShown()) << "a hidden block leaves its look alone";
    // Becoming active does not change the look at once. The failure comes some frames later, which
    // is why the loading look is checked on both sides of RunFrames.
    root->SetActive(true);
    EXPECT_TRUE(block->IsLoadingShown());
    RunFrames(2);
    EXPECT_FALSE(block->IsLoadingShown()) << "shown again, it hears its answer";
    EXPECT_TRUE(block->IsNoInternetShown());
    EXPECT_FALSE(block->IsImageShown());
}

TEST_F(PreparationWidgetsTest, TheGameScreenShowsEachStepThatThePointsEndedAndOnlyForPointsEvents) {
    using Controller = EventPreparationGameScreenWidgetController;
    // Reduces the choice to the last points of its steps, which name them uniquely in ThreeSteps.
    // No choice at all and a choice without steps both give an empty list.
    const auto ends = [](std::vector<std::shared_ptr<IPreparationWidgetEvent>> events) {
        std::vector<int32_t> result;
        if (const auto choice = Controller::GetEventForAnimation(events)) {
            for (const RewardInfo& step : choice->steps) result.push_back(step.eventProgressTo);
        }
        return result;
    };
    // The ends listed lie above the last shown value and below the progress. From 4 to 12 that
    // leaves 9: the first step's end, 4, was already shown, and the last step's end, 14, is not
    // reached.
    EXPECT_EQ(ends({std::make_shared<PointsEvent>(12, 4)}), std::vector<int32_t>{9});
    EXPECT_EQ(ends({std::make_shared<PointsEvent>(15, 4)}), (std::vector<int32_t>{9, 14})) << "a won event's last end";
    EXPECT_EQ(ends({std::make_shared<PointsEvent>(12, 12)}), std::vector<int32_t>{}) << "nothing since";
    // The first event owes a step by its numbers but is passed over for its mode. The second went
    // from 2 to 7 and so passed the end at 4.
    EXPECT_EQ(ends({std::make_shared<PointsEvent>(12, 4, LevelsMode::Default), std::make_shared<PointsEvent>(7, 2)}),
              std::vector<int32_t>{4})
        << "only points events, the first that owes one";
}

TEST_F(PreparationWidgetsTest, TwoEndedStepsPlayOneAfterTheOtherAndTheLastMarksTheWidgetCompleted) {
    auto event = std::make_shared<PointsEvent>(15, 4);
    Ref<Node> bubbles;
    Ref<EventPreparationGameScreenWidgetController> widget = GameScreen(event, bubbles);
    int done = 0;
    // An event whose package texts cannot be registered shows nothing and owes its steps still.
    event->settingsAdded = false;
    // The callback of a refused start must not run either: done is shared with the start that
    // succeeds and is still expected to be 0 during the second step.
    EXPECT_FALSE(widget->TryStartAnimation({Owner::Forever(), [&] { ++done; }}));
    EXPECT_EQ(event->lastShown, 4);
    EXPECT_EQ(widget->Content(), nullptr);
    event->settingsAdded = true;
    ASSERT_TRUE(widget->TryStartAnimation({Owner::Forever(), [&] { ++done; }}));
    EXPECT_EQ(event->lastShown, 9) << "counted as shown when it starts";
    ASSERT_NE(widget->Content(), nullptr);
    // A show takes about six seconds.
    RunFor(7);
    // Seven seconds outlast the first show and reach into the second, which is counted as shown at
    // its own start. The completed flag is set at that moment too, not when the last card closes.
    EXPECT_EQ(event->lastShown, 14);
    EXPECT_TRUE(event->HasFlag(EventFlags::IsWidgetCompleted));
    EXPECT_EQ(done, 0) << "still on the second step";
    // The last step has no next one to count towards: its card closes on the scene done, full.
    std::set<std::string> titles;
    float lastFill = 0;
    // Samples the second card every tenth of a second and stops as soon as the callback has run.
    // The limit of 70 samples keeps a show that does not end from blocking the test.
    for (int frame = 0; frame < 7 * 10 && done == 0; ++frame) {
        // Content is null when no card is up, which can be the case in the last samples, so the
        // title and the fill are kept from the last time a card was seen.
        if (EventPreparationGameScreenWidgetContent* card = widget->Content()) {
            titles.insert(card->Progress()->Title()->Text());
            lastFill = card->Progress()->Bar()->FillRatio();
        }
        RunFor(0.1);
    }
    EXPECT_EQ(done, 1);
    // This text would mean that the card had moved on past the last step, where the next target is
    // 0.
    EXPECT_FALSE(titles.contains(localization::Localize("um_holiday_widget_subtitle_score_points", 0, 0)));
    EXPECT_TRUE(titles.contains(localization::Localize("um_holiday_widget_completed")));
    EXPECT_FLOAT_EQ(lastFill, 1);
    EXPECT_EQ(widget->Content(), nullptr);
    EXPECT_FALSE(widget->TryStartAnimation({})) << "nothing more owed";

    // Stopping midway ends the show silently.
    auto again = std::make_shared<PointsEvent>(12, 4);
    // Initializing the same controller again replaces its provider. The new event went from 4 to
    // 12 and owes the step that ends at 9.
    widget->Initialize(bubbles, {0, 0},
                       [again] { return std::vector<std::shared_ptr<IPreparationWidgetEvent>>{again}; });
    ASSERT_TRUE(widget->TryStartAnimation({Owner::Forever(), [&] { ++done; }}));
    RunFor(0.5);
    widget->StopAnimation();
    // Long enough for a whole show, so a timer that survived the stop would have raised done to 2
    // by now.
    RunFor(7);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(widget->Message(), nullptr);
}

TEST_F(PreparationWidgetsTest, TheBubblesRingFillsEvenlyAndTheCardMovesOnToTheNextStep) {
    auto event = std::make_shared<PointsEvent>(12, 4);
    Ref<Node> bubbles;
    Ref<EventPreparationGameScreenWidgetController> widget = GameScreen(event, bubbles);
    ASSERT_TRUE(widget->TryStartAnimation({}));
    // The bubble has to be asked for after the start, since Message is null when no show is
    // running.
    auto* ring = widget->Message()->_ring->GetComponent<EventPreparationRadialProgressBar>();
    // The bubble pops over 0.3 s, waits 0.1 s, then fills its ring over a second at an even pace.
    RunFor(0.9);
    // 0.9 s less the 0.3 s pop and the 0.1 s wait leaves half of the one second fill. The
    // tolerance of 0.05 allows for 0.05 s of frame timing.
    EXPECT_NEAR(ring->Progress(), 0.5f, 0.05f);
    EventPreparationGameScreenWidgetProgress* block = widget->Content()->Progress();
    // The card opens on the step that has just ended, not on the current progress of 12. That step
    // is shown as full, 5 of 5, and as number 1 of 3, the count of steps before it.
    EXPECT_EQ(block->Title()->Text(), localization::Localize("um_holiday_widget_subtitle_score_points", 5, 5));
    EXPECT_EQ(block->Text()->Text(), localization::Localize("um_holiday_widget_description_score_points", 1, 3));
    EXPECT_FLOAT_EQ(block->Bar()->FillRatio(), 1);
    // The card's hide starts at 3.7 s, after the entrance, the icon's flight, the bounce and the shine.
    RunFor(3.3);
    // The clock is at 4.2 s, half a second into the hide. The card must still exist here, because
    // block points into it and is read next.
    ASSERT_NE(widget->Content(), nullptr);
    EXPECT_EQ(block->Title()->Text(), localization::Localize("um_holiday_widget_subtitle_score_points", 0, 5))
        << "the next step, 10..14";
    EXPECT_EQ(block->Text()->Text(), localization::Localize("um_holiday_widget_description_score_points", 2, 3));
    EXPECT_FLOAT_EQ(block->Bar()->FillRatio(), 0);
}

// The bubble is as wide as its title, at least its least width, and never wider than the room its parent gives.
TEST_F(PreparationWidgetsTest, TheBubbleTakesItsTitlesWidthWithinItsLeastAndItsParentsRoom) {
    Ref<EventPreparationGameScreenWidgetMessage> bubble;
    Show(*this, ui::Box(EventPreparationGameScreenWidgetMessage::Template().Into(bubble)));
    // The title comes from the callback and is the short text "5", with 1000 as the room the
    // parent gives. That is far more than the title needs, so the width measured first is decided
    // by the title or the least width.
    EventPreparationGameScreenWidgetMessageData data{101, 7, 5, [](uint32_t, int32_t) { return "5"; }, nullptr, 1000};
    // Without data Init reports false, and the same bubble can still be set up afterwards.
    EXPECT_FALSE(bubble->Init(std::nullopt));
    ASSERT_TRUE(bubble->Init(data));
    const float wide = bubble->GetNode()->Width();
    EXPECT_GE(wide, bubble->_minWidth);
    EXPECT_LT(wide, 1000) << "as wide as the title, not as its parent";
    // Less room than the title needs: the bubble keeps to the room and the title shrinks into it.
    data.MaxWidth = 80;
    // Init may be called again on a bubble in use and measures it anew: with the room cut to 80
    // the width has to come down, not stay at its earlier value.
    ASSERT_TRUE(bubble->Init(data));
    EXPECT_FLOAT_EQ(bubble->GetNode()->Width(), 80);
}

TEST_F(PreparationWidgetsTest, TheCardsLabelsStopFollowingTheLanguageWhenItsBarMovesOn) {
    auto event = std::make_shared<PointsEvent>(12, 4);
    Ref<Node> bubbles;
    Ref<EventPreparationGameScreenWidgetController> widget = GameScreen(event, bubbles);
    ASSERT_TRUE(widget->TryStartAnimation({}));
    EventPreparationGameScreenWidgetProgress* block = widget->Content()->Progress();
    // Both font components are needed before their state can be read below, so the test stops here
    // if the block was built without them.
    ASSERT_TRUE(block->_titleFont && block->_textFont);
    EXPECT_TRUE(block->_titleFont->IsEnabled());
    // The card's hide, with the copy of its block, is made as the celebration starts, after the entrance.
    RunFor(1.9);
    // Together with the check 0.4 s later this fixes the switch between 1.9 s and 2.3 s after the
    // start: the labels go on following the language through the entrance and stop with the
    // celebration.
    EXPECT_TRUE(block->_titleFont->IsEnabled());
    RunFor(0.4);
    // The components are switched off, not removed, so the pointers held by the block can still be
    // read.
    EXPECT_FALSE(block->_titleFont->IsEnabled());
    EXPECT_FALSE(block->_textFont->IsEnabled());
}

TEST_F(PreparationWidgetsTest, ALockedWidgetPlaysItsSliderAndTheUnlockGivesBackTheWidgetsOwnLook) {
    using State = EventPreparationWinScreenWidgetState;
    // Both states share one event with nothing owed, 7 last shown at 7, so the animation comes
    // from the locked view's slider. It ends at 0.3 for the locked widget and at the full 1 for
    // the unlocking one.
    for (const State state : {State::Locked, State::Unlocking}) {
        SCOPED_TRACE(static_cast<int>(state));
        auto event = std::make_shared<PointsEvent>(7, 7, LevelsMode::Default);
        event->state = state;
        auto promo =
            std::make_shared<widgets::QuilPromoWidgetContentData>(widgets::QuilWidgetId{1000, 101, 1}, 66, true);
        promo->sprite = ui::Art(kit::art::kGift).Load();
        promo->lockedStateData.startSliderValue = 0.2f;
        promo->lockedStateData.finalSliderValue = state == State::Locked ? 0.3f : 1.f;
        promo->lockedStateData.lockedTitle = "Win three levels of the game to unlock the festival";
        widgets::QuilBaseWidgetController* widget = Host(event, promo);
        auto* view = dynamic_cast<EventPreparationWidgetContent*>(widget->Content());
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(widget->HasAnimation());
        int done = 0;
        // Read before the launch, as the unlock later shrinks the content from this height to
        // kHeight.
        const float lockedHeight = view->GetContentHeight();
        // The widget's own look may rest anywhere in the card before the unlock; it spans the card after it.
        view->ActiveState()->SetAnchors({0, 0.5f}, {0.5f, 0.5f});
        // Size and anchors are set to values that differ from the final layout on purpose. If the
        // unlock did not reset them, the checks at the end of the loop would find these numbers.
        view->ActiveState()->SetSizeDelta({10, 10});
        widget->LaunchAnimation({Owner::Forever(), [&] { ++done; }});
        if (state == State::Unlocking) {
            // The button is centred where it rests at the header's right edge, and the card's backing comes back
            // from white at no alpha; the locked view's mask turns opaque white as the view fades at 0.8 s.
            Node* button = widget->Button()->GetNode();
            EXPECT_EQ(button->Pivot(), Vec2(0.5f, 0.5f));
            // With its pivot in the middle, a button that touches the right edge lies half its
            // width to the left of it. A pivot moved without correcting the position would make
            // the button jump.
            EXPECT_FLOAT_EQ(button->AnchoredPosition().x, -0.5f * button->Width());
            const Image* mask = view->LockedContent()->MaskImage();
            auto* backing = widget->Backing()->GetComponent<Graphic>();
            const float backingAlpha = widgets::QuilBaseWidgetController::kBackingColor.a;
            // The stops from here are 0.78, 0.82, 1.37, 1.58, 1.70 and 1.85 s after the launch.
            // They lie close on either side of the changes at 0.8, 1.61 and 1.81 s, so a new
            // duration in the unlock means new stops here.
            RunFor(0.78);
            EXPECT_LT(mask->GetColor().a, 1);
            EXPECT_EQ(backing->GetColor(), Color::White().WithAlpha(0));
            RunFor(0.04);
            EXPECT_EQ(mask->GetColor(), Color::White());
            RunFor(0.55);
            EXPECT_FLOAT_EQ(backing->GetColor().a, backingAlpha);
            // The widget keeps the locked view's height until 1.61 s, and has its own 0.2 s later.
            RunFor(1.58 - 1.37);
            EXPECT_FLOAT_EQ(view->GetContentHeight(), lockedHeight);
            // At 1.70 s the height is on its way between 1.61 s and 1.81 s, so it has to lie
            // strictly between the two heights.
            RunFor(0.12);
            EXPECT_GT(view->GetContentHeight(), EventPreparationWidgetContent::kHeight);
            EXPECT_LT(view->GetContentHeight(), lockedHeight);
            RunFor(0.15);
            EXPECT_FLOAT_EQ(view->GetContentHeight(), EventPreparationWidgetContent::kHeight);
            EXPECT_EQ(done, 1);
        }
        // The locked widget's whole animation runs here. For the unlocking one this is extra time
        // in which a second call of the completion would be noticed.
        RunFor(4);
        EXPECT_EQ(done, 1) << "the tracked completion runs once";
        if (state == State::Unlocking) {
            EXPECT_FLOAT_EQ(view->GetContentHeight(), EventPreparationWidgetContent::kHeight);
            EXPECT_TRUE(widget->Button()->GetNode()->IsActiveSelf());
            // A progress of 7 is 2 points into the step 5..9, whose target is 5.
            EXPECT_FLOAT_EQ(view->Bar()->FillRatio(), 2.f / 5) << "the step's own bar after the unlock";
            const Node* active = view->ActiveState();
            EXPECT_EQ(active->AnchorMin(), Vec2(0, 0));
            EXPECT_EQ(active->AnchorMax(), Vec2(1, 1));
            EXPECT_EQ(active->Pivot(), Vec2(0.5f, 0.5f));
            EXPECT_EQ(active->SizeDelta(), Vec2(0, 0));
        }
        Unhost();
    }
}

// A launch while the unlock plays starts it again where it stands: the running one is stopped, not run to its end,
// and each caller is answered once.
TEST_F(PreparationWidgetsTest, ALaunchDuringTheUnlockTakesItOverWithoutEndingIt) {
    auto event = std::make_shared<PointsEvent>(7, 7, LevelsMode::Default);
    event->state = EventPreparationWinScreenWidgetState::Unlocking;
    auto promo = std::make_shared<widgets::QuilPromoWidgetContentData>(widgets::QuilWidgetId{1000, 101, 1}, 66, true);
    promo->sprite = ui::Art(kit::art::kGift).Load();
    promo->lockedStateData.startSliderValue = 0.2f;
    promo->lockedStateData.finalSliderValue = 1;
    widgets::QuilBaseWidgetController* widget = Host(event, promo);
    auto* view = dynamic_cast<EventPreparationWidgetContent*>(widget->Content());
    ASSERT_NE(view, nullptr);
    const float lockedHeight = view->GetContentHeight();
    int first = 0;
    int second = 0;
    widget->LaunchAnimation({Owner::Forever(), [&] { ++first; }});
    // Stops the first unlock partway, before its end at 1.81 s, so there is something for the
    // second launch to take over.
    RunFor(1);
    // Another level's progress comes in while the first unlock plays.
    event->progress = 8;
    event->needAnimation = true;
    // Runs the showing again without launching anything: it takes in the progress of 8 and leaves
    // a new animation waiting, while the first unlock is still under way.
    view->ShowLogic();
    ASSERT_TRUE(widget->HasAnimation());
    widget->LaunchAnimation({Owner::Forever(), [&] { ++second; }});
    // The first callback is answered inside the second LaunchAnimation, before another frame runs.
    EXPECT_EQ(first, 1) << "the first caller is not left waiting";
    // Run to its end, the first unlock would have taken the locked view away and the second would fill the bar.
    ASSERT_NE(view->LockedContent(), nullptr);
    EXPECT_FLOAT_EQ(view->GetContentHeight(), lockedHeight);
    // The first would have ended 1.81 s after it began; left running, its end would answer the second's caller.
    RunFor(1.2);
    // 2.2 s after the first launch but 1.2 s after the second, so the first unlock's end has
    // passed and the second's has not. An answer or a missing locked view at this point would come
    // from the first.
    EXPECT_EQ(second, 0);
    EXPECT_NE(view->LockedContent(), nullptr);
    // Takes the second unlock to 2 s, past its own 1.81 s.
    RunFor(0.8);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(view->LockedContent(), nullptr);
    EXPECT_FLOAT_EQ(view->GetContentHeight(), EventPreparationWidgetContent::kHeight);
    Unhost();
}

// Shown while locked, the widget still takes in the level's progress, under its locked view.
TEST_F(PreparationWidgetsTest, ALockedWidgetTakesInTheLevelsProgressUnseen) {
    // Here the event does owe progress, 7 against a last shown 4, unlike in the slider test above.
    auto event = std::make_shared<PointsEvent>(7, 4, LevelsMode::Default);
    event->state = EventPreparationWinScreenWidgetState::Locked;
    auto promo = std::make_shared<widgets::QuilPromoWidgetContentData>(widgets::QuilWidgetId{1000, 101, 1}, 66, true);
    promo->sprite = ui::Art(kit::art::kGift).Load();
    promo->lockedStateData.finalSliderValue = 0.5f;
    widgets::QuilBaseWidgetController* widget = Host(event, promo);
    auto* view = dynamic_cast<EventPreparationWidgetContent*>(widget->Content());
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(event->needAnimation) << "consumed by the showing";
    EXPECT_EQ(event->lastShown, 7);
    EXPECT_GT(event->saves, 0);
    EXPECT_FALSE(view->Bar()->GetNode()->IsActiveInHierarchy()) << "the widget's own look waits for the unlock";
    // The last shown 4 lies before the step 5..9 and is raised to its start, which gives 0 of 5.
    EXPECT_FLOAT_EQ(view->Bar()->FillRatio(), 0) << "the bar starts from where the step was last shown";
    EXPECT_TRUE(widget->HasAnimation()) << "the slider still plays";
    int done = 0;
    widget->LaunchAnimation({Owner::Forever(), [&] { ++done; }});
    RunFor(4);
    EXPECT_EQ(done, 1);
    // The slider has finished by now, but the state is Locked and not Unlocking, so the end of the
    // animation must not reveal the widget's own look.
    EXPECT_FALSE(view->Bar()->GetNode()->IsActiveInHierarchy());
    Unhost();
}

TEST_F(PreparationWidgetsTest, ACompletedStepSendsTheGiftToTheButtonAndTheBarStartsTheNextStep) {
    // From 7 to 10 the event passes the end at 9, so the bar starts at 3 - 1 = 2 of 5 in the step
    // 5..9 and has an award to hand over.
    auto event = std::make_shared<PointsEvent>(10, 7, LevelsMode::ScorePoints);
    widgets::QuilBaseWidgetController* widget = Host(event);
    EventPreparationWidgetContent& content = Content(*widget);
    // Takes the widget as an argument because the test hosts a second one later, and the first is
    // gone by then.
    const auto badge = [](widgets::QuilBaseWidgetController* shown) {
        return dynamic_cast<EventPreparationBaseWidgetController&>(*shown).ButtonBadge();
    };
    // The showing sets the flag on the event before the gift has flown, while the dot on the
    // button still waits for the landing.
    EXPECT_TRUE(event->HasFlag(EventFlags::NeedBadgeOnWidget)) << "the step's reward waits on the event's screen";
    ASSERT_NE(badge(widget), nullptr);
    EXPECT_FALSE(badge(widget)->IsActiveSelf()) << "no step was waiting before this showing";
    ASSERT_TRUE(content.Progress().isNewAwards);

    int done = 0;
    widget->LaunchAnimation({Owner::Forever(), [&] { ++done; }});
    RunFor(0.35);
    EXPECT_FLOAT_EQ(content.Bar()->FillRatio(), 1) << "3 of 5 filled to 5 of 5";
    RunFor(0.7);
    EXPECT_TRUE(badge(widget)->IsActiveSelf()) << "the dot comes in as the gift lands";
    RunFor(0.9);
    EXPECT_EQ(done, 1);
    // 10 is the first point of the step 10..14. The bar therefore begins again at 0 with that
    // step's target, 14 - 10 + 1 = 5.
    EXPECT_FLOAT_EQ(content.Bar()->FillRatio(), 0) << "0 of the next step";
    EXPECT_EQ(content.Bar()->Target(), 5);
    EXPECT_EQ(content.ProgressText(), localization::Localize("um_holiday_widget_subtitle_score_points", 0, 5));
    EXPECT_EQ(content.HeadingText(), localization::Localize("um_holiday_widget_description_score_points", 2, 3))
        << "a points event's step count rises by one";
    Unhost();

    // Shown again, the waiting reward puts the dot on the button.
    event->needAnimation = false;
    // This is a new widget on the same event, so the dot can come from nothing but the flag left
    // on the event. With needAnimation false it is there at once, without a launch.
    widget = Host(event);
    EXPECT_TRUE(badge(widget)->IsActiveSelf());
    Unhost();
}

TEST_F(PreparationWidgetsTest, TheGiftFliesToItsSetTargetOrElseToTheButton) {
    for (const bool set : {false, true}) {
        SCOPED_TRACE(set ? "set" : "button");
        auto event = std::make_shared<PointsEvent>(10, 7, LevelsMode::ScorePoints);
        // Built without a parent and so outside the tree that Unhost destroys, which is why the
        // loop destroys it separately at its end.
        Ref<Node> target = ui::Box().Size(20, 20).Build(nullptr);
        target->SetPosition({-300, 500});
        widgets::QuilBaseWidgetController* widget = Host(event, {}, set ? target.Get() : nullptr);
        EventPreparationWidgetContent& content = Content(*widget);
        // Where the target stands as the flight starts: the button then moves its pivot to its middle to pulse.
        const Vec2 end = (set ? target.Get() : widget->Button()->GetNode())->Position();
        widget->LaunchAnimation({Owner::Forever(), [] {}});
        // Read at the end of the flight, while the clone still exists; the distance to the target
        // may be at most one unit.
        RunFor(0.86);
        ASSERT_NE(content.GiftClone(), nullptr);
        EXPECT_NEAR(glm::distance(content.GiftClone()->Position(), end), 0, 1);
        Unhost();
        Destroy(target.Get());
    }
}

TEST_F(PreparationWidgetsTest, TheHeadingIsTheScenesOwnWhileTheCountFallsBackOnTheGamesStrings) {
    struct Case {
        LevelsMode mode;
        std::map<std::string, std::string> own;
        std::string heading;
        std::string count;
    };
    // An event at 7 stands at 2 of 5, hence "2/5" where the game's own count text is used. The
    // heading has no such fallback: when the scene brings no text for it, the label stays empty
    // and does not borrow the game's words.
    const std::vector<Case> cases{
        {LevelsMode::Default, {}, "", "2/5"},
        {LevelsMode::AnyLevel, {{"um_holiday_widget_subtitle", "Next lantern"}}, "Next lantern", "2/5"},
        {LevelsMode::Default, {{"um_holiday_widget_description", "{0} of {1}"}}, "", "2 of 5"},
        {LevelsMode::Currency, {}, "", "2/5"},
        {LevelsMode::Currency, {{"um_holiday_widget_currency_title", "Lights {0}/{1}"}}, "Lights 0/3", "2/5"},
        // A served text with a placeholder past its numbers leaves the label empty.
        {LevelsMode::Currency, {{"um_holiday_widget_currency_description", "{2}"}}, "", ""},
    };
    for (const Case& test : cases) {
        auto event = std::make_shared<PointsEvent>(7, 7, test.mode);
        // Nothing is launched, so the labels are read in their resting state right after the
        // showing.
        event->needAnimation = false;
        event->own = test.own;
        EventPreparationWidgetContent& content = Content(*Host(event));
        EXPECT_EQ(content.HeadingText(), test.heading) << static_cast<int>(test.mode);
        EXPECT_EQ(content.ProgressText(), test.count) << static_cast<int>(test.mode);
        Unhost();
    }
}

TEST_F(PreparationWidgetsTest, BothWidgetsTakeTheScenesColoursAndTheWinScreensCompletedWords) {
    const Color fill = Color::Hex(0x30C060);
    const Color text = Color::Hex(0x223344);
    const Color ring = Color::Hex(0x7040D0);
    // The themes are reached through a shared instance that outlives this test. The provider is
    // registered for 101 and event id 7, the ids both widgets use, and is removed under the same
    // pair at the end so that later tests do not get these colours.
    events_ui::SubControllerThemes& themes = events_ui::SubControllerUi::Instance().Themes();
    themes.AddThemesProvider(101, 7,
                             std::make_shared<test::FixedTheme>(
                                 std::map<std::string, Color>{{"um_event_preparation_widget_progress_fill", fill},
                                                              {"um_event_preparation_widget_text", text},
                                                              {"um_event_preparation_level_progress", ring}}));
    const auto colorsOf = [](const Node& node) {
        std::vector<Color> colors;
        // The argument true includes inactive children, which matters because the completed line
        // is hidden while the step is still open and its colour would otherwise be missed.
        for (const Graphic* graphic : node.GetComponentsInChildren<Graphic>(true))
            colors.push_back(graphic->GetColor());
        return colors;
    };

    auto event = std::make_shared<PointsEvent>(7, 7, LevelsMode::Default);
    event->needAnimation = false;
    event->own = {{"um_holiday_widget_completed", "The village is lit!"}};
    EventPreparationWidgetContent& content = Content(*Host(event));
    EXPECT_EQ(content.Bar()->_fill->GetComponent<Graphic>()->GetColor(), fill);
    EXPECT_EQ(std::ranges::count(colorsOf(*content.GetNode()), text), 3)
        << "its title, its count and the completed line";
    EXPECT_EQ(content.CompletedText(), "The village is lit!") << "the scene's own words before the game's";
    Unhost();

    Ref<EventPreparationGameScreenWidgetController> widget;
    Show(*this, ui::Box(EventPreparationGameScreenWidgetController::Template().Into(widget)));
    auto points = std::make_shared<PointsEvent>(12, 4);
    // The controller's own node serves as the bubble layer here, since this test looks at colours
    // and not at where the bubble appears.
    widget->Initialize(widget->GetNode(), {0, 0},
                       [points] { return std::vector<std::shared_ptr<IPreparationWidgetEvent>>{points}; });
    ASSERT_TRUE(widget->TryStartAnimation({}));
    EXPECT_EQ(widget->Content()->Progress()->Bar()->_fill->GetComponent<Graphic>()->GetColor(), fill);
    EXPECT_EQ(std::ranges::count(colorsOf(*widget->Message()->GetNode()), ring), 1) << "the bubble's ring";
    widget->StopAnimation();
    themes.RemoveThemesProvider(101, 7);
}

TEST_F(PreparationWidgetsTest, AWonEventPlaysItsCompletedLookOnceAndAHiddenWidgetEndsItsAnimationOnce) {
    // Won with no animation owed: the final look starts as the widget shows.
    auto won = std::make_shared<PointsEvent>(15, 15, LevelsMode::Default);
    won->needAnimation = false;
    widgets::QuilBaseWidgetController* widget = Host(won);
    EXPECT_TRUE(won->HasFlag(EventFlags::IsWidgetCompleted)) << "marked before it plays";
    // The flag and the look are separate: the flag is set as soon as the widget shows, the
    // completed line appears during the 2.5 s that follow, without a LaunchAnimation.
    EXPECT_FALSE(Content(*widget).IsCompletedShown());
    RunFor(2.5);
    EXPECT_TRUE(Content(*widget).IsCompletedShown());
    Unhost();

    auto event = std::make_shared<PointsEvent>(10, 7, LevelsMode::Default);
    widget = Host(event);
    int done = 0;
    widget->LaunchAnimation({Owner::Forever(), [&] { ++done; }});
    RunFor(0.6);
    // Hiding partway through answers the waiting caller immediately. The two seconds that follow
    // would let a sequence that was still running answer a second time.
    Content(*widget).HideLogic();
    EXPECT_EQ(done, 1);
    RunFor(2);
    EXPECT_EQ(done, 1);
    Unhost();
}

TEST_F(PreparationWidgetsTest, TheLastStepEndsOnTheCompletedLookEvenBeforeTheEventIsMarkedWon) {
    // The last level's showing comes before the event says it is won: its step completes the scene.
    auto event = std::make_shared<PointsEvent>(15, 12, LevelsMode::Default);
    // 15 is past the last end, 14, so by its progress this event would be won; the mark makes
    // IsWin say otherwise. The widget has to conclude from the progress itself that the last step
    // is complete.
    event->winMarked = false;
    widgets::QuilBaseWidgetController* widget = Host(event);
    EventPreparationWidgetContent& content = Content(*widget);
    EXPECT_TRUE(content.Progress().won);
    std::set<std::string> counts;
    widget->LaunchAnimation({});
    // Reads the count every 0.1 s for 2.5 s. A check at the end alone would miss a "0/5" that
    // appeared for a moment in between.
    for (int frame = 0; frame < 25; ++frame) {
        counts.insert(content.ProgressText());
        RunFor(0.1);
    }
    EXPECT_TRUE(counts.contains("5/5"));
    EXPECT_FALSE(counts.contains("0/5")) << "no next step after the last";
    EXPECT_TRUE(content.IsCompletedShown());
    EXPECT_TRUE(event->HasFlag(EventFlags::IsWidgetCompleted));
    Unhost();
}

TEST_F(PreparationWidgetsTest, TheRotatingDecorationTurnsOnlyWhileEnabledAndResumesWhereItStopped) {
    Ref<Node> node;
    Node* root = Show(*this, ui::Box(ui::Box().Size(40).With<EventPreparationRotatingObject>().Into(node)));
    auto* rotating = node->GetComponent<EventPreparationRotatingObject>();
    // The speed is read from the component, so the test checks the evenness of the turn and holds
    // for another speed too.
    const float speed = rotating->_degreePerSecond;
    RunFor(2.5);
    EXPECT_NEAR(node->LocalRotation(), 2.5f * speed, 1) << "one even turn, second after second";
    node->SetActive(false);
    EXPECT_FALSE(rotating->IsRotating());
    // Three hidden seconds must add nothing. If the angle were worked out from the time since the
    // start, it would jump by three seconds' worth on the return.
    RunFor(3);
    node->SetActive(true);
    EXPECT_NEAR(node->LocalRotation(), 2.5f * speed, 1) << "it held still";
    RunFor(1);
    EXPECT_NEAR(node->LocalRotation(), 3.5f * speed, 1);
    Destroy(root);
    RunFrames(1);
}

TEST_F(PreparationWidgetsTest, TheLockedSliderCountsTheTargetsShareWithHalvesToEven) {
    // 10 x 0.25 is 2.5 and goes to the even 2, while 10 x 0.35 is 3.5 and goes to the even 4; 3 x
    // 0.5 is 1.5 and becomes 2. The second case also depends on float arithmetic: 0.35f is
    // slightly below 0.35, and its product with 10 rounds to exactly 3.5 in float, but in double
    // it would stay below and give 3.
    const struct {
        int32_t target;
        float value;
        const char* text;
    } cases[] = {{10, 0, "0/10"}, {10, 0.25f, "2/10"}, {10, 0.35f, "4/10"}, {4, 1, "4/4"}, {3, 0.5f, "2/3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PreparationEventFeatureWidgetsDataProvider::LockedText(101, c.target, c.value), c.text);
    }
}

TEST_F(PreparationWidgetsTest, TheBubbleShowsItsNumberAtFullAlphaAndItsWordsDimmer) {
    Ref<EventPreparationGameScreenWidgetController> widget;
    Show(*this, EventPreparationGameScreenWidgetController::Template().Into(widget));
    // The text opens at alpha CC, which is 204 of 255 or 80 percent. The number is put between a
    // switch to FF and a switch back, so the words after it are dim again.
    EXPECT_EQ(widget->MessageText("{0} points!", 5), "<alpha=#CC><alpha=#FF>5<alpha=#CC> points!");
    // The tags are placed by the position of the placeholder in the string, so a right-to-left
    // text with words before the number gets the same treatment.
    EXPECT_EQ(widget->MessageText("نقاط {0}!", 12), "<alpha=#CC>نقاط <alpha=#FF>12<alpha=#CC>!");
    EXPECT_EQ(widget->MessageText("A new decoration!", 5), "<alpha=#CC>A new decoration!") << "a text without a number";
}

TEST_F(PreparationWidgetsTest, CountsTakeEasternDigitsOnlyInArabicWithTheGamesSettingOn) {
    EXPECT_EQ(PreparationDigits("3/10"), "3/10") << "English";
    // Arabic alone is not enough to change the digits: the controller's setting is off here, so
    // the count must come back as it was.
    _strings.SetLanguage("ar");
    ASSERT_FALSE(_strings.controller->UseHindu()) << "the shipped Arabic keeps Latin digits";
    EXPECT_EQ(PreparationDigits("3/10"), "3/10");

    // The game's controller from here on.
    const EasternDigitArabic eastern;
    // If the new controller were not the active one, the checks below would still be asking the
    // earlier one, which keeps Latin digits.
    ASSERT_EQ(localization::LocalizationControllerBase::Instance(), eastern.controller.get());
    // The Arabic-Indic digits start at U+0660 in the same order as 0 to 9, so 3 becomes U+0663 and
    // 10 becomes U+0661 U+0660. The slash is not a digit and stays.
    EXPECT_EQ(PreparationDigits("3/10"), "\u0663/\u0661\u0660");
    // The 12 between the tags is converted, but the 8800 inside the tag is part of a hex colour;
    // with other digits the tag could no longer be read as one.
    EXPECT_EQ(PreparationDigits("<color=#FF8800>12</color> \u0646\u0642\u0627\u0637"),
              "<color=#FF8800>\u0661\u0662</color> \u0646\u0642\u0627\u0637")
        << "a tag keeps its own digits";
}

}  // namespace
}  // namespace veltrix::test
