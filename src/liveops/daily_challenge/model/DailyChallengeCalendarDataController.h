#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "liveops/daily_challenge/model/DailyChallengeRecords.h"

namespace veltrix::localization {
class ILocalizationController;
}

namespace veltrix::daily_challenge {

class DailyChallengeController;
class DailyChallengeDataController;

/// One day of a calendar month, as the calendar shows it.
struct DailyChallengeCalendarDayData {
    DateTime Date;
    /// The month's first day when the whole calendar was rebuilt, the changed day after a progress change.
    DateTime MonthDate;
    float Progress = 0;
    /// The day whose new state the calendar is about to animate.
    bool IgnoreProgressForAnimation = false;
};

/// One month of the calendar.
struct DailyChallengeCalendarMonthData {
    DailyChallengeCalendarMonthData(DateTime date, std::vector<DailyChallengeCalendarDayData> days);

    DateTime MonthDate;
    uint32_t MonthDateUnix = 0;
    std::vector<DailyChallengeCalendarDayData> Days;
    bool IsCompletedMonth = false;
    bool IsAwardReceived = false;
    /// Completed, or the current month with every day up to today completed.
    bool IsCompletedAllAvailableDays = false;
    /// The grid cells before day 1.
    int FirstDayOfWeek = 0;
};

/// The calendar's months from the first one to the current one, the month it opens on and the cups it still owes.
class DailyChallengeCalendarDataController final : public Object {
public:
    void Initialize(DailyChallengeDataController& dataController, DailyChallengeController& controller);

    std::vector<DailyChallengeCalendarMonthData>& GetMonthsData() { return _months; }
    DailyChallengeCalendarMonthData& GetMonthByIndex(int index) { return _months.at(index); }
    int GetCompletedDaysForMonth(DateTime date);
    /// Sunday 0 to Saturday 6: Sunday for Arabic, else the device's, else Monday.
    static DayOfWeek GetFirstDayOfWeek(const localization::ILocalizationController* localization);

    void UpdateAllData();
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
    void UpdateMonth(DateTime date, DateTime dayMonthDate);
    void FillAnimations();
    int IndexOf(uint32_t monthKey) const;

    DailyChallengeDataController* _dataController = nullptr;
    DailyChallengeController* _controller = nullptr;
    std::vector<DailyChallengeCalendarMonthData> _months;
};

}  // namespace veltrix::daily_challenge
