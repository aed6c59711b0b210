/*
 * Keeps the timers of the free coins and the ads coins in the time tracking service, and passes
 * their changes on. A status change comes in through OnStatusChanged, which raises StatusChanged
 * and then the badge event with a newly worked out answer. Starting a timer and asking about one
 * go straight to the service.
 */
#include "screens/store/menu/MainMenuFreeGiftController.h"

#include "game_data/config/ConfigGroups.h"

namespace veltrix::screens {

MainMenuFreeGiftController::MainMenuFreeGiftController(game_data::ITimeTrackingService* timeTrackingService,
                                                       game_data::ConfigGroups* configGroups)
    : _timeTrackingService(timeTrackingService), _configGroups(configGroups) {
    if (!_timeTrackingService) return;
    _timeTrackingService->AddTrackedKey(kFreeCoinsTimerKey);
    _timeTrackingService->AddTrackedKey(kAdsCoinsTimerKey);
    // Only a timer that has never run is started, so the first free coins come after 360 minutes,
    // and creating this object again doesn't put them off.
    if (!_timeTrackingService->HasEverStarted(kFreeCoinsTimerKey)) {
        StartTracking(kFreeCoinsTimerKey, TimeSpan::FromMinutes(kFreeCoinsIntervalMinutes));
    }
    _timeTrackingService->StatusChanged.Subscribe(this, &MainMenuFreeGiftController::OnStatusChanged);
}

bool MainMenuFreeGiftController::ShowTooltipAndBadge() const {
    // The ads coins don't count here, even when they are ready.
    return _configGroups && _configGroups->InApps().IsInApp() && IsReady(kFreeCoinsTimerKey);
}

bool MainMenuFreeGiftController::IsReady(const std::string& key) const {
    return _timeTrackingService && _timeTrackingService->IsReady(key);
}

DateTime MainMenuFreeGiftController::GetEndTime(const std::string& key) const {
    return _timeTrackingService ? _timeTrackingService->GetEndTime(key).value_or(DateTime()) : DateTime();
}

void MainMenuFreeGiftController::StartTracking(const std::string& key, TimeSpan duration) {
    if (_timeTrackingService) _timeTrackingService->StartTracking(key, duration);
}

void MainMenuFreeGiftController::OnStatusChanged(const std::string& key, bool isReady) {
    if (key != kFreeCoinsTimerKey && key != kAdsCoinsTimerKey) return;
    StatusChanged.Raise(key, isReady);
    ShowBadge();
}

}  // namespace veltrix::screens
