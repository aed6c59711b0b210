/*
 * Presents one day's challenge as game data, with the date serving as its identity. The level id,
 * the level name and the save key are all the same text made from that date. Progress and time are
 * plain values held here, while the rest is fixed at construction.
 */
#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Object.h"
#include "game_data/IGameData.h"
#include "liveops/daily_challenge/DailyChallengePlacements.h"

namespace veltrix::game_services {

/// The level of one day of the daily challenge.
class DailyChallengeGameData final : public Object, public game_data::IGameData {
public:
    DailyChallengeGameData(levels::LevelDifficulty difficulty, DateTime date,
                           daily_challenge::PlayClickSource clickSource, std::shared_ptr<levels::LevelData> level,
                           game_data::GameMode mode);

    /// The day that a level id names; nothing for any other text.
    static std::optional<DateTime> DateOfLevelId(std::string_view levelId);

    DateTime Date() const { return _date; }
    daily_challenge::PlayClickSource ClickSource() const { return _clickSource; }

    // 7 March 2024 gives "20240307". `DateOfLevelId` relies on this form of eight digits with the
    // year first, so the two must change together.
    std::string LevelId() const override { return _date.ToString("yyyyMMdd"); }
    std::string LevelName() const override { return LevelId(); }
    // Holds the date alone, so a replay of the same day has the same key.
    std::string SaveKey() const override { return LevelId(); }
    levels::LevelDifficulty Difficulty() const override { return _difficulty; }
    float LevelProgress() const override { return _levelProgress; }
    void SetLevelProgress(float progress) override { _levelProgress = progress; }
    float LevelTime1S() const override { return _levelTime; }
    void SetLevelTime1S(float seconds) override { _levelTime = seconds; }
    game_data::GameMode GameMode() const override { return _mode; }
    std::shared_ptr<levels::LevelData> LevelData() const override { return _level; }

private:
    levels::LevelDifficulty _difficulty;
    DateTime _date;
    daily_challenge::PlayClickSource _clickSource;
    // Shared with whoever supplied it, and handed out as it was given, null included.
    std::shared_ptr<levels::LevelData> _level;
    game_data::GameMode _mode;
    float _levelProgress = 0;
    float _levelTime = 0;
};

}  // namespace veltrix::game_services
