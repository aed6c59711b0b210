/*
 * Plays core levels through the mode controller with fake windows and features, from the start
 * request to a win, a loss or a return to the main screen. Each test calls Start() first, which
 * builds the services; most then start a level with Play() or PlaySmallLevel(), and some end it
 * with Win() or Lose(). Results are read from the notes in the features fake, the analytics
 * events, the save and the top window. Taking notes or events empties their lists, so a later
 * check sees what came after the last take.
 */
#include <nlohmann/json.hpp>

#include "app/modes/DefaultGameModeStrategy.h"
#include "app/modes/GameModesFixture.h"
#include "engine/base/Clock.h"
#include "game_data/CoreGameData.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_data/saves/GameSaveRegistry.h"
#include "game_data/tutorials/BoostersTutorialDataProvider.h"
#include "game_services/ads/AdsStateHandler.h"
#include "game_services/analytics/CurrencyAnalyticsController.h"
#include "game_services/analytics/GameAnalyticsController.h"
#include "game_services/analytics/GlobalAnalyticsDataManager.h"
#include "game_services/deeplinks/DeeplinkHandler.h"
#include "game_services/level_supply/CoreGameGameProgress.h"
#include "game_services/level_supply/CoreLevelsWrapper.h"
#include "game_services/modes/DailyChallengeGameData.h"
#include "game_services/modes/IBoosterButtonsSource.h"
#include "game_services/widgets/WinScreenWidgetsProvidersRegistry.h"
#include "platform/app/IQuilAppController.h"
#include "platform/deeplinks/IQuilDeeplinkProvider.h"
#include "ui/kit/fade/GlobalFade.h"
#include "ui/kit/input/InputLocker.h"

namespace veltrix::app {

namespace {

using namespace game_data;
using namespace game_services;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

// With this config a loss opens the popups for lives or moves and booster tutorials can show;
// tests that call Start() without it get the rewarded ad offer after a loss instead.
constexpr char kInApp[] = R"({"inapps": {"noads_style": 1}, "booster_buttons": {"booster2_type": 3}})";

class CoreGameModeTest : public test::GameModesFixture {
protected:
    void Play(bool clearData = false) {
        Modes().StartGame(GameMode::Default, clearData, "");
        AwaitLevel();
    }

