#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "liveops/daily_challenge/calendar/DailyChallengeCalendarViewData.h"
#include "liveops/daily_challenge/model/DailyChallengeRecords.h"

namespace veltrix::localization {
class ILocalizationController;
}

namespace veltrix::daily_challenge {

class DailyChallengeController;
class DailyChallengeDataController;

/// The calendar's months from the first one to the current one, the month it opens on and the cups it still owes.
class DailyChallengeCalendarDataController final : public Object {
public:
    void Initialize(DailyChallengeDataController& dataController, DailyChallengeController& controller);

    /// Rebuilt whole at a change of date, so holders keep the months they show alive.
    const std::vector<MonthDataPtr>& GetMonthsData() const { return _months; }
    DailyChallengeCalendarMonthData& GetMonthByIndex(int index) { return *_months.at(index); }
    /// The day colours that every month shares, read again at each change of date.
    DayColorConfigPtr ColorConfig() const { return _colorConfig; }
    int GetCompletedDaysForMonth(DateTime date);
    /// Sunday 0 to Saturday 6: Sunday for Arabic, else the device's, else Monday.
    static DayOfWeek GetFirstDayOfWeek(const localization::ILocalizationController* localization);

    void UpdateAllData();
    /// Each day of the month takes `date` as the date its month was rebuilt for.
    void UpdateCurrentMonth(DateTime date);
    void UpdateSelectedMonth(DateTime date);
    void ResetCalendarSelectedMonth();
    /// The month must be a first day at 00:00; any other date opens the last month.
    void SetCalendarSelectedMonth(DateTime month);
    static std::vector<DateTime> MonthsBetween(DateTime a, DateTime b);

    void OnDateChanged();
    void OnOpeningMonthIndexChanged() { OpeningMonthIndexChanged.Raise(); }

    int OpeningMonthIndex = -1;
    std::vector<int> MonthIndicesForAnimation;
    bool IsLevelCompleted = false;
    DateTime CurrentLevelDate = DateTime::MinValue();

    Event<> CalendarDataChanged;
    Event<> OpeningMonthIndexChanged;

private:
    void OnLevelComplete(DateTime date, float progress);
    void OnProgressChanged(const DailyChallengeMonthDataModel& month, DateTime date);
    void OnUpdateAwardStateForMonth(const DailyChallengeMonthDataModel& month, DateTime date);
    void OnMigrationCompleted();
    void FillAnimations();
    int IndexOf(uint32_t monthKey) const;

    DailyChallengeDataController* _dataController = nullptr;
    DailyChallengeController* _controller = nullptr;
    std::vector<MonthDataPtr> _months;
    std::shared_ptr<DailyChallengeCalendarDayColorConfig> _colorConfig =
        std::make_shared<DailyChallengeCalendarDayColorConfig>();
};

}  // namespace veltrix::daily_challenge
