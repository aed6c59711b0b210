#include <algorithm>
#include <functional>

#include "platform/game_service/AchievementSeries.h"
#include "support/engine/EngineTest.h"
#include "support/levels/TestLevels.h"

namespace veltrix::app {
namespace {

using namespace platform::achievement_series;

// A goal that the shipped levels cannot reach is one that no player can earn.
TEST(AchievementGoalsTest, TheShippedLevelsReachEveryLevelAndArrowGoal) {
    const std::vector<levels::LevelData> levels = test::LoadBuiltInLevels();
    size_t arrows = 0;
    for (const levels::LevelData& level : levels) arrows += level.arrows.size();

    EXPECT_LE(kLevels.goals.back(), static_cast<int32_t>(levels.size()));
    EXPECT_LE(static_cast<size_t>(kArrows.goals.back()) * kArrowsPerStep, arrows);
}

// The game service holds 43 achievements: seven tiers for the cups, logins, levels and arrows, five for the rest.
TEST(AchievementGoalsTest, EachSeriesHasItsTiersInRisingOrder) {
    const std::pair<const platform::AchievementSeries*, size_t> series[] = {
        {&kDailyCups, 7},   {&kEventsJoined, 5}, {&kEventRewards, 5}, {&kLoginDays, 7},
        {&kPlayMinutes, 5}, {&kLevels, 7},       {&kArrows, 7}};
    for (const auto& [each, tiers] : series) {
        SCOPED_TRACE(each->name);
        EXPECT_EQ(each->goals.size(), tiers);
        EXPECT_EQ(std::ranges::adjacent_find(each->goals, std::greater_equal<>()), each->goals.end());
    }
}

}  // namespace
}  // namespace veltrix::app