    /// Two arrows, one of them a key, on a medium level named "7".
    void PlaySmallLevel() {
        // Hands ready game data to the controller, where Play() leaves the choice of level to it;
        // the level's content is then known and its events can be compared word for word.
        Modes().RequestGameStart(std::make_shared<CoreGameData>(features->TryGetLevel({}), GameMode::Default), false,
                                 "");
        AwaitLevel();
    }
};

// Walks the start in stages: input locks at once, the fade comes up and the ad shows, and the
// scene loads after the ad is closed. The attempt is counted at the last stage, so it is 0 right
// after the request and 1 once the game screen is up.
TEST_F(CoreGameModeTest, AStartFadesThenShowsTheAdThenLoadsOnce) {
    Start();
    ConfigureNative("Ads", R"({"interval": 0})");
    Bind<AdsStateHandler>();
    Modes().StartGame(GameMode::Default, false, "game_start");
    EXPECT_TRUE(kit::InputLocker::IsLocked());
    EXPECT_EQ(Service<GameProfileManager>().GetLevelsAttempts(GameMode::Default), 0u);

    RunFor(2);
    EXPECT_EQ(kit::GlobalFade::Instance()->State(), kit::FadeState::Shown);
    EXPECT_FALSE(kit::InputLocker::IsLocked());
    EXPECT_THAT(TakeNativeCalls("Ads"), Contains("ShowInterstitial(game_start)"));
    EXPECT_EQ(Modes().GameData(), nullptr);

    Overlays().Press("Close");
    RunFor(1);
    EXPECT_EQ(gameSceneLoads, 1);
    EXPECT_EQ(TopScreen(), "game_screen");
    EXPECT_EQ(kit::GlobalFade::Instance()->State(), kit::FadeState::Hidden);
    EXPECT_EQ(Service<GameProfileManager>().GetLevelsAttempts(GameMode::Default), 1u);
    EXPECT_EQ(Modes().GetLevelTitle(), "Level 1");
    EXPECT_EQ(CommonParam("game_id"), "1");
    EXPECT_EQ(CommonParam("mode_global"), "main");
    EXPECT_EQ(CommonParam("game_num_open_global"), "1");
}

TEST_F(CoreGameModeTest, AModeWithoutASlotOrAProviderChangesNothing) {
    Start();
    EXPECT_THROW(Modes().RequestGameStart(std::make_shared<CoreGameData>(nullptr, GameMode::Tutorial), false, ""),
                 std::invalid_argument);
    EXPECT_THROW(Modes().StartGame(GameMode::CoreMapsSimple, false, ""), std::invalid_argument);
    // Both failed starts leave the input free and the mode as it was; a lock left behind would
    // block the screen with no level coming to release it.
    EXPECT_FALSE(kit::InputLocker::IsLocked());
    EXPECT_EQ(Modes().ActualGameMode(), GameMode::Default);

    Modes().RegisterGameModeProvider(GameMode::Default, nullptr);
    int changes = 0;
    Modes().ActualGameModeChanged.Subscribe(this, [&](GameMode) { ++changes; });
    Modes().TryUpdateGameMode(GameMode::Default, true);
    Play();
    EXPECT_EQ(changes, 1);
}

TEST_F(CoreGameModeTest, LevelEventsCarryTheAttempt) {
    Start(kInApp);
    // Opened before the start because the start event names the win screen as its placement.
    Modes().OpenWinScreen({});
    ClearEvents();
    PlaySmallLevel();
    const std::string identity =
        "content_id=7 balance=" + Service<GameProfileManager>().CurrentSequenceName() + " level_num=1";
    const std::string coins = "coins_volume=" + std::to_string(CoinsVolume());
    // The level is LevelDifficulty::Medium, yet its events and its subtitle call it hard. The
    // mechanics come from its two-sided arrow and its locked zone.
    const std::string common = identity + " mode=main difficulty=hard " + coins + " mechanics=double_arrow,keys_locks";
    EXPECT_THAT(TakeEvents(), ElementsAre("g_game_start placement=win_screen " + common + " progress_total=2"));
    EXPECT_EQ(Modes().GetLevelSubtitleKey(), "game_screen_difficulty_hard");

    // One arrow of two is solved and stored, which gives progress=1 of progress_total=2 in the
    // later events. The wrong move accounts for lives=1, the life lost out of three, and the
    // eraser for eraser=1.
    Save().Model()->arrows[0].state = levels::ArrowState::Solved;
    Save().MoveComplete(Save().Model());
    Save().WrongMove();
    Save().EraserUsed();
    auto& analytics = Service<GameAnalyticsController>();
    analytics.SendMatchFailed({.arrowIndex = 1, .blockDistance = 4});
    analytics.SendGroupFinished(0);
    analytics.SendQuit();
    Bind<CurrencyAnalyticsController>(Modes(), Service<GameProfileManager>()).SendHintNeeded("hint", 0, "button");
    // The same level is started again over its unfinished save, so BindLevel skips Init and the
    // event is g_game_continue with the progress kept.
    PlaySmallLevel();
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre("g_match_failed " + identity +
                        " mode=main free_arrow_distance=-1 block_arrow_distance=4 type=double_arrow "
                        "piece_id=1 mechanics=double_arrow lives=1 progress_total=2 progress=1",
                    "g_group_finished " + identity + " progress_total=1 level_id=0 time_1s=0",
                    "g_game_quit " + common +
                        " progress_total=2 progress=1 hint=0 grid=0 lives=1 second_chance=0 zoom=0 "
                        "time_1s=0 coins_spend=0 eraser=1 magic_stick=0",
                    testing::AllOf(StartsWith("g_hint_needed " + coins + " level_num=1 content_id=7 balance="),
                                   testing::EndsWith(" mode=main difficulty=hard type=hint hint= source=button")),
                    "g_game_continue " + common + " progress_total=2 progress=1"));
    // A new manager over the same storage reads what was written: the continued level did not
    // count as another game opened.
    EXPECT_EQ(GlobalAnalyticsDataManager(Storage()).GameNumOpenGlobal(), 1u);

