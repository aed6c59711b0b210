/*
 * Fills the container of the level scene in one pass: it prepares the stage's camera and windows,
 * then looks up project-wide services and binds the objects of the current level on top of them.
 * The save and time managers are picked by game mode and save key, and they feed the analytics and
 * the board's controller. The order matters, because later bindings take references to objects
 * made by earlier ones. A required service that is not bound ends the pass with an exception.
 */
#include "app/scenes/GameSceneContext.h"

#include "board/GameController.h"
#include "board/controller/GameDataProgressTracker.h"
#include "board_view/colors/GameScreenColorsProvider.h"
#include "board_view/field/LineParamsProvider.h"
#include "board_view/particles/MechanicParticlesPool.h"
#include "core/container/ProjectContext.h"
#include "engine/render/Camera.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_data/saves/GameSaveRegistry.h"
#include "game_services/analytics/CurrencyAnalyticsController.h"
#include "game_services/analytics/GameAnalyticsController.h"
#include "game_services/analytics/GameAnalyticsTimeController.h"
#include "game_services/analytics/ScreenTracker.h"
#include "game_services/features/IAchievementsWrapper.h"
#include "game_services/features/IDailyChallengeFacade.h"
#include "game_services/feedback/HapticController.h"
#include "game_services/modes/GameModeController.h"
#include "game_services/scenes/AutoLockController.h"
#include "game_services/scenes/ConfigurableSceneSettingsController.h"
#include "platform/app/IQuilAppController.h"
#include "screens/game/boosters/BoostersContentConfig.h"
#include "screens/game/look/GameCamera.h"
#include "screens/game/popups/get_booster/GetBoosterPopupConfig.h"
#include "screens/game/tutorials/MechanicTutorialContent.h"
#include "screens/game/window/GameWindowController.h"
#include "screens/menu/about/AboutWindowController.h"
#include "screens/menu/options/OptionsWindowController.h"
#include "screens/menu/settings/LegacySettingsWindowController.h"
#include "screens/menu/settings/SettingsWindowController.h"
#include "screens/menu/tab_bar/TabBarHelper.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::app {

using namespace game_data;
using namespace game_services;

namespace {

// Turns a null look-up into an exception that names the missing type, so the callers below can use
// the reference without a check of their own.
template <class T>
T& ResolveRequired() {
    if (T* service = core::ProjectContext::GetInstance<T>()) return *service;
    throw std::logic_error("GameSceneContext: required dependency is not bound: " + TypeKey::Of<T>().Name());
}

}  // namespace

void GameSceneContext::InitContainer() {
    ui::WindowsManager& windows = *_stage.windows;
    _stage.cameraSetter.Apply();
    Node& camera = *_stage.cameraSetter.camera->GetNode();
    camera.AddComponent<screens::GradientCameraBackground>();
    // The table has a single entry, which pairs the white theme with white; no other theme is
    // given a colour here.
    camera.AddComponent<screens::GameScreenThemeCameraColorSetter>(
        std::vector<screens::GameScreenThemeCameraColorSetter::ThemeColorEntry>{
            {GameScreenTheme::white, Color::White()}});
    board_view::MechanicParticlesPool::EnsureCreated();
    _stage.ListenToBackKey();
    // No settings of the scene's own are passed, so this call adds the themes' alone. Those of the
    // game scene and the daily challenge are added further down, once their services are resolved.
    _stage.InitializeWindows();
    BindWithImplementation<IBoosterButtonsSource>(
        std::make_shared<screens::BoostersContentConfig>(screens::BoostersContentConfig::BuiltIn()));
    BindWithImplementation<ui::IWindowsManager>(&windows);
    BindNew<board_view::GameScreenColorsProvider>();
    BindNew<board_view::LineParamsProvider>();
    BindNew<screens::TabBarHelper>(screens::TabBarConfig{}, std::make_shared<screens::RedirectTabBarClickHandler>());

    auto& gameModes = ResolveRequired<GameModeController>();
    auto& saves = ResolveRequired<GameSaveRegistry>();
    // Has to come before the save key is read, since GameData() is dereferenced for both managers
    // below.
    if (!gameModes.GameData()) throw std::logic_error("GameSceneContext: game scene is loaded without GameData");
    const GameMode mode = gameModes.ActualGameMode();
    // The save and the time manager are looked up with the same mode and key, so both belong to
    // the level being played.
    auto& save = *Bind(&saves.GetManager(mode, gameModes.GameData()->SaveKey()));
    auto& time = *Bind(&saves.GetTimeManager(mode, gameModes.GameData()->SaveKey()));
    BindNew<GameAnalyticsController>(save, ResolveRequired<ScreenTracker>(), gameModes,
                                     ResolveRequired<GameProfileManager>(), time);

    auto& boosters = *BindNew<board::BoostersController>();
    // Takes the boosters, the save and the time bound above by reference, and is itself handed to
    // the progress tracker next.
    auto& game = *BindNew<board::GameController>(
        gameModes, boosters, save, time, windows, ResolveRequired<CurrencyAnalyticsController>(),
        ResolveRequired<HapticController>(), ResolveRequired<IAchievementsWrapper>());
    BindNew<board::GameDataProgressTracker>(game, save, gameModes);
    BindNew<GameAnalyticsTimeController>(save, time, ResolveRequired<platform::IQuilAppController>());
    // Only the in-app boosters offer more for coins.
    if (ResolveRequired<ConfigGroups>().InApps().IsInApp()) {
        // In any other mode the type stays unbound, so whoever looks it up must allow for its
        // absence.
        BindNew<screens::GetBoosterPopupConfig>(screens::GetBoosterPopupConfig::BuiltIn());
    }
    Bind(screens::MechanicTutorialContent::BuiltIn());

    ResolveRequired<ConfigurableSceneSettingsController>().AddSceneSettings(ProjectScenes::Game, windows);
    if (mode == GameMode::DailyChallenge) {
        windows.AddUiSceneSettings(ResolveRequired<IDailyChallengeFacade>().SceneSettingsGame());
    }
    // The set holds type keys and not windows, so none of these windows has to exist yet.
    BindNew<AutoLockController>(
        windows,
        std::set{TypeKey::Of<screens::GameWindowController>(), TypeKey::Of<screens::OptionsWindowController>(),
                 TypeKey::Of<screens::SettingsWindowController>(), TypeKey::Of<screens::AboutWindowController>(),
                 TypeKey::Of<screens::LegacySettingsWindowController>()});
}

}  // namespace veltrix::app
