#include "game_services/analytics/GameAnalyticsTimeController.h"

#include <cmath>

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
    // A still game runs a frame only now and then, so a frame may find several whole seconds gone.
    const auto seconds = static_cast<int64_t>(std::floor(Time::RealNow() - _lastTime));
    if (!_isFocused || seconds < 1) return;
    _lastTime += static_cast<double>(seconds);
    _timeDataManager->SetSeconds(static_cast<uint32_t>(_timeDataManager->Seconds() + seconds));
}

void GameAnalyticsTimeController::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) KUpdate();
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
