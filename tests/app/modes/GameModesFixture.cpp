/*
 * Sets up the game's mode controller for tests, with fakes for windows, feature facades and
 * offers, and gives helpers that play a level to its end. Start() binds the services in order of
 * need and subscribes BindLevel, which runs when a scene is bound and gives the Game scene its
 * save and analytics. BindLevel also counts the loads, and AwaitLevel() waits on that count. The
 * fakes write their notes to one shared FakeFeatures, found through the project context, so they
 * work once Start() has bound it.
 */
#include "app/modes/GameModesFixture.h"

#include <nlohmann/json.hpp>

#include "app/modes/DailyChallengeGameModeStrategy.h"
#include "app/modes/DefaultGameModeStrategy.h"
#include "app/modes/EventsCoreGameModeStrategy.h"
#include "app/modes/WindowOpeners.h"
#include "engine/scene/Scenes.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_data/saves/GameSaveRegistry.h"
#include "game_services/analytics/GameAnalyticsController.h"
#include "game_services/analytics/GlobalAnalyticsController.h"
#include "game_services/analytics/MetricsController.h"
#include "game_services/analytics/ScreenTracker.h"
#include "game_services/features/IFullScreenOfferService.h"
#include "game_services/features/ITournamentsFacade.h"
#include "game_services/feedback/SoundManager.h"
#include "game_services/level_supply/CoreGameGameProgress.h"
#include "game_services/level_supply/CoreLevelsWrapper.h"
#include "game_services/widgets/WinScreenWidgetsProvidersRegistry.h"
#include "platform/config/IConfigController.h"
#include "ui/kit/UiKitServices.h"
#include "ui/kit/fade/GlobalFade.h"

