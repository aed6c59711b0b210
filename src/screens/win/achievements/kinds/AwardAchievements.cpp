/*
 * Counts awards by their type, and keeps a kind's value at the highest count seen. The source's
 * event leads to the derived class's count, and the value moves only if that is greater.
 */
#include "screens/win/achievements/kinds/AwardAchievements.h"

namespace veltrix::screens {

namespace {

constexpr std::string_view kDailyCupType = "dc";
constexpr std::string_view kTournamentsType = "tournaments";

}  // namespace

int32_t CountDailyCups(const AwardsSource* awards) {
    return awards ? awards->GetAwardsCountByType([](const std::string& type) { return type == kDailyCupType; }) : 0;
}

int32_t CountEventRewards(const AwardsSource* awards) {
    if (!awards) return 0;
    // The two counts never overlap, and together they cover all but the daily cups: 2 cups, 3
    // tournament awards and 4 others give 4 + 3 = 7.
    const int32_t events = awards->GetAwardsCountByType(
        [](const std::string& type) { return type != kTournamentsType && type != kDailyCupType; });
    return events + awards->GetAwardsCountByType([](const std::string& type) { return type == kTournamentsType; });
}

AwardsCountAchievement::AwardsCountAchievement(AchievementIdList achievementIds, AwardsSource* awards)
    : KAchievementBase(std::move(achievementIds)), _awards(awards) {
    if (awards) awards->AwardsCountChanged.Subscribe(this, &AwardsCountAchievement::OnAwardsCountChanged);
}

void AwardsCountAchievement::OnAwardsCountChanged() {
    const int32_t count = CountAwards();
    if (count > CurrentValue()) SetValue(count);
}

}  // namespace veltrix::screens
