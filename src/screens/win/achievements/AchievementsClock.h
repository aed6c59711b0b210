#pragma once

#include "core/container/KInitializeBase.h"
#include "engine/scene/Routine.h"
#include "screens/win/achievements/AchievementsData.h"
#include "storage/LazyDataWrapper.h"

namespace veltrix::storage {
class LocalStorage;
}

namespace veltrix::screens {

/// Counts the minutes for which the game has the focus, and the UTC days on which it is played.
class AchievementsClock final : public core::KInitializeBase {
public:
    explicit AchievementsClock(storage::LocalStorage& storage);

    static int32_t CurrentDateHash() { return AchievementDateHash(DateTime::UtcNow()); }

    /// With the whole minutes that have been added.
    Event<int32_t> PlayTimeMinutesUpdated;
    /// For each new day but the very first.
    Event<> UniqueLoginDaysCountUpdated;

private:
    void OnInitialize() override;
    void OnFocusChanged(bool hasFocus);
    Routine CoTimer();
    void Update();
    void UpdateUniqueLoginDaysCount();
    void UpdateCurrentPlaytime();

    std::unique_ptr<storage::LazyDataWrapper<ClockData>> _clockDataWrapper;
    RoutineHandle _timerRoutine;
    float _currentPlaytimeMinutes = 0;
    DateTime _initialTimerTimestamp = DateTime::UtcNow();
};

}  // namespace veltrix::screens
