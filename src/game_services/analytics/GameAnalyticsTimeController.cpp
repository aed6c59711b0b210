#include "game_services/analytics/GameAnalyticsTimeController.h"

#include "engine/scene/Time.h"
#include "game_data/saves/GameSaveDataManager.h"
#include "game_data/saves/GameTimeDataManager.h"
#include "platform/app/IQuilAppController.h"

namespace veltrix::game_services {

GameAnalyticsTimeController::GameAnalyticsTimeController(const game_data::GameSaveDataManager& saveManager,
                                                         game_data::GameTimeDataManager& timeDataManager,
                                                         platform::IQuilAppController& appController)
    : _timeDataManager(timeDataManager), _appController(appController), _lastTime(Time::RealNow()) {
    core::KUpdater::Instance()->Add(this);
    appController.EngineFocusChanged.Subscribe(this, &GameAnalyticsTimeController::OnFocusChanged);
    if (!saveManager.HasSavedGame()) timeDataManager.SetSeconds(0);
}

void GameAnalyticsTimeController::KUpdate() {
    if (!_isFocused || Time::RealNow() - _lastTime < 1) return;
    _lastTime += 1;
    _timeDataManager->SetSeconds(_timeDataManager->Seconds() + 1);
}

void GameAnalyticsTimeController::OnFocusChanged(bool hasFocus) {
    _isFocused = hasFocus;
    if (hasFocus) {
        _lastTime = Time::RealNow();
    } else {
        _timeDataManager->Save();
    }
}

void GameAnalyticsTimeController::Unload() {
    _isUnloaded = true;
    // At the end of a run the project's services may have gone before the scene's.
    if (_timeDataManager) _timeDataManager->Save();
    if (_appController) _appController->EngineFocusChanged.UnsubscribeAll(this);
    if (auto* const updater = core::KUpdater::Instance()) updater->Remove(this);
}

}  // namespace veltrix::game_services
