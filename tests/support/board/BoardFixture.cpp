/*
 * Runs a real board for tests, with project services around it and a window that shows nothing
 * else. `Start` does the work for `Open`, `Play` and `Resume`: it tears down any earlier run,
 * starts the game data, binds the project services, registers the scene and requests the game. The
 * scene's context then creates the controllers that work on the board. `Play` and `Resume` also
 * wait until the board takes input, while `Open` returns earlier.
 */
#include "support/board/BoardFixture.h"

#include "board/GameBoardTemplate.h"
#include "board/controller/GameDataProgressTracker.h"
#include "board/moves/MovesStartBalance.h"
#include "board/picture/RenderTextureCache.h"
#include "board_view/colors/GameScreenColorsProvider.h"
#include "board_view/field/LineParamsProvider.h"
#include "board_view/particles/MechanicParticlesPool.h"
#include "core/container/SceneContext.h"
#include "engine/scene/Scenes.h"
#include "game_data/CoreGameData.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_data/saves/GameSaveRegistry.h"
#include "game_data/theme/GameScreenThemeProvider.h"
#include "game_services/analytics/CurrencyAnalyticsController.h"
#include "game_services/analytics/GameAnalyticsController.h"
#include "game_services/analytics/GlobalAnalyticsController.h"
#include "game_services/analytics/GlobalAnalyticsDataManager.h"
#include "game_services/analytics/ScreenTracker.h"
#include "game_services/features/IAchievementsWrapper.h"
#include "game_services/feedback/HapticController.h"
#include "game_services/feedback/SoundManager.h"
#include "game_services/modes/GameModeController.h"
#include "game_services/widgets/WinScreenWidgetsProvidersRegistry.h"
#include "game_services/windows/IGameWindow.h"
#include "ui/framework/windows/UiRoot.h"
#include "ui/kit/input/InputLocker.h"

namespace veltrix::test {

using namespace board;
using namespace game_data;
using namespace game_services;
using std::make_shared;

namespace {

/// Where the game screen has its heads-up display and its boosters.
constexpr float kTopInset = 110;
constexpr float kBottomInset = 134;

// Resolves the service at the time of the call, so it must be bound by then.
template <class T>
T& Get() {
    return core::ProjectContext::Require<T>();
}

/// Hands each core action to the fixture's hook, whichever run of the engine counts it.
class RelayAchievements final : public Object, public IAchievementsWrapper {
public:
    // Keeps a reference, not a copy: a function assigned to the same object later is the one that
    // gets called, and that object must outlive this one.
    explicit RelayAchievements(const std::function<void()>& hook) : _hook(hook) {}

    bool AchievementsEnabled() const override { return false; }
    void IncrementCoreActions() override {
        // The hook is optional, and calling an empty `std::function` would throw.
        if (_hook) _hook();
    }
    void ShowAchievementsUI() override {}

private:
    const std::function<void()>& _hook;
};

// Hands out the same mode for each request, so the fixture holds the very object that the game
// plays with.
struct ModeProvider final : GameModeStrategyProviderBase {
    explicit ModeProvider(std::shared_ptr<RecordingGameMode> mode) : mode(std::move(mode)) {}
    std::shared_ptr<IGameModeStrategy> ProvideStrategy(RequestLevelStartDelegate) override { return mode; }

