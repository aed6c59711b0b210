#pragma once

#include <memory>
#include <optional>

#include "board/tutorials/MechanicTutorialTrigger.h"
#include "game_services/time/Timer.h"
#include "game_services/windows/IGameWindow.h"
#include "screens/game/content/AbstractWindowControllerWithContent.h"
#include "screens/game/first_levels/GameWindowTutorialContentController.h"
#include "screens/game/tutorials/MechanicTutorialQueue.h"
#include "screens/game/tutorials/boosters/GameWindowBoosterTutorialContentController.h"
#include "screens/game/window/GameWindowView.h"
#include "ui/framework/windows/IWindowsManager.h"

namespace veltrix::board {
class BoostersController;
class GameController;
}  // namespace veltrix::board

namespace veltrix::game_data {
class ConfigGroups;
class GameSaveDataManager;
}  // namespace veltrix::game_data

namespace veltrix::game_services {
class GameAnalyticsController;
class GameModeController;
class OnProgressInterManager;
class SoundManager;
}  // namespace veltrix::game_services

namespace veltrix::platform {
enum class QuilAppState : int32_t;
class IAdsManager;
class IQuilAppController;
class IQuilZendesk;
}  // namespace veltrix::platform

namespace veltrix::screens {

/// The window in which a level is played. It runs the level's clock, the banner and the navigation bar; all else
/// around the board is a content with a controller of its own.
class GameWindowController final : public AbstractWindowControllerWithContent<GameWindowView>,
                                   public ui::IOpen<game_services::GameDataPtr>,
                                   public game_services::IGameWindow {
public:
    GameWindowController();

    std::string ScreenId() const override;
    void Open(game_services::GameDataPtr gameData) override;
    void ContinueGame() override;
    void PrepareWinAnimation() override { _view->PrepareWinAnimation(); }

    /// Does nothing while a booster is being taught.
    void ShowBanner();
    /// The controls that a booster tutorial may point at: those of unlocked boosters, in bar order.
    std::vector<Ref<IBoosterTutorialButton>> CollectBoosterTutorialButtons() const;
    void HideBanner();
    /// A booster is being taught, which holds back the back key, the banner and the mechanic tutorials.
    bool IsBoosterTutorialActive() const {
        return _boosterTutorialController && !_boosterTutorialController->IsTutorialCompleted();
    }
    bool IsUiBlockedByTutorial() const { return _tutorialController && _tutorialController->IsUiBlocked(); }
    /// Of the in-apps group, known from `OnInit` on.
    bool IsInApp() const;
    bool IsInAppFeaturesActive() const;

private:
    void OnInit() override;
    void OnShow(bool playAnimation, Action onComplete) override;
    void OnHide(bool playAnimation, Action onComplete) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnUnload() override;
    void OnFinalize() override;

    GameDisplayConfig CreateDisplayConfig() const;
    void CreateContentControllers();
    void StopEverything();
    void TryShowMechanicTutorials();
    void TryCreateBoosterTutorialContentController(ContentControllerList& contents);
    void StartFollowingAppState();
    void StopFollowingAppState();
    void SetInterstitialTimerFrozen(bool isFrozen);

    void Back();
    void OpenSettings();
    void OnNavBarClick(NavBarButtonType type);
    void OnArrowMoveCorrect(const levels::ArrowMoveCorrectEventArgs& args);
    void OnBoosterActivated(game_data::BoosterType booster);
    void OnBoosterComplete(game_data::BoosterType booster);
    void OnAutoplayCameraInputLocked(bool isLocked) { _view->SetNavBarInteractable(!isLocked); }
    void OnAppStateChange(platform::QuilAppState state);
    void OnTimerTick(float seconds) { _gameData->SetLevelTime1S(seconds); }

    Ref<platform::IAdsManager> _adsManager;
    Ref<game_services::GameModeController> _gameModeController;
    Ref<game_services::SoundManager> _soundManager;
    Ref<platform::IQuilZendesk> _helpDesk;
    Ref<game_services::OnProgressInterManager> _onProgressInterManager;
    Ref<platform::IQuilAppController> _appController;
    Ref<board::GameController> _gameController;
    Ref<game_services::GameAnalyticsController> _gameAnalyticsController;
    Ref<game_data::GameSaveDataManager> _gameSaveDataManager;
    Ref<board::BoostersController> _boostersController;
    Ref<game_data::ConfigGroups> _configGroups;
    bool _isSubscribedToAppStateChange = false;

    Ref<GameWindowTutorialContentController> _tutorialController;
    ContentControllerList _boosterControllers;
    Ref<GameWindowBoosterTutorialContentController> _boosterTutorialController;
    std::optional<board::MechanicTutorialTrigger> _mechanicTutorialTrigger;
    std::unique_ptr<MechanicTutorialQueue> _mechanicTutorialQueue;
    game_services::GameDataPtr _gameData;
    // Made with the window rather than in `OnInit`: it stays stopped until the first subscribe either way.
    game_services::Timer _gameTimer{1};
    /// From a back until its click has finished; the back key is not held back by the input lock.
    bool _isGoingBack = false;
};

}  // namespace veltrix::screens
