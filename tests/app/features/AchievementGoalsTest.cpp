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

}  // namespace
}  // namespace veltrix::app
