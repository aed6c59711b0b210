#pragma once

#include <string>
#include <vector>

namespace veltrix::platform {

/// Incremental achievements of the game service that one counter advances together.
struct AchievementSeries {
    std::string name;
    /// The steps of each, rising.
    std::vector<int32_t> goals;

    std::string IdOf(int32_t goal) const { return name + "_" + std::to_string(goal); }

    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const int32_t goal : goals) ids.push_back(IdOf(goal));
        return ids;
    }
};

/// What the game has registered with the service.
namespace achievement_series {

inline const AchievementSeries kDailyCups{"daily_cups", {1, 2, 3, 6, 12, 18, 24}};
inline const AchievementSeries kEventsJoined{"events_joined", {1, 5, 10, 25, 50}};
inline const AchievementSeries kEventRewards{"event_rewards", {1, 5, 10, 25, 50}};
inline const AchievementSeries kLoginDays{"login_days", {3, 7, 14, 30, 90, 180, 365}};
inline const AchievementSeries kPlayMinutes{"play_minutes", {60, 180, 300, 600, 1200}};
/// Every goal must be reachable on the game's 500 levels.
inline const AchievementSeries kLevels{"levels", {10, 25, 50, 100, 150, 250, 500}};
/// A step is `kArrowsPerStep` released arrows; the game's levels hold some 38,000.
inline const AchievementSeries kArrows{"arrows", {2, 10, 20, 50, 100, 200, 500}};
inline constexpr uint8_t kArrowsPerStep = 50;

}  // namespace achievement_series

}  // namespace veltrix::platform