namespace veltrix::test {

using namespace game_data;
using namespace game_services;
using std::make_shared;

namespace {

FakeFeatures& Features() {
    return core::ProjectContext::Require<FakeFeatures>();
}

struct GameView : ui::AbstractWindowView {
    static ui::Element Template() { return ui::View<GameView>(&GameView::Compose); }
    ui::Element Compose() { return ui::Box(); }
};

// Opening the window is what tells the controller that the level has started; the window passes
// itself along so that the controller can call it back.
struct GameWindow : ui::AbstractWindowController<GameView>, ui::IOpen<GameDataPtr>, IGameWindow {
    std::string ScreenId() const override { return "game_screen"; }
    void Open(GameDataPtr gameData) override {
        core::ProjectContext::Require<GameModeController>().OnLevelStarted(gameData, this);
    }
    void ContinueGame() override { Features().Note("continue"); }
    void PrepareWinAnimation() override { Features().Note("win animation"); }
};

struct MainMenu : BlankWindow<MainMenu> {
    std::string ScreenId() const override { return "main_screen"; }
};

struct EventsFacade : DummyEventsCoreFacade {
    bool IsEnabled() const override { return true; }
    IEventsGameApi* GameApi() const override { return &Features(); }
    IEventsLevelReporter* AppStateSender() const override { return &Features(); }
};

struct DailyFacade : DummyDailyChallengeFacade {
    IDailyChallengeLevelReporter* DailyChallengeAppStateSender() const override { return &Features(); }
    IDailyChallengeLevelsProvider* LevelsProvider() const override { return &Features(); }
};

struct Tournaments : DummyTournamentsFacade {
    void OnLevelCompleted(int32_t score) override { Features().Note("score {}", score); }
};

struct OfferWindow : BlankWindow<OfferWindow> {
    std::string ScreenId() const override { return "fullscreen_offer"; }
};

struct Offers : DummyFullScreenOfferService {
    bool TryShowPromoForPlacement(PromoPlacement placement, Action) override {
        // Noted before the decision, so a test can tell a refused request from one that was not
        // made.
        Features().Note("promo {}", EnumName(placement));
        if (placement != PromoPlacement::MainScreen || !Features().isOfferDue) return false;
        core::ProjectContext::Require<ui::IWindowsManager>().Open<OfferWindow>();
        return true;
    }
};

}  // namespace

// The id follows the date, so 7 March gives id 7, while the name is "7" for every date. The second
// arrow is two-sided, and the locked zone's {0} points to the first arrow as its key.
std::shared_ptr<levels::LevelData> FakeFeatures::TryGetLevel(DateTime date) {
    return make_shared<levels::LevelData>(levels::LevelData{
        .id = date.Day(),
        .name = "7",
        .arrows = {{.positions = {1, 1, 2, 1}}, {.positions = {1, 2, 2, 2}, .twoSided = 1}},
        .difficulty = levels::LevelDifficulty::Medium,
        .lockedZones = {{5, 5, 6, 6, {0}}},
    });
}

void GameModesFixture::Start(std::string_view config) {
    StartGameData(config);
    TestContext& context = TestContext::Get();
    // One object is bound under several interfaces so that notes from all of them land in one list
    // in the order of the calls.
    context.Bind(features);
    context.Bind<IRateUs>(features);
    context.Bind<IRewardedFacade>(features);
    context.Bind<app::IDailyChallengeScreens>(features);
    context.Bind<IEventsCoreFacade>(make_shared<EventsFacade>());
    context.Bind<IDailyChallengeFacade>(make_shared<DailyFacade>());
    context.Bind<ITournamentsFacade>(make_shared<Tournaments>());
    context.Bind<IFullScreenOfferService>(make_shared<Offers>());
    context.Bind<IGameWindowHost>(make_shared<app::GameWindowHost<GameWindow>>());
    context.Bind<IWinScreenOpener>(make_shared<app::WinScreenOpener<FakeWinScreen>>());
    context.Bind<IMainScreenOpener>(make_shared<app::MainScreenOpener<MainMenu>>());
    context.Bind<ISecondChancePopups>(make_shared<app::SecondChancePopups<FakeSecondChance, FakeOutOfMoves>>());
    kit::BindUiKit(context).Initialize();

    auto& profile = Service<GameProfileManager>();
    // The progress service is bound inside the argument list, so it is in place before the wrapper
    // is built with it.
    auto& supply = Bind<CoreLevelsWrapper>(LevelDataConfig{}, nullptr, profile, Bind<CoreGameGameProgress>(profile),
                                           Service<platform::IConfigController>(),
                                           Service<platform::IQuilAppController>(), Service<ConfigGroups>());
    Bind<SoundManager>();
    Bind<ScreenTracker>();
    Bind<MetricsController>();
    Bind<GameModeController>(make_shared<app::DefaultGameModeStrategyProvider>());
    Bind<GlobalAnalyticsController>(Bind<GlobalAnalyticsDataManager>(Storage()));
    Bind<WinScreenWidgetsProvidersRegistry>();
    Modes().RegisterGameModeProvider(GameMode::DailyChallenge,
                                     make_shared<app::DailyChallengeGameModeStrategyProvider>(
                                         profile, *features, Service<IDailyChallengeFacade>(), *features,
                                         Service<WinScreenWidgetsProvidersRegistry>(), *features));
    Modes().RegisterGameModeProvider(GameMode::CorePostcards,
                                     make_shared<app::EventsCoreGameModeStrategyStrategyProvider>(
                                         profile, *features, *features, Service<WinScreenWidgetsProvidersRegistry>()));
    // Subscribed before a level can start; a Game scene bound earlier would get no save from here
    // and would not be counted.
    SceneBinding.Subscribe(this, &GameModesFixture::BindLevel);

    ASSERT_TRUE(RunUntil([&] { return supply.IsReady(); }, 40));
    Modes().OpenMainScreen();
    RunFrames(2);
    // The records of the set-up are dropped so that a test sees just its own events and notes.
    ClearEvents();
    features->Take();
}

void GameModesFixture::BindLevel(core::ContextBinder& scene) {
    if (Scenes::ActiveName() != "Game") return;
    ++gameSceneLoads;
    const GameDataPtr gameData = Modes().GameData();
    // The registry keeps the manager under mode and save key, so starting the same level again
    // gets the same save.
    auto& save = *scene.Bind(&Service<GameSaveRegistry>().GetManager(gameData->GameMode(), gameData->SaveKey()));
    auto& time = Service<GameSaveRegistry>().GetTimeManager(gameData->GameMode(), gameData->SaveKey());
    scene.BindNew<GameAnalyticsController>(save, Service<ScreenTracker>(), Modes(), Service<GameProfileManager>(),
                                           time);
    // A save with progress is left alone, which lets a second start continue it; a new one gets 3
    // lives.
    if (!save.HasSavedGame()) save.Init(gameData->LevelId(), gameData->LevelData(), 3, CoinsVolume());
}

void GameModesFixture::AwaitLevel() {
    // Taken on entry, so this must be called right after the start request: a load that finished
    // before the call would not be seen as new.
    const int before = gameSceneLoads;
    ASSERT_TRUE(RunUntil([&] { return gameSceneLoads > before; }));
    RunFrames(2);
    ASSERT_EQ(TopScreen(), "game_screen");
}

void GameModesFixture::Win() {
    auto& host = Service<IGameWindowHost>();
    Modes().OnLevelCompleted(Modes().GameData(), host.FindGameWindow());
    // Without this a later start under the same key would find the save and skip Init in
    // BindLevel.
    Save().Clear();
    // Reporting the win leaves the window open; closing it is a separate step, and the win screen
    // opens after that.
    EXPECT_TRUE(host.FindGameWindowView()->IsActiveAndEnabled());
    host.CloseGameWindow();
    RunFrames(2);
    EXPECT_FALSE(host.FindGameWindow());
    Modes().OpenWinScreen({.gameData = Modes().GameData()});
    RunFrames(2);
}

// Uses up whatever lives remain, be it 3 or the 2 from a reward, then reports the failure; with
// none left on entry it just reports.
void GameModesFixture::Lose() {
    while (Save().LivesRemaining() > 0) Save().WrongMove();
    Modes().OnLevelFailed(Modes().GameData(), Service<IGameWindowHost>().FindGameWindow());
    RunFrames(2);
}

std::string GameModesFixture::CommonParam(const std::string& name) {
    // For a missing name value() gives the default, so an absent parameter fails a comparison
    // instead of throwing.
    return Desktop().Module("Analytics").State()["properties"].value(name, "");
}

}  // namespace veltrix::test