    std::shared_ptr<RecordingGameMode> mode;
};

/// Nothing but the board, which hides with its finish animation.
class BareGameWindow final : public Object, public IGameWindowHost {
public:
    void OpenGameWindow(GameDataPtr) override {
        // Building fills `_board`, which the calls below rely on. The controller initializes the
        // view before the board subscribes.
        ui::Box(GameBoardTemplate().Left().Right().Top(kTopInset).Bottom(kBottomInset).Into(_board))
            .Build(Get<ui::WindowsManager>().GetNode());
        Get<GameController>().InitializeView(*_board);
        _board->RefreshRenderTextureSize();
        _board->Subscribe();
    }
    void CloseGameWindow() override {
        _board->Unsubscribe();
        // The node stays active until the animation completes, as hiding it at once would cut the
        // finish short.
        _board->AnimateFinish().OnComplete({this, [this] { _board->GetNode()->SetActive(false); }});
    }
    IGameWindow* FindGameWindow() const override { return nullptr; }
    Component* FindGameWindowView() const override { return _board; }

private:
    Ref<GameBoard> _board;
};

class BoardSceneContext final : public core::SceneContext {
    void InitContainer() override {
        board_view::MechanicParticlesPool::EnsureCreated();
        // The UI root comes first because the window manager is passed to `GameController` below.
        ui::WindowsManager& windows = ui::CreateUiRoot();
        windows.Initialize(nullptr);
        BindWithImplementation<ui::IWindowsManager>(&windows);
        BindNew<board_view::GameScreenColorsProvider>(GameScreenColorsConfig());
        BindNew<board_view::LineParamsProvider>();

        auto& modes = Get<GameModeController>();
        // Save and time manager are looked up by the same mode and save key, so both belong to the
        // game that `modes` holds, which must be set by now.
        auto& save = *Bind(&Get<GameSaveRegistry>().GetManager(GameMode::Default, modes.GameData()->SaveKey()));
        auto& time = *Bind(&Get<GameSaveRegistry>().GetTimeManager(GameMode::Default, modes.GameData()->SaveKey()));
        BindNew<GameAnalyticsController>(save, Get<ScreenTracker>(), modes, Get<GameProfileManager>(), time);
        auto& boosters = *BindNew<BoostersController>();
        auto& game = *BindNew<GameController>(modes, boosters, save, time, windows, Get<CurrencyAnalyticsController>(),
                                              Get<HapticController>(), Get<IAchievementsWrapper>());
        // Comes last, since it takes the finished controller together with the save and the modes.
        BindNew<GameDataProgressTracker>(game, save, modes);
    }
};

}  // namespace

void BoardFixture::Open(levels::LevelData level) {
    // The level is kept so that `Resume` can start it again without being given one.
    _level = std::move(level);
    _level.name = "1";
    Start(true);
}

void BoardFixture::Play(levels::LevelData level) {
    Open(std::move(level));
    WaitForInput();
}

// Starts the last opened level again without clearing the save, so play goes on from what was
// saved. It needs an earlier `Open` or `Play`.
void BoardFixture::Resume() {
    Start(false);
    WaitForInput();
}

void BoardFixture::Start(bool clearSave) {
    // A second start acts like a relaunch of the app: the old surroundings go before the platform
    // restarts, and new ones are made after it.
    if (_surroundings) {
        _surroundings.reset();
        RestartPlatform();
    }
    _surroundings.emplace();
    // Must precede the binding below, which asks for the configs and profile managers but binds
    // none of them itself.
    StartGameData(config);
    BindProjectServices();
    kit::InputLocker::Template().Build(nullptr)->KeepAcrossScenes();
    Scenes::Register("Game", [] { Node::Create("SceneContext")->AddComponent<BoardSceneContext>(); });

    // The game gets its own copy of the level, and `_level` stays as it was for a later `Resume`.
    const auto gameData = make_shared<CoreGameData>(make_shared<levels::LevelData>(_level), GameMode::Default);
    Service<GameModeController>().RequestGameStart(gameData, clearSave, "");
    RunFrames();
}

void BoardFixture::BindProjectServices() {
    TestContext& context = TestContext::Get();
    // Each start gets a new mode, so nothing recorded in an earlier run carries over.
    // `movesContext` is copied here and must be set before the start.
    _mode = make_shared<RecordingGameMode>();
    _mode->movesContext = movesContext;

    context.BindNew<GameScreenThemeProvider>(Service<ConfigGroups>());
    context.BindNew<RenderTextureCache>();
    context.BindNew<SoundManager>();
    context.BindNew<HapticController>(Service<UserProfileManager>());
    context.BindNew<ScreenTracker>();
    context.Bind<IMovesStartBalance>(make_shared<DummyMovesStartBalance>());
    context.Bind<IAchievementsWrapper>(make_shared<RelayAchievements>(onCoreAction));
    context.Bind<IGameWindowHost>(make_shared<BareGameWindow>());

    // Bound ahead of the currency analytics, which takes it as an argument.
    auto& modes = *context.BindNew<GameModeController>(make_shared<ModeProvider>(_mode));
    context.BindNew<GlobalAnalyticsController>(*context.BindNew<GlobalAnalyticsDataManager>(Storage()));
    context.BindNew<CurrencyAnalyticsController>(modes, Service<GameProfileManager>());
    context.BindNew<WinScreenWidgetsProvidersRegistry>();
}

void BoardFixture::WaitForInput() {
    // Throwing stops the test at once, where going on would act on a board that is not ready.
    if (!RunUntil([] { return Board().TakesInput(); })) throw std::runtime_error("the board never took input");
}

std::vector<std::string> BoardFixture::TakeFailureMessages() {
    std::vector<std::string> messages;
    for (const auto& failure : TakeFailures()) messages.push_back(failure.Param("message"));
    return messages;
}

Picture BoardFixture::Screenshot() {
    // Graphics are created on the first screenshot and live with the surroundings, so a restart
    // drops them. The frames that follow run with graphics present before the capture. A board
    // must have been opened first.
    if (!_surroundings->graphics) _surroundings->graphics.emplace();
    RunFrames();
    return {_surroundings->graphics->Capture()};
}

}  // namespace veltrix::test
