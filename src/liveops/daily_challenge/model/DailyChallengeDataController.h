#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "liveops/daily_challenge/model/DailyChallengeDataProvider.h"

namespace veltrix::daily_challenge {

class DailyChallengeCacheManager;

/// Whether a day's progress counts as done.
bool IsCompletedProgress(float progress);

/// The stored state, and every answer about it: each day's progress, each month's completion and cup, and the content
/// file of a date. The calendar, the downloads, the cups and the screens change the data only through here.
class DailyChallengeDataController final : public Object {
public:
    DailyChallengeDataController(const DailyChallengeSettings& settings, storage::LocalStorage& storage);

    /// Runs the stored-layout upgrades.
    void Initialize();
    /// Starts the record again from now when it was installed later than now, and saves it then.
    void HoldToThePresent();

    DailyChallengeModuleDataModel& Data() { return _provider.ModuleDataWrapper().Data(); }
    DailyChallengeModuleDataWrapper& DataWrapper() { return _provider.ModuleDataWrapper(); }
    DailyChallengeBackendDataWrapper& BackendDataWrapper() { return _provider.BackendDataWrapper(); }
    DailyChallengeCacheManagerDataWrapper& CacheManagerDataWrapper() { return _provider.CacheManagerDataWrapper(); }
    DailyChallengeDataProvider& Provider() { return _provider; }
    /// Asked by `GetFileByDateWithRepeatableReplacement` whether a pack is on disk.
    void SetCacheManager(DailyChallengeCacheManager* cacheManager) { _cacheManager = cacheManager; }

    /// The record of the date's month, made or resized to the month's length (and saved) when needed.
    DailyChallengeMonthDataModel& GetProgressForMonth(DateTime date);
    /// The records of these months, made or resized where needed, with one save for them all.
    void PrepareMonths(const std::vector<DateTime>& months);
    float GetProgressForDay(DateTime date);
    /// Ignored for a future day (unless it was open when its level started) and for a completed one, which never
    /// changes again.
    void UpdateProgressForDay(DateTime date, float progress);
    /// A level of this day starts: a day open now stays open to that level's reports, wherever the clock then goes.
    void OnLevelStarted(DateTime date);
    /// The month must have a record.
    int GetCompletedDaysForMonth(DateTime date);
    std::vector<DateTime> GetCompletedMonthsDates();
    /// Month date to its completed days, or all its days once it is completed.
    std::map<DateTime, int> GetAllMonthProgress();
    /// Open days of the months that are not completed, up to today in the current month.
    int GetAvailableDays();
    int GetCompletedCupsCount();
    void UpdateAwardStateForMonth(DateTime date, bool state);

    const DailyChallengeBackendContentModel* GetContentByDate(DateTime date);
    const DailyChallengeBackendFileModel* GetFileByDate(DateTime date);
    /// The pack played on a date: its own on disk, a same-month one on disk, its own known to the back end, the first
    /// same-month one known to the back end; the last three only when the content is repeatable.
    const DailyChallengeBackendFileModel* GetFileByDateWithRepeatableReplacement(DateTime date);

    /// Replaces the stored record's content, keeping the upgrade flags.
    void SetModuleData(const DailyChallengeModuleDataModel* record);

    void SaveModuleData() { _provider.ModuleDataWrapper().Write(); }
    void SaveBackendData() { _provider.BackendDataWrapper().Write(); }
    void SaveCacheManagerData() { _provider.CacheManagerDataWrapper().Write(); }

    // The raisers of the events below, for whoever must announce a change made elsewhere.
    void OnLevelComplete(DateTime date, float progress) { LevelComplete.Raise(date, progress); }
    void OnCompletedMonth(DateTime date) { CompletedMonth.Raise(date); }
    void OnProgressChanged(const DailyChallengeMonthDataModel& month, DateTime date) {
        ProgressChanged.Raise(month, date);
    }
    void OnUpdateAwardState(const DailyChallengeMonthDataModel& month, DateTime date) {
        UpdateAwardState.Raise(month, date);
    }
    void OnMigrationCompleted() { MigrationCompleted.Raise(); }

    Event<const DailyChallengeMonthDataModel&, DateTime> ProgressChanged;
    Event<DateTime, float> LevelComplete;
    Event<DateTime> CompletedMonth;
    Event<const DailyChallengeMonthDataModel&, DateTime> UpdateAwardState;
    Event<> MigrationCompleted;

private:
    /// Makes or resizes the month's record; true when it changed.
    bool FitMonth(DateTime date);

    DailyChallengeDataProvider _provider;
    DailyChallengeCacheManager* _cacheManager = nullptr;
    /// The day of the level in play, when it was open at the level's start.
    std::optional<DateTime> _openDayInPlay;
};

}  // namespace veltrix::daily_challenge
