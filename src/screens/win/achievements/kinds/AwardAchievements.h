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
    using Counter = int32_t (*)(const AwardsSource*);

    AwardsCountAchievement(AchievementIdList achievementIds, AwardsSource* awards, Counter countAwards);

private:
    void OnAwardsCountChanged();

    Ref<AwardsSource> _awards;
    Counter _countAwards;
};

/// The daily challenge's monthly cups.
class DCAchievement final : public AwardsCountAchievement {
public:
    DCAchievement(AchievementIdList achievementIds, AwardsSource* awards)
        : AwardsCountAchievement(std::move(achievementIds), awards, CountDailyCups) {}

    std::string TypeId() const override { return "ach_daily_cups"; }
};

/// The awards of events and tournaments.
class EventRewardsAchievement final : public AwardsCountAchievement {
public:
    EventRewardsAchievement(AchievementIdList achievementIds, AwardsSource* awards)
        : AwardsCountAchievement(std::move(achievementIds), awards, CountEventRewards) {}

    std::string TypeId() const override { return "ach_event_rewards"; }
};

}  // namespace veltrix::screens