    // Fetched again because the second start loaded a new scene, which bound its own analytics
    // controller; the reference above belongs to the earlier scene. The level has one zone, so
    // index 3 is reported as a handled failure rather than thrown.
    Service<GameAnalyticsController>().SendGroupFinished(3);
    EXPECT_EQ(HandledFailures().at(0).Param("message"), "zone #3 not found in level data (1 zones)");
}

TEST_F(CoreGameModeTest, AWinIsBookedAndLeadsOn) {
    Start();
    Play();
    const size_t arrows = Modes().GameData()->LevelData()->arrows.size();
    // Raises the zoom counter so that the 0 expected on the next level shows that it starts from a
    // fresh save.
    Save().ZoomUsed();
    ClearEvents();
    Win();
    EXPECT_THAT(features->Take(),
                ElementsAre("any started", "any completed 1", "rate Success", fmt::format("score {}", arrows)));
    EXPECT_THAT(EventNames(), ElementsAre("g_game_finish", "g_screen"));
    EXPECT_EQ(Events("g_game_finish").at(0).Param("level_num"), "1");
    EXPECT_EQ(Desktop().Module("MetricsPlugin").State()["p_lev_finish"]["value"], 1);
    EXPECT_THAT(Service<CoreGameGameProgress>().CompletedLevelsIds(), ElementsAre(1));

    Windows().Open<test::FakeOutOfMoves>(OutOfMovesPopupSettings{});
    RunFrames(2);
    Modes().ReturnToWinScreen();
    EXPECT_EQ(TopScreen(), "win_screen");

    Modes().GetWinScreenButtonsConfig(Top<test::FakeWinScreen>()).at(WinScreenButtonType::Next)();
    AwaitLevel();
    EXPECT_EQ(Modes().GetLevelTitle(), "Level 2");
    EXPECT_EQ(Save().ZoomCount(), 0);
    EXPECT_EQ(CommonParam("game_num_open_global"), "2");

    // Leaves one level of the sequence to go: the first completion finishes the content, and the
    // repeated one must not send g_content_finish again.
    Service<GameProfileManager>().SetLevelsCompleted(GameMode::Default,
                                                     Service<CoreLevelsWrapper>().SequenceLength() - 1);
    Modes().OnLevelCompleted(Modes().GameData(), nullptr);
    Modes().OnLevelCompleted(Modes().GameData(), nullptr);
    EXPECT_EQ(Events("g_content_finish").size(), 1u);

    features->Take();
    Modes().ReturnToWinScreen();
    RunFrames(2);
    Modes().OpenMainScreen();
    EXPECT_EQ(TopScreen(), "main_screen");
    EXPECT_THAT(features->Take(), ElementsAre("promo MainScreen", "promo MainScreen"));
}

// Lives run from 3 to 0, then from the 2 of the reward to 0, which makes 5 lost. The restart
// refills them to 3 but keeps the lost lives, the two second chances seen and the count of games
// opened.
TEST_F(CoreGameModeTest, ALossOffersAnAdAndARestartKeepsTheCounters) {
    Start();
    Play();
    features->Take();
    Lose();
    features->onReward({.adCompleted = true, .rewardsCount = 2});
    EXPECT_THAT(features->Take(), ElementsAre("any lost", "rate Failure", "reward second_chance", "continue"));
    EXPECT_EQ(Save().LivesRemaining(), 2);

    ClearEvents();
    Lose();
    EXPECT_THAT(features->Take(), Contains("reward second_chance"));
    features->onReward({});
    AwaitLevel();
    EXPECT_THAT(TakeEvents(),
                ElementsAre(StartsWith("g_outoflives"), "g_screen_action screen=second_chance_popup action=restart",
                            StartsWith("g_game_lose"), StartsWith("g_game_start")));
    EXPECT_EQ(Save().LivesRemaining(), 3);
    EXPECT_EQ(Save().LivesLost(), 5);
    EXPECT_EQ(Save().SecondChancesSeen(), 2);
    EXPECT_EQ(CommonParam("game_num_open_global"), "1");
}

// The events are looked for where they are used, since they may be off; rate-us and the rewarded ads are the ones
// that the strategy was made with.
TEST_F(CoreGameModeTest, AStrategyTellsTheServicesThatItWasMadeWith) {
    Start();
    Play();
    // A second fake, kept apart from the bound one, shows which object each call reaches.
    const auto madeWith = std::make_shared<test::FakeFeatures>();
    const auto strategy = std::make_shared<DefaultGameModeStrategy>(Service<GameProfileManager>(), *madeWith, *madeWith,
                                                                    Service<WinScreenWidgetsProvidersRegistry>(),
                                                                    RequestLevelStartDelegate());
    features->Take();
    while (Save().LivesRemaining() > 0) Save().WrongMove();
    // Called on the strategy itself rather than through Modes(), so the controller's own strategy
    // adds no notes.
    strategy->OnLevelFailed(Modes().GameData(), Service<IGameWindowHost>().FindGameWindow());
    madeWith->onReward({.adCompleted = true, .rewardsCount = 1});
    RunFrames(1);
    EXPECT_THAT(madeWith->Take(), ElementsAre("rate Failure", "reward second_chance"));
    // The bound fake still hears of the loss, and of the continue as well, because the game window
    // writes to the fake found in the project context.
    EXPECT_THAT(features->Take(), ElementsAre("any lost", "continue"));
    EXPECT_EQ(Save().LivesRemaining(), 1);
}

TEST_F(CoreGameModeTest, WithInAppsALossOpensThePopupForLivesOrMoves) {
    Start(kInApp);
    Play();
    Lose();
    Top<test::FakeSecondChance>().data.onLivesAdded(3);
    EXPECT_EQ(Save().LivesRemaining(), 3);
    Windows().Back();
    RunFrames(2);

    // One move spent of one leaves none, and Lose() then uses up the lives too. With both at zero
    // the out-of-moves popup is the one that opens.
    Save().InitMoves(1);
    Save().SpendMove();
    Lose();
    const OutOfMovesPopupSettings settings = Top<test::FakeOutOfMoves>().data;
    EXPECT_TRUE(settings.isInAppFeaturesActive);
    settings.onMovesAdded(4);
    EXPECT_EQ(Save().MovesRemaining(), 4);
    EXPECT_THAT(features->Take(), Contains("continue").Times(2));
    settings.onRestart();
    AwaitLevel();
}

// A restart asks the supply for its next level again; the core strategy takes only core levels.
TEST_F(CoreGameModeTest, TheCoreModeRestartsOnlyCoreLevelsFromTheSupplysNext) {
    Start();
    std::vector<std::string> requests;
    const auto strategy = std::make_shared<DefaultGameModeStrategy>(
        Service<GameProfileManager>(), *features, *features, Service<WinScreenWidgetsProvidersRegistry>(),
        RequestLevelStartDelegate(engine::Owner::Forever(), [&](GameDataPtr data, bool clearData,
                                                                const std::string& placement, bool restart) {
            requests.push_back(fmt::format("{} {} {} {}", data->LevelId(), clearData, placement, restart));
        }));
    const std::shared_ptr<levels::LevelData> next = Service<CoreLevelsWrapper>().LoadNextLevel();
    // The daily data wraps the very level that the supply would give next, so the refusal comes
    // from the kind of game data, not from the level.
    const auto day = std::make_shared<DailyChallengeGameData>(levels::LevelDifficulty::Hard, DateTime::From(2026, 3, 7),
                                                              daily_challenge::PlayClickSource::calendar, next,
                                                              GameMode::DailyChallenge);
    strategy->RestartLevel(day);
    EXPECT_THAT(requests, testing::IsEmpty());

    strategy->RestartLevel(std::make_shared<CoreGameData>(features->TryGetLevel({}), GameMode::Default));
    EXPECT_THAT(requests, ElementsAre(fmt::format("{} true game_start true", next->id)));
}

struct BoosterButtons : IBoosterButtonsSource {
    // The two lists differ so that the answer shows which one was asked for: Grid and MagicStick
    // appear only with isInApp.
    std::vector<BoosterType> GetBoosters(bool isInApp) const override {
        if (!isInApp) return {BoosterType::Hint};
        return {BoosterType::Grid, BoosterType::Eraser, BoosterType::MagicStick, BoosterType::Hint};
    }
};

TEST_F(CoreGameModeTest, BoosterButtonsFollowTheComposition) {
    Start(R"({"booster_buttons": {"booster2_type": 2}})");
    test::TestContext::Get().Bind<IBoosterButtonsSource>(std::make_shared<BoosterButtons>());
    // The in-app list was used, since Grid is there. Eraser is left out under booster2_type 2 and
    // the rest keep the source's order.
    EXPECT_THAT(Modes().GetBoosterButtons(),
                ElementsAre(BoosterType::Grid, BoosterType::MagicStick, BoosterType::Hint));
}

TEST_F(CoreGameModeTest, TheBoosterTutorialNeedsInAppBoostersAndOneStillDue) {
    Start(kInApp);
    GameProfileManager& profile = Service<GameProfileManager>();
    BoostersTutorialDataProvider& tutorials = Service<BoostersTutorialDataProvider>();
    profile.SetLevelsCompleted(GameMode::Default, 4);
    // Four completed levels make the hint tutorial due; without that the check after its
    // completion would prove nothing.
    ASSERT_EQ(tutorials.CurrentAvailableTutorial(), BoosterType::Hint);
    EXPECT_TRUE(Modes().HasBoosterTutorial());
    tutorials.SetTutorialCompleted(BoosterType::Hint);
    EXPECT_FALSE(Modes().HasBoosterTutorial());
}

TEST_F(CoreGameModeTest, WithoutInAppBoostersNoBoosterTutorialShows) {
    Start();
    Service<GameProfileManager>().SetLevelsCompleted(GameMode::Default, 4);
    // The tutorial is due here too, so the false below comes from the missing in-app boosters and
    // not from the player's progress.
    ASSERT_EQ(Service<BoostersTutorialDataProvider>().CurrentAvailableTutorial(), BoosterType::Hint);
    EXPECT_FALSE(Modes().HasBoosterTutorial());
}

TEST_F(CoreGameModeTest, MovesCountOnDailyLevelsAndOnCoreLevelsAfterTheFirst) {
    Start();
    const std::shared_ptr<levels::LevelData> level = features->TryGetLevel({});
    const auto core = std::make_shared<CoreGameData>(level, GameMode::Default);
    const auto day = std::make_shared<DailyChallengeGameData>(levels::LevelDifficulty::Hard, DateTime::From(2026, 3, 7),
                                                              daily_challenge::PlayClickSource::calendar, level,
                                                              GameMode::DailyChallenge);
    Service<GameProfileManager>().SetLevelsCompleted(GameMode::Default, 1);
    EXPECT_EQ(Modes().TryGetMovesLevelContext(core), std::nullopt);

    // Validation keeps moves off whatever the server sends, so the switch is thrown here.
    auto& moves = const_cast<MovesConfigGroup&>(Service<ConfigGroups>().Moves());
    *std::get<int32_t*>(moves.Parameters().at(0).field) = static_cast<int32_t>(MovesType::V1);
    // The switch is written through the first entry of Parameters(); if the order of entries
    // changes, this stops the test before the checks below mislead.
    ASSERT_TRUE(moves.IsMovesEnabled());
    EXPECT_EQ(Modes().TryGetMovesLevelContext(core), (MovesLevelContext{MovesGameMode::Default, 2, 2}));
    EXPECT_EQ(Modes().TryGetMovesLevelContext(day), (MovesLevelContext{MovesGameMode::DailyChallenge, 3, 0}));
    EXPECT_EQ(Modes().TryGetMovesLevelContext(std::make_shared<CoreGameData>(level, GameMode::CorePostcards)),
              std::nullopt);
    EXPECT_EQ(Modes().TryGetMovesLevelContext(nullptr), std::nullopt);
    // Moves are still on: with no level completed, the next core level is the first, and the first
    // has none.
    Service<GameProfileManager>().SetLevelsCompleted(GameMode::Default, 0);
    EXPECT_EQ(Modes().TryGetMovesLevelContext(core), std::nullopt);
}

TEST_F(CoreGameModeTest, InAppsComeOnAtTheMainScreenOnceTheirTimeHasCome) {
    Start(R"({"inapps": {"noads_style": 1, "disable_inapps_first_hours": 2}})");
    InAppsConfigGroup& inApps = Service<ConfigGroups>().InApps();
    // Start() has already opened the main screen, so the flag is set to off here to begin from a
    // known state.
    inApps.SetFeaturesActive(false);
    Modes().OpenMainScreen();
    EXPECT_FALSE(inApps.IsInAppFeaturesActive());
    // Three hours pass the limit of 2 in the config. The flag is looked at after the main screen
    // opens, since that is where it gets switched on.
    Clock::Skip(TimeSpan::FromHours(3));
    Modes().OpenMainScreen();
    EXPECT_TRUE(inApps.IsInAppFeaturesActive());
}

struct LinkTaker : IDeeplinkController {
    bool TryOpenDeeplink(const std::string& link) override {
        links.push_back(link);
        return true;
    }
    std::vector<std::string> links;
};

TEST_F(CoreGameModeTest, ALinkThatBringsTheGameBackIsNotCoveredByThePeriodicOffer) {
    Start();
    // Set after Start(), which opens the main screen itself and would otherwise have the offer
    // open there.
    features->isOfferDue = true;
    auto& handler = Bind<DeeplinkHandler>(Service<platform::IQuilDeeplinkProvider>());
    const auto taker = std::make_shared<LinkTaker>();
    handler.AddFeature(taker);
    // What the main menu does on the return to the foreground.
    Service<platform::IQuilAppController>().AppStateChanged.Subscribe(this, [](platform::QuilAppState state) {
        if (state == platform::QuilAppState::foreground) Modes().OpenMainScreen();
    });
    RunFrames(2);
    features->Take();

    Desktop().GoToBackground();
    Desktop().OpenLink("veltrix://map");
    RunFrames(2);
    EXPECT_THAT(taker->links, ElementsAre("veltrix://map"));
    EXPECT_EQ(TopScreen(), "main_screen");
    // The offers fake notes each request before it decides, so an empty list means that the offer
    // was not even asked for.
    EXPECT_THAT(features->Take(), testing::IsEmpty());

    // Without a link the return shows the offer, and so does a return to the main screen while a link that nobody
    // has taken yet waits for the next focus gain.
    Desktop().GoToBackground();
    Desktop().GoToForeground();
    RunFrames(2);
    EXPECT_EQ(TopScreen(), "fullscreen_offer");
    Windows().Back();
    RunFrames(2);
    // Arrives with no change of focus, so the link stays pending; the taker still has one link at
    // the end.
    SendNative("KDeeplinkActivated", "veltrix://map");
    Modes().OpenMainScreen();
    RunFrames(2);
    EXPECT_EQ(TopScreen(), "fullscreen_offer");
    EXPECT_THAT(features->Take(), ElementsAre("promo MainScreen", "promo MainScreen"));
    EXPECT_EQ(taker->links.size(), 1u);
}

}  // namespace

}  // namespace veltrix::app
