/*
 * Measures focused play time and notices new UTC days, saving both in one record and raising
 * events that carry the changes. Gaining focus starts a routine that updates once a minute, and
 * losing it banks the unfinished part and stops the routine. Each update measures from a shared
 * timestamp and then resets it, so no stretch of time is counted twice.
 */
#include "screens/win/achievements/AchievementsClock.h"

#include <algorithm>
#include <cmath>

#include "core/container/ProjectContext.h"
#include "core/runtime/RoutineManager.h"
#include "platform/app/IQuilAppController.h"
#include "storage/LocalStorage.h"

namespace veltrix::screens {

namespace {

constexpr double kTimerSeconds = 60;

}  // namespace

AchievementsClock::AchievementsClock(storage::LocalStorage& storage)
    : _clockDataWrapper(
          storage.CreateDataWrapper<storage::LazyDataWrapper<ClockData>>(AchievementsDirectory(), "clock_data")) {
    DependsOn<platform::IQuilAppController>();
    _currentPlaytimeMinutes = _clockDataWrapper->Data().currentPlaytimeMinutes;
    int32_t& lastLogin = _clockDataWrapper->Data().lastLoginDateHash;
    // Taking today as the last login makes the first update see no change of day, so a fresh
    // record raises no event.
    if (lastLogin == 0) lastLogin = CurrentDateHash();
}

void AchievementsClock::OnInitialize() {
    core::ProjectContext::Require<platform::IQuilAppController>().EngineFocusChanged.Subscribe(
        this, &AchievementsClock::OnFocusChanged);
    // Starts the count at once, without waiting for the first change of focus.
    OnFocusChanged(true);
    SetInitialized();
}

void AchievementsClock::OnFocusChanged(bool hasFocus) {
    if (_timerRoutine.IsRunning()) {
        // Banks the time since the last update before the routine goes. A repeated gain of focus
        // also passes here, so it restarts the timer without losing or doubling time.
        Update();
        _timerRoutine.Stop();
    }
    if (!hasFocus) return;
    _initialTimerTimestamp = DateTime::UtcNow();
    _timerRoutine = core::RoutineManager::StartCor(CoTimer());
}

Routine AchievementsClock::CoTimer() {
    while (true) {
        co_await WaitRealSeconds(kTimerSeconds);
        Update();
    }
}

void AchievementsClock::Update() {
    UpdateUniqueLoginDaysCount();
    UpdateCurrentPlaytime();
    _initialTimerTimestamp = DateTime::UtcNow();
}

void AchievementsClock::UpdateUniqueLoginDaysCount() {
    const int32_t today = CurrentDateHash();
    // The new hash is stored before the comparison, and any other date counts as a new day, even
    // an earlier one.
    if (std::exchange(_clockDataWrapper->Data().lastLoginDateHash, today) == today) return;
    if (_clockDataWrapper->Write().IsSuccess()) UniqueLoginDaysCountUpdated.Raise();
}

void AchievementsClock::UpdateCurrentPlaytime() {
    const float before = _currentPlaytimeMinutes;
    // A clock moved back takes no play time away.
    _currentPlaytimeMinutes +=
        static_cast<float>(std::max((DateTime::UtcNow() - _initialTimerTimestamp).TotalMinutes(), 0.0));
    _clockDataWrapper->Data().currentPlaytimeMinutes = _currentPlaytimeMinutes;
    _clockDataWrapper->Write();

    // Compares whole minutes of the running total, so fractions carry over: 4.2 to 4.8 raises
    // nothing, while 4.8 to 5.3 raises 1.
    const float added = std::trunc(_currentPlaytimeMinutes) - std::trunc(before);
    // A clock moved years ahead would overflow the minutes' integer, which is undefined.
    if (added > 0 && added < static_cast<float>(INT32_MAX)) PlayTimeMinutesUpdated.Raise(static_cast<int32_t>(added));
}

}  // namespace veltrix::screens
