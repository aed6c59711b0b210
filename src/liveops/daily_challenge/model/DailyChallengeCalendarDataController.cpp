/*
 * Turns the stored progress records into the month list that the calendar shows, and picks the
 * month it opens on. Initialize subscribes to progress, award, date, theme and language events;
 * their handlers rebuild either one month or the whole list, and the wider ones then choose the
 * opening month and raise CalendarDataChanged. The opening and animation indices point into
 * _months, so they hold only until the list is rebuilt. IsLevelCompleted and CurrentLevelDate
 * carry the last finished level from OnLevelComplete into the next rebuild, until a reset clears
 * them.
 */
#include "liveops/daily_challenge/model/DailyChallengeCalendarDataController.h"

#include <algorithm>

#include "liveops/daily_challenge/model/Constants.h"
#include "liveops/daily_challenge/model/DailyChallengeController.h"
#include "liveops/daily_challenge/model/DailyChallengeDataController.h"
#include "liveops/daily_challenge/model/DateTimeExtensions.h"
#include "localization/controller/ILocalizationController.h"
#include "localization/culture/Calendars.h"
#include "themes/ThemeManager.h"

namespace veltrix::daily_challenge {

// Must run before the other non-static methods that read the two controllers, since both pointers
// start as null. They are set before the subscriptions and the first build, which already use
// them.
void DailyChallengeCalendarDataController::Initialize(DailyChallengeDataController& dataController,
                                                      DailyChallengeController& controller) {
    _dataController = &dataController;
    _controller = &controller;
    _months.clear();
    dataController.ProgressChanged.Subscribe(this, &DailyChallengeCalendarDataController::OnProgressChanged);
    dataController.MigrationCompleted.Subscribe(this, &DailyChallengeCalendarDataController::OnMigrationCompleted);
    dataController.UpdateAwardState.Subscribe(this, &DailyChallengeCalendarDataController::OnUpdateAwardStateForMonth);
    dataController.LevelComplete.Subscribe(this, &DailyChallengeCalendarDataController::OnLevelComplete);
    controller.OnDateChanged.Subscribe(this, &DailyChallengeCalendarDataController::OnDateChanged);
    // Theme and language share the handler for a new date: the colours, and the weekday that a row
    // starts with, are built into each month, so the whole list has to be made again.
    themes::ThemeManager::OnThemeChanged().Subscribe(this, &DailyChallengeCalendarDataController::OnDateChanged);
    if (localization::ILocalizationController* localization = controller.Localization()) {
        localization->OnLanguageChange.Subscribe(this, &DailyChallengeCalendarDataController::OnDateChanged);
    }
    UpdateAllData();
    UpdateSelectedMonth(DailyChallengeTimeManager::Today());
}

int DailyChallengeCalendarDataController::GetCompletedDaysForMonth(DateTime date) {
    return _dataController->GetCompletedDaysForMonth(date);
}

DayOfWeek DailyChallengeCalendarDataController::GetFirstDayOfWeek(
    const localization::ILocalizationController* localization) {
    if (!localization) return DayOfWeek::Monday;
    if (localization->IsArabic()) return DayOfWeek::Sunday;
    // The device's culture, not the game's language: an English game in Britain has Monday weeks.
    return localization::FirstDayOfWeek(localization->Provider().GetDeviceCulture()).value_or(DayOfWeek::Monday);
}

// The order of the arguments does not matter and both end months are included: 15 November 2024
// and 3 February 2025 give a difference of 3, so 4 months, November to February. Two dates in one
// month give that month alone.
std::vector<DateTime> DailyChallengeCalendarDataController::MonthsBetween(DateTime a, DateTime b) {
    DateTime from = DateTimeExtensions::GetMonthDate(std::min(a, b));
    const DateTime to = DateTimeExtensions::GetMonthDate(std::max(a, b));
    // Counted, not stepped: a step from the calendar's last month stays on it.
    const int count = DailyChallengeTimeManager::MonthDifference(to, from) + 1;
    std::vector<DateTime> months;
    months.reserve(count);
    for (int i = 0; i < count; ++i) months.push_back(from.AddMonths(i));
    return months;
}

// Holding to the present comes first, because it may affect the first month that is read next.
// PrepareMonths runs before the loop, which reads a record for each month. Months are added oldest
// first, so the last index is the current month.
void DailyChallengeCalendarDataController::UpdateAllData() {
    _months.clear();
    _dataController->HoldToThePresent();
    const DateTime today = DailyChallengeTimeManager::Today();
    // The first month's key read as the date nearest today: one made past 2106 has wrapped, and however far the clock
    // has moved the calendar spans half a wrap (about 68 years) at most, a wrap only against the last date there is.
    const DateTime first = DateTimeExtensions::FromUnixTimestampNear(_dataController->Data().FirstMonthDate, today);
    const std::vector<DateTime> months = MonthsBetween(first, today);
    _dataController->PrepareMonths(months);
    for (const DateTime month : months) UpdateCurrentMonth(month);
}

// Replaces the contents of a listed month in place, so holders of its shared pointer see the new
// days. A month not yet listed is added at the end.
void DailyChallengeCalendarDataController::UpdateCurrentMonth(DateTime date) {
    const DailyChallengeMonthDataModel& record = _dataController->GetProgressForMonth(date);
    const DateTime first = DateTimeExtensions::GetMonthDate(date);
    const int firstWeekday = static_cast<int>(GetFirstDayOfWeek(_controller->Localization()));
    // The number of empty cells before day 1. A month starting on Wednesday (3) in a Monday week
    // (1) gives (3 - 1 + 7) % 7 = 2; one starting on Sunday (0) gives 6. Adding 7 keeps the left
    // side from going negative.
    const int firstDayOfWeek = (static_cast<int>(first.Weekday()) - firstWeekday + 7) % 7;
    _colorConfig->UpdateColors();
    std::vector<DailyChallengeCalendarDayData> days;
    for (size_t i = 0; i < record.Days.size(); ++i) {
        const DateTime day = first.AddDays(static_cast<double>(i));
        // The last argument is true just for the day of the level that was finished last, and only
        // while IsLevelCompleted is set.
        days.emplace_back(day, date, record.Days[i], _colorConfig, IsLevelCompleted && day == CurrentLevelDate.Date());
    }
    const DateTime today = DailyChallengeTimeManager::Today();
    bool allAvailable = record.IsCompletedMonth;
    // In the running month only the days up to today count: on the 10th the first ten entries must
    // be within kEpsilon of 1. The min keeps the range inside a shorter record. Another month that
    // is not completed stays false.
    if (!allAvailable && first.Year() == today.Year() && first.Month() == today.Month()) {
        allAvailable =
            std::all_of(record.Days.begin(), record.Days.begin() + std::min<size_t>(today.Day(), record.Days.size()),
                        [](float progress) { return std::abs(1 - progress) <= constants::kEpsilon; });
    }
    const int index = IndexOf(DateTimeExtensions::GetMonthUnixDate(date));
    if (index < 0) {
        _months.push_back(std::make_shared<DailyChallengeCalendarMonthData>(
            date, std::vector<DailyChallengeCalendarDayData>(), _colorConfig));
    }
    DailyChallengeCalendarMonthData& month = index < 0 ? *_months.back() : *_months[index];
    month.Days = std::move(days);
    month.IsAwardReceived = record.IsAwardReceived;
    month.IsCompletedMonth = record.IsCompletedMonth;
    month.IsCompletedAllAvailableDays = allAvailable;
    month.FirstDayOfWeek = firstDayOfWeek;
}

// Gives -1 for a month that is not listed, so callers test the result before indexing with it.
int DailyChallengeCalendarDataController::IndexOf(uint32_t monthKey) const {
    for (size_t i = 0; i < _months.size(); ++i) {
        if (_months[i]->MonthDateUnix == monthKey) return static_cast<int>(i);
    }
    return -1;
}

// Lists the months that are completed but whose award has not been received.
void DailyChallengeCalendarDataController::FillAnimations() {
    MonthIndicesForAnimation.clear();
    for (size_t i = 0; i < _months.size(); ++i) {
        if (_months[i]->IsCompletedMonth && !_months[i]->IsAwardReceived) {
            MonthIndicesForAnimation.push_back(static_cast<int>(i));
        }
    }
}

void DailyChallengeCalendarDataController::UpdateSelectedMonth(DateTime date) {
    MonthIndicesForAnimation.clear();
    int index = IndexOf(DateTimeExtensions::GetMonthUnixDate(date));
    // A level just finished takes precedence over the date passed in, so the calendar opens on the
    // month of that level. The index is -1 when the month is not listed.
    if (IsLevelCompleted) index = IndexOf(DateTimeExtensions::GetMonthUnixDate(CurrentLevelDate));
    FillAnimations();
    OpeningMonthIndex = index;
    OnOpeningMonthIndexChanged();
}

// The finished day is released first, while CurrentLevelDate still says which one it is; the lines
// after it wipe that date.
void DailyChallengeCalendarDataController::ResetCalendarSelectedMonth() {
    if (const int index = IndexOf(DateTimeExtensions::GetMonthUnixDate(CurrentLevelDate)); index >= 0) {
        for (DailyChallengeCalendarDayData& day : _months[index]->Days) {
            if (day.Date == CurrentLevelDate.Date()) day.IgnoreProgressForAnimation = false;
        }
    }
    IsLevelCompleted = false;
    CurrentLevelDate = DateTime::MinValue();
    int index = static_cast<int>(_months.size()) - 1;
    // Goes from newest to oldest and stops at the first month with something left to play. If
    // March has every available day done and February does not, February opens; if all are done,
    // the last month does.
    for (int i = index; i >= 0; --i) {
        if (!_months[i]->IsCompletedMonth && !_months[i]->IsCompletedAllAvailableDays) {
            index = i;
            break;
        }
    }
    FillAnimations();
    OpeningMonthIndex = index;
    OnOpeningMonthIndexChanged();
}

// Leaves the animation list empty, where the other two selecting methods refill it.
void DailyChallengeCalendarDataController::SetCalendarSelectedMonth(DateTime month) {
    IsLevelCompleted = false;
    MonthIndicesForAnimation.clear();
    const uint32_t key = DateTimeExtensions::ToUnixTimestamp(month);
    const int index = IndexOf(key);
    OpeningMonthIndex = index >= 0 ? index : static_cast<int>(_months.size()) - 1;
    OnOpeningMonthIndexChanged();
}

// Only remembers the level; the months change when UpdateCurrentMonth and UpdateSelectedMonth next
// run. Partial progress clears the flag of an earlier finished level.
void DailyChallengeCalendarDataController::OnLevelComplete(DateTime date, float progress) {
    CurrentLevelDate = date;
    IsLevelCompleted = IsCompletedProgress(progress);
}

// The event comes last, so that listeners read the new days and the new opening index.
void DailyChallengeCalendarDataController::OnProgressChanged(const DailyChallengeMonthDataModel&, DateTime date) {
    UpdateCurrentMonth(date);
    UpdateSelectedMonth(date);
    CalendarDataChanged.Raise();
}

// Updates the month data alone: no event is raised, and MonthIndicesForAnimation stays as it was
// until the next selection.
void DailyChallengeCalendarDataController::OnUpdateAwardStateForMonth(const DailyChallengeMonthDataModel&,
                                                                      DateTime date) {
    UpdateCurrentMonth(date);
}

void DailyChallengeCalendarDataController::OnMigrationCompleted() {
    UpdateAllData();
    UpdateSelectedMonth(DailyChallengeTimeManager::Today());
    CalendarDataChanged.Raise();
}

void DailyChallengeCalendarDataController::OnDateChanged() {
    _colorConfig->UpdateColors();
    UpdateAllData();
    UpdateSelectedMonth(DailyChallengeTimeManager::Today());
    CalendarDataChanged.Raise();
}

}  // namespace veltrix::daily_challenge
