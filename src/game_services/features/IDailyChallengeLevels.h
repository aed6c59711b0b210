#pragma once

#include <memory>
#include <string>

#include "engine/base/DateTime.h"
#include "levels/model/LevelData.h"
#include "liveops/daily_challenge/DailyChallengePlacements.h"

namespace veltrix::game_services {

/// Tells the daily challenge how a day's level goes. Progress runs from 0 to 1.
class IDailyChallengeLevelReporter {
public:
    virtual ~IDailyChallengeLevelReporter() = default;

    virtual void OnLevelStarted(const std::string& levelId, DateTime date, float progress,
                                daily_challenge::PlayClickSource source) = 0;
    virtual void OnLevelProgressChanged(DateTime date, float progress) = 0;
    virtual void OnLevelCompleted(DateTime date, float progress) = 0;
    virtual void OnLevelFailed(DateTime date, float progress) = 0;
    /// Starts the day's level; `useLocal` takes it from the game's own files.
    virtual void RequestLevelStart(DateTime date, float progress, daily_challenge::PlayClickSource source,
                                   bool useLocal) = 0;
};

/// Supplies the level of each day.
class IDailyChallengeLevelsProvider {
public:
    virtual ~IDailyChallengeLevelsProvider() = default;

    /// A fresh copy, or null when the day has none.
    virtual std::shared_ptr<levels::LevelData> TryGetLevel(DateTime date) = 0;
};

}  // namespace veltrix::game_services
