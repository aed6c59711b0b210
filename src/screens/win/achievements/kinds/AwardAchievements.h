#pragma once

#include "engine/base/Ref.h"
#include "game_services/features/AchievementSources.h"
#include "screens/win/achievements/IKAchievement.h"

namespace veltrix::screens {

using AwardsSource = game_services::IAchievementAwardsSource;

/// These two count nothing without a source.
int32_t CountDailyCups(const AwardsSource* awards);
int32_t CountEventRewards(const AwardsSource* awards);

/// A count of awards, which never goes down.
class AwardsCountAchievement : public KAchievementBase {
public:
    AchievementType Type() const override { return AchievementType::Common; }

protected:
    AwardsCountAchievement(AchievementIdList achievementIds, AwardsSource* awards);

    virtual int32_t CountAwards() const = 0;
    const AwardsSource* Awards() const { return _awards.Get(); }

private:
    void OnAwardsCountChanged();

    Ref<AwardsSource> _awards;
};

/// The daily challenge's monthly cups.
class DCAchievement final : public AwardsCountAchievement {
public:
    // The base cannot count for it: its constructor runs before this class's `CountAwards` exists.
    DCAchievement(AchievementIdList achievementIds, AwardsSource* awards)
        : AwardsCountAchievement(std::move(achievementIds), awards) {
        SetCurrentValue(CountAwards());
    }

    std::string TypeId() const override { return "ach_daily_cups"; }

private:
    int32_t CountAwards() const override { return CountDailyCups(Awards()); }
};

/// The awards of events and tournaments.
class EventRewardsAchievement final : public AwardsCountAchievement {
public:
    EventRewardsAchievement(AchievementIdList achievementIds, AwardsSource* awards)
        : AwardsCountAchievement(std::move(achievementIds), awards) {
        SetCurrentValue(CountAwards());
    }

    std::string TypeId() const override { return "ach_event_rewards"; }

private:
    int32_t CountAwards() const override { return CountEventRewards(Awards()); }
};

}  // namespace veltrix::screens
