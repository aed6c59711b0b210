#include "app/scenes/GameSceneContext.h"

#include "board_view/colors/GameScreenColorsProvider.h"
#include "core/container/ProjectContext.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_data/saves/GameSaveRegistry.h"
#include "game_services/analytics/GameAnalyticsController.h"
#include "game_services/analytics/GameAnalyticsTimeController.h"
#include "game_services/analytics/ScreenTracker.h"
#include "game_services/features/IDailyChallengeFacade.h"
#include "game_services/modes/GameModeController.h"
#include "game_services/scenes/AutoLockController.h"
#include "game_services/scenes/ConfigurableSceneSettingsController.h"
#include "platform/app/IQuilAppController.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::app {

using namespace game_data;
using namespace game_services;

namespace {

template <class T>
T& ResolveRequired() {
    if (T* service = core::ProjectContext::GetInstance<T>()) return *service;
    throw std::logic_error("GameSceneContext: required dependency is not bound: " + TypeKey::Of<T>().Name());
}

}  // namespace

void GameSceneContext::InitContainer() {
    ui::WindowsManager& windows = *_stage.windows;
    _stage.cameraSetter.Apply();
    _stage.InitializeWindows();
    BindWithImplementation<ui::IWindowsManager>(&windows);
    BindNew<board_view::GameScreenColorsProvider>();

    auto& gameModes = ResolveRequired<GameModeController>();
    auto& saves = ResolveRequired<GameSaveRegistry>();
    if (!gameModes.GameData()) throw std::logic_error("GameSceneContext: game scene is loaded without GameData");
    const GameMode mode = gameModes.ActualGameMode();
    auto& save = *Bind(&saves.GetManager(mode, gameModes.GameData()->SaveKey()));
    auto& time = *Bind(&saves.GetTimeManager(mode, gameModes.GameData()->SaveKey()));
    BindNew<GameAnalyticsController>(save, ResolveRequired<ScreenTracker>(), gameModes,
                                     ResolveRequired<GameProfileManager>(), time);

    BindNew<GameAnalyticsTimeController>(save, time, ResolveRequired<platform::IQuilAppController>());

    ResolveRequired<ConfigurableSceneSettingsController>().AddSceneSettings(ProjectScenes::Game, windows);
    if (mode == GameMode::DailyChallenge) {
        windows.AddUiSceneSettings(ResolveRequired<IDailyChallengeFacade>().SceneSettingsGame());
    }
    BindNew<AutoLockController>(windows, std::set<TypeKey>{});
}

}  // namespace veltrix::app
