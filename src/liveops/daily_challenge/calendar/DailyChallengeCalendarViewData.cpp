#include "liveops/daily_challenge/calendar/DailyChallengeCalendarViewData.h"

#include <cmath>

#include "liveops/daily_challenge/model/Constants.h"
#include "liveops/daily_challenge/model/DateTimeExtensions.h"
#include "themes/ThemeManager.h"

namespace veltrix::daily_challenge {
namespace {

Color ThemeColor(std::string_view key) {
    return themes::ThemeManager::GetColorStatic(key).value_or(Color(0, 0, 0, 0));
}

}  // namespace

void DailyChallengeCalendarDayColorConfig::UpdateColors() {
    ColorProgressBarBackSelected = ThemeColor(kKeyProgressBarBackSelected);
    ColorProgressBarBackDefault = ThemeColor(kKeyProgressBarBackDefault);
    ColorProgressBarSelected = ThemeColor(kKeyProgressBarSelected);
    ColorProgressBarDefault = ThemeColor(kKeyProgressBarDefault);
    ColorDaySelected = ThemeColor(kKeyCalendarDaySelected);
    ColorDayLocked = ThemeColor(kKeyCalendarDayLocked);
    ColorDayUnlocked = ThemeColor(kKeyCalendarDayUnlocked);
    ColorCalendarBackground = ThemeColor(kKeyCalendarBackground);
    TextCalendarDayShort = ThemeColor(kKeyTextCalendarDayShort);
}

bool DailyChallengeCalendarDayData::IsCompletedForDisplay() const {
    return std::abs(1 - Progress) < constants::kEpsilon && !IgnoreProgressForAnimation;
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
    _cupImageRequired = required;
    OnCupImageRequiredChanged.Raise(required);
}

}  // namespace veltrix::daily_challenge
