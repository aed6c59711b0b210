/*
 * Supplies the behaviour behind the calendar's view data: theme colours, the tests that decide how
 * a day is drawn, and a month's normalised date and cup flag.
 */
#include "liveops/daily_challenge/calendar/DailyChallengeCalendarViewData.h"

#include <cmath>

#include "liveops/daily_challenge/model/Constants.h"
#include "liveops/daily_challenge/model/DateTimeExtensions.h"
#include "themes/ThemeManager.h"

namespace veltrix::daily_challenge {
// Copies the colours, so a theme change shows up here after another call.
void DailyChallengeCalendarDayColorConfig::UpdateColors() {
    ColorProgressBarBackSelected = themes::ColorOf(kKeyProgressBarBackSelected);
    ColorProgressBarBackDefault = themes::ColorOf(kKeyProgressBarBackDefault);
    ColorProgressBarSelected = themes::ColorOf(kKeyProgressBarSelected);
    ColorProgressBarDefault = themes::ColorOf(kKeyProgressBarDefault);
    ColorDaySelected = themes::ColorOf(kKeyCalendarDaySelected);
    ColorDayLocked = themes::ColorOf(kKeyCalendarDayLocked);
    ColorDayUnlocked = themes::ColorOf(kKeyCalendarDayUnlocked);
    ColorCalendarBackground = themes::ColorOf(kKeyCalendarBackground);
    TextCalendarDayShort = themes::ColorOf(kKeyTextCalendarDayShort);
}

bool DailyChallengeCalendarDayData::IsCompletedForDisplay() const {
    return std::abs(1 - Progress) < constants::kEpsilon && !IgnoreProgressForAnimation;
}

bool DailyChallengeCalendarDayData::IsInProgress() const {
    // A progress of 0.4 passes, 0 and 1 do not. A finished day held back for the star is therefore
    // neither in progress nor completed.
    return Progress > 0 && Progress < 1 && std::abs(1 - Progress) >= constants::kEpsilon;
}

DailyChallengeCalendarMonthData::DailyChallengeCalendarMonthData(DateTime date,
                                                                 std::vector<DailyChallengeCalendarDayData> days,
                                                                 DayColorConfigPtr colorConfig)
    : MonthDate(DateTimeExtensions::GetMonthDate(date)),
      MonthDateUnix(DateTimeExtensions::ToUnixTimestamp(MonthDate)),
      Days(std::move(days)),
      ColorConfig(std::move(colorConfig)) {}

void DailyChallengeCalendarMonthData::SetCupImageRequired(bool required) {
    if (_cupImageRequired == required) return;
    // Stored before the event, so a listener that reads the flag back sees the new value.
    _cupImageRequired = required;
    OnCupImageRequiredChanged.Raise(required);
}

}  // namespace veltrix::daily_challenge
