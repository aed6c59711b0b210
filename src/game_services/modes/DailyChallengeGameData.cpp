/*
 * Builds the data of a daily level and turns a level id back into its day.
 */
#include "game_services/modes/DailyChallengeGameData.h"

#include <fmt/format.h>

namespace veltrix::game_services {

DailyChallengeGameData::DailyChallengeGameData(levels::LevelDifficulty difficulty, DateTime date,
                                               daily_challenge::PlayClickSource clickSource,
                                               std::shared_ptr<levels::LevelData> level, game_data::GameMode mode)
    : _difficulty(difficulty), _date(date), _clickSource(clickSource), _level(std::move(level)), _mode(mode) {}

std::optional<DateTime> DailyChallengeGameData::DateOfLevelId(std::string_view levelId) {
    // Eight digits are required before the text is cut up, which also keeps the `substr` calls
    // within range.
    if (levelId.size() != 8 || levelId.find_first_not_of("0123456789") != levelId.npos) return std::nullopt;
    // The inverse of `LevelId`: "20240307" becomes "2024-03-07" before it is parsed.
    return DateTime::Parse(fmt::format("{}-{}-{}", levelId.substr(0, 4), levelId.substr(4, 2), levelId.substr(6)));
}

}  // namespace veltrix::game_services
