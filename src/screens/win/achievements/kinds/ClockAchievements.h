/*
 * Two kinds that the clock's events advance: one begins at 1 and adds 1 per event, the other adds
 * the number that the event carries.
 */
#pragma once

#include "screens/win/achievements/AchievementsClock.h"
#include "screens/win/achievements/IKAchievement.h"

namespace veltrix::screens {

/// The days on which the game was played, the first included.
class LoginDaysAchievement final : public KAchievementBase {
public:
    LoginDaysAchievement(AchievementIdList achievementIds, AchievementsClock& clock)
        : KAchievementBase(std::move(achievementIds)) {
        // Stands for the first day, which needs no event. Being set, it stays out of the run's sum
        // of increments.
        SetValue(1);
        clock.UniqueLoginDaysCountUpdated.Subscribe(this, [this] { IncrementValue(1); });
    }

    std::string TypeId() const override { return "ach_login_days"; }
    AchievementType Type() const override { return AchievementType::Common; }
};

/// The minutes played, whatever its stored key says.
class PlaytimeMinutesAchievement final : public KAchievementBase {
public:
    PlaytimeMinutesAchievement(AchievementIdList achievementIds, AchievementsClock& clock)
        : KAchievementBase(std::move(achievementIds)) {
        // The number is added, not set, so the event has to carry the minutes gained and not a
        // total.
        clock.PlayTimeMinutesUpdated.Subscribe(this, &PlaytimeMinutesAchievement::IncrementValue);
    }

    // Saved progress is found by this key; under a new one the minutes would start from 0.
    std::string TypeId() const override { return "ach_playtime_hours"; }
    AchievementType Type() const override { return AchievementType::Common; }
};

}  // namespace veltrix::screens
