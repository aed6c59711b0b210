/*
 * Plays daily challenge days and event levels through the real mode controller and checks what the
 * features hear, in exact order, from the start of a level through progress, loss, restart and win
 * to the way out. The tests share the fixture's FakeFeatures, and Take() splits its notes into
 * stages, so a call to it between two steps matters even where its result is dropped. A few tests
 * go around the controller's usual set-up and build a strategy, a provider or the daily start
 * sender themselves.
 */
#include "app/features/DailyChallengeFacade.h"
#include "app/modes/DailyChallengeGameModeStrategy.h"
#include "app/modes/EventsCoreGameModeStrategy.h"
#include "app/modes/GameModesFixture.h"
#include "game_data/CoreGameData.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_data/saves/GameSaveRegistry.h"
#include "game_services/Constants.h"
#include "game_services/modes/DailyChallengeGameData.h"
#include "game_services/modes/EventsCoreGameData.h"
#include "game_services/widgets/WinScreenWidgetsProvidersRegistry.h"

namespace veltrix::app {

namespace {

using namespace game_services;
using daily_challenge::PlayClickSource;
using game_data::GameMode;
using testing::ElementsAre;

class LiveOpsGameModesTest : public test::GameModesFixture {
protected:
    void SetUp() override { Start(); }

    // Plays the same day, 7 March 2026, whatever the source, and returns only once the level is
    // open, so that a caller may win or lose at once.
    void PlayDay(PlayClickSource source) {
        const DateTime date = DateTime::From(2026, 3, 7);
        Modes().RequestGameStart(
            std::make_shared<DailyChallengeGameData>(levels::LevelDifficulty::Hard, date, source,
                                                     features->TryGetLevel(date), GameMode::DailyChallenge),
            false, "");
        AwaitLevel();
    }

    void PlayEventLevel(GameMode mode = GameMode::CorePostcards) {
        // The progress given here is the one reported as "event at 0.25" until a test changes it.
        const events::EventPlayRequest request{.eventType = 107, .eventId = 5, .levelId = "a1", .progress = 0.25f};
        const auto level =
            std::make_shared<EventsCoreGameData>(mode, std::make_shared<events::EventPlayRequest>(request));
        // The board is borrowed from the daily supply with a default date; the reports still carry
        // the request's own id, "a1".
        level->SetLevelData(features->TryGetLevel({}));
        // The fraction is dropped in the report: 12.9 seconds are heard as "completed in 12".
        level->SetLevelTime1S(12.9f);
        Modes().RequestGameStart(level, false, "");
        AwaitLevel();
    }
};

TEST(DailyLevelIdTest, OnlyRealDatesParse) {
    EXPECT_EQ(DailyChallengeGameData::DateOfLevelId("20280229"), DateTime::From(2028, 2, 29));
    // "2026-3-7" has eight characters like a good id, so a check of the length alone would let it
    // in, and "202603071" begins with a real date, so the whole text has to be read. The two ids
    // before them have the right form but name 30 February and a thirteenth month.
    for (const char* id : {"", "20260230", "20261301", "2026-3-7", "202603071"}) {
        EXPECT_EQ(DailyChallengeGameData::DateOfLevelId(id), std::nullopt) << id;
    }
}

TEST_F(LiveOpsGameModesTest, ALostDayRestartsAndAWonOneEndsOnItsOwnScreen) {
    PlayDay(PlayClickSource::calendar);
    EXPECT_EQ(Modes().GetLevelTitle(), "March 7");
    EXPECT_EQ(CommonParam("mode_global"), "daily");
    Modes().OnProgressChanged(Modes().GameData(), 0.5f);
    Lose();
    // The day hears of its loss and has its progress set back to 0 before the general report of a
    // lost level, and the second chance is asked for last.
    EXPECT_THAT(features->Take(), ElementsAre("day 20260307 from calendar", "any started", "day at 0.5", "day failed",
                                              "day at 0", "any lost", "rate Failure", "reward second_chance"));

    // Settling the request with an empty outcome gives no second chance: the day starts afresh,
    // which is why the level must be awaited again. The next list opens with the same day and the
    // same source, calendar.
    features->onReward({});
    AwaitLevel();
    Win();
    EXPECT_THAT(features->Take(), ElementsAre("day 20260307 from calendar", "any started", "day completed",
                                              "any completed 20260307", "rate Success", "score 2", "day at 1"));
    // The result went to the fake's OpenWinScreen, which opens no window; any name here would mean
    // that the common win screen had opened too.
    EXPECT_EQ(TopScreen(), "");
    // One win after one loss counts once, and under the daily mode alone.
    EXPECT_EQ(Service<game_data::GameProfileManager>().GetLevelsCompleted(GameMode::DailyChallenge), 1u);
    EXPECT_EQ(Service<game_data::GameProfileManager>().GetLevelsCompleted(GameMode::Default), 0u);

    const auto& result = features->dailyResult;
    // Called with no wallets and then with one, which together leave the single wallet note in the
    // list below.
    result.Widgets();
    features->wallets = {nullptr};
    result.Widgets();
    features->isRateUsDue = true;
    // Two calls leave one "promo WinScreen": when the rating dialog is due it takes the place of
    // the promo, and the second call, with nothing due, lets the promo through.
    result.WidgetAnimationComplete();
    features->isRateUsDue = false;
    result.WidgetAnimationComplete();
    result.OpenDailyChallengeCalendar({});
    EXPECT_THAT(features->Take(), ElementsAre("wallet 9.107.4294967295 wallet_widget_rewarded", "promo WinScreen",
                                              "calendar win_screen false"));
}

// The restart after a loss takes the day given, else the one being played, and asks for it from the lose screen.
TEST_F(LiveOpsGameModesTest, ARestartAfterALossStartsTheGivenDayOrElseTheOneBeingPlayed) {
    // The strategy is built by hand with a start delegate that does nothing, so a restart can show
    // itself only as a start request to the features.
    const auto strategy = std::make_shared<DailyChallengeGameModeStrategy>(
        Service<game_data::GameProfileManager>(), *features, Service<IDailyChallengeFacade>(), *features,
        Service<WinScreenWidgetsProvidersRegistry>(), *features,
        RequestLevelStartDelegate(engine::Owner::Forever(), [](GameDataPtr, bool, const std::string&, bool) {}));
    const auto day = [&](int date, float progress) {
        auto data = std::make_shared<DailyChallengeGameData>(
            levels::LevelDifficulty::Hard, DateTime::From(2026, 3, date), PlayClickSource::calendar,
            features->TryGetLevel(DateTime::From(2026, 3, date)), GameMode::DailyChallenge);
        data->SetLevelProgress(progress);
        return data;
    };
    // Data of another mode, which names no day and so makes the strategy fall back on the day
    // being played.
    const auto core = std::make_shared<game_data::CoreGameData>(features->TryGetLevel({}), GameMode::Default);
    // No day has begun yet and none is given, so there is nothing to restart and nothing may be
    // asked for.
    strategy->RestartAfterLose(core);
    EXPECT_THAT(features->Take(), testing::IsEmpty());

    strategy->OnLevelStarted(day(7, 0.25f), nullptr);
    features->Take();
    strategy->RestartAfterLose(core);
    // Day 9 is given while day 7 is being played, so the two requests show which of them was
    // taken, each with its own progress.
    strategy->RestartAfterLose(day(9, 0.5f));
    EXPECT_THAT(features->Take(),
                ElementsAre("start 20260307 at 0.25 from lose_screen", "start 20260309 at 0.5 from lose_screen"));
}

TEST_F(LiveOpsGameModesTest, BackFromADayReturnsToWhereItBegan) {
    // The source of the play decides the way back: a calendar play reopens the calendar, a banner
    // play ends on the main screen, known here by its promo.
    for (const auto& [source, destination] : {std::pair{PlayClickSource::calendar, "calendar game_screen true"},
                                              std::pair{PlayClickSource::banner, "promo MainScreen"}}) {
        PlayDay(source);
        // Drops the notes of the start, so the list below holds only what the back click causes,
        // the progress first.
        features->Take();
        Modes().OnGameScreenBackClick(Modes().GameData());
        RunFrames(2);
        EXPECT_THAT(features->Take(), ElementsAre("day at 0", destination));
    }
}

TEST_F(LiveOpsGameModesTest, OnlyACalendarPlayOfABegunDayAsksToContinueOrRestart) {
    const DateTime day = DateTime::From(2026, 3, 7);
    DailyChallengeAppStateSender sender(Modes(), *features);
    std::optional<Vec2> anchor;
    int asked = 0;
    // Doubles as a probe: the sender looks for the play button only when it means to ask, so the
    // count tells whether it did. The empty anchor leaves it nowhere to show the question.
    sender.PlayButtonAnchor = [&] {
        ++asked;
        return anchor;
    };
    auto& save = Service<game_data::GameSaveRegistry>().GetManager(GameMode::DailyChallenge, "20260307");
    // One solved arrow is what makes the save count as a game begun; an untouched level written
    // the same way does not.
    const auto keepSave = [&](bool saved) {
        auto level = features->TryGetLevel(day);
        if (saved) level->arrows[0].state = levels::ArrowState::Solved;
        save.Init("20260307", level, 3, 0);
        // A failed ASSERT leaves only this lambda, and the test itself goes on.
        ASSERT_EQ(save.HasSavedGame(), saved);
    };
    // For calendar plays, progress 0.5 asks even without a save, progress 1 asks only with one,
    // and progress 0 does not ask in spite of one. A banner play does not ask even at 0.5 with a
    // save.
    struct Case {
        float progress;
        PlayClickSource source;
        bool saved;
        bool asks;
    };
    // Without a calendar's play button to stand by, an asking play starts the level at once too.
    for (const Case& c :
         {Case{0.5f, PlayClickSource::calendar, false, true}, Case{1, PlayClickSource::calendar, true, true},
          Case{1, PlayClickSource::calendar, false, false}, Case{0.5f, PlayClickSource::banner, true, false},
          Case{0, PlayClickSource::calendar, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.progress << " " << int(c.source) << " " << c.saved);
        keepSave(c.saved);
        asked = 0;
        sender.RequestLevelStart(day, c.progress, c.source, false);
        AwaitLevel();
        EXPECT_EQ(asked, c.asks ? 1 : 0);
        EXPECT_EQ(Modes().GameData()->LevelId(), "20260307");
    }

    Modes().OpenMainScreen();
    RunFrames(2);
    // Without a save, the question below rests on the progress of 0.5 alone.
    keepSave(false);
    anchor = Vec2(100, 200);
    // Taken before the request, to show that no level scene is loaded behind the sheet.
    const int loads = gameSceneLoads;
    sender.RequestLevelStart(day, 0.5f, PlayClickSource::calendar, false);
    RunFrames(2);
    EXPECT_EQ(TopScreen(), game_services::constants::screen_id::kSelectDifficulty);
    EXPECT_EQ(gameSceneLoads, loads) << "the sheet's choice starts the level";
}

TEST_F(LiveOpsGameModesTest, ARunningEventHearsOfItsLevelAndDressesTheWinScreen) {
    PlayEventLevel();
    EXPECT_EQ(Modes().GetLevelTitle(), "Spring");
    Lose();
    features->onReward({});
    // The event hears of its loss only after the second chance is settled, while the general
    // report goes out at once. The list starts with the level's opening, as nothing was taken
    // before.
    EXPECT_THAT(features->Take(),
                ElementsAre("event at 0.25", "event started", "any started", "any lost", "rate Failure",
                            "reward second_chance", "event at 0.25", "event lost", "event start true true"));

    // The restart was only noted by the fake, so the same level is still open and can be won
    // without waiting for another.
    Modes().OnProgressChanged(Modes().GameData(), 1);
    Win();
    EXPECT_EQ(Top<test::FakeWinScreen>().data.rateUsPlacement, RateUsPlacement::liveops);
    EXPECT_EQ(Modes().GetWinScreenColorsConfig().backgroundGradientMiddle, Color::Hex(0x123456));

    // The screen's buttons outlive the mode.
    const WinScreenButtonsConfig buttons = Modes().GetWinScreenButtonsConfig(Top<test::FakeWinScreen>());
    // Changes the mode while the buttons are held, so the click below runs after the event's mode
    // has been left and must still reach the event screen.
    Modes().TryUpdateGameMode(GameMode::Default);
    ASSERT_EQ(buttons.size(), 1u);
    buttons.at(WinScreenButtonType::Continue)();
    EXPECT_THAT(features->Take(), ElementsAre("event at 1", "event completed in 12 with 5 counts", "any completed a1",
                                              "rate Success", "score 2", "event screen g_event_winscreen"));
}

// An event mode's provider is made with the services, and each strategy it makes keeps those, whatever the container
// holds by then; the level's reports still go to the events' sender.
TEST_F(LiveOpsGameModesTest, AnEventModesStrategiesAreMadeWithTheServicesThatItsProviderWasGiven) {
    // A second set of fakes beside the fixture's own; which of the two holds a note shows which
    // service was used.
    const auto madeWith = std::make_shared<test::FakeFeatures>();
    Modes().RegisterGameModeProvider(GameMode::CoreMapsSimple,
                                     std::make_shared<EventsCoreGameModeStrategyStrategyProvider>(
                                         Service<game_data::GameProfileManager>(), *madeWith, *madeWith,
                                         Service<WinScreenWidgetsProvidersRegistry>()));
    PlayEventLevel(GameMode::CoreMapsSimple);
    features->Take();
    Lose();
    // The request is pending on this set. The fixture's features were never asked, so their
    // onReward is empty and must not be called.
    madeWith->onReward({});
    EXPECT_THAT(madeWith->Take(), ElementsAre("rate Failure", "reward second_chance"));
    EXPECT_THAT(features->Take(), ElementsAre("any lost", "event at 0.25", "event lost", "event start true true"));
}

TEST_F(LiveOpsGameModesTest, BackFromAnEventLevelSendsItsProgressAndReturnsToTheEventScreen) {
    PlayEventLevel();
    features->Take();
    Modes().OnGameScreenBackClick(Modes().GameData());
    // No frame is run before the check, so both calls have to happen within the click itself,
    // progress before screen.
    EXPECT_THAT(features->Take(), ElementsAre("event at 0.25", "event screen g_event_gamescreen"));
}

TEST_F(LiveOpsGameModesTest, AnEventThatEndsDuringPlayStillGetsTheWinButNotTheLoss) {
    PlayEventLevel();
    // The event ends only once its level is open, so what follows concerns a level that outlives
    // its event.
    features->isEventRunning = false;
    features->Take();
    // With no event title to show, the title is made from the level's id.
    EXPECT_EQ(Modes().GetLevelTitle(), "Level a1");
    Lose();
    Win();
    EXPECT_THAT(features->Take(),
                ElementsAre("any lost", "rate Failure", "reward second_chance", "event at 0.25",
                            "event completed in 12 with 5 counts", "any completed a1", "rate Success", "score 2"));
    // The fake would still give its own colour, so the default colours show that an ended event is
    // not asked to dress the screen.
    EXPECT_EQ(Modes().GetWinScreenColorsConfig(), WinScreenColorsConfig::GetDefaultColorsConfig());

    // The event screen now refuses to open, and Continue falls back on the main screen.
    Modes().GetWinScreenButtonsConfig(Top<test::FakeWinScreen>()).at(WinScreenButtonType::Continue)();
    RunFrames(2);
    EXPECT_EQ(TopScreen(), "main_screen");
}

}  // namespace

}  // namespace veltrix::app
