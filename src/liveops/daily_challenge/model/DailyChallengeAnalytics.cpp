/*
 * Turns what happens in the daily challenge into analytics events. Each public method of
 * DailyChallengeAnalytics builds one event, fills in its parameters through the small helpers at
 * the top, and hands it to Send, which adds the module version last and sends it. Nothing is
 * stored between calls: values relative to the present are worked out from
 * DailyChallengeTimeManager::Today() at the moment of the call.
 * Analytics::SendGameHandledException goes its own way, with its own set of parameters and without
 * the Send helper.
 */
#include "liveops/daily_challenge/model/DailyChallengeAnalytics.h"

#include <cmath>

#include <fmt/format.h>

#include "liveops/daily_challenge/model/Constants.h"
#include "liveops/daily_challenge/model/DateTimeExtensions.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::daily_challenge {

using platform::TolvaneAnalytics;

namespace {

// March 2024 gives "2024_03". The zero padding keeps the texts in date order when they are sorted.
std::string MonthText(DateTime month) {
    return fmt::format("{:04}_{:02}", month.Year(), month.Month());
}

// The process keeps the C locale, so the platform's current number format is the invariant one.
std::string Fraction(double value) {
    // Two decimals, rounded: 10 of 31 days is 0.3226 and is sent as "0.32".
    return fmt::format("{:.2f}", value);
}

bool IsCompleted(float progress) {
    return std::abs(1 - progress) < constants::kEpsilon;
}

// The last step for the module's own events, since "module_ver" has to come after their other
// parameters. The caller argument is the name of the public method, written out by hand, so it
// must be changed along with that method's name.
void Send(TolvaneAnalytics& event, std::string_view caller) {
    event.AddParam("module_ver", constants::kPackageVersion).Send(false, caller);
}

// Depends only on whether the list has entries, not on which widgets they are.
std::string WidgetsType(const std::vector<std::string>& widgets) {
    return widgets.empty() ? "default" : "widget";
}

// "a" and "b" become "a/b", and an empty list becomes the empty text. A widget name should hold no
// slash, or the joined text could not be split back into the same names.
std::string JoinWidgets(const std::vector<std::string>& widgets) {
    return fmt::format("{}", fmt::join(widgets, "/"));
}

/// Level date minus today, to the nearest whole day.
std::string DayDifference(DateTime levelDate) {
    // Yesterday's level gives "-1", today's "0". The time of day is dropped first, and rounding
    // keeps a difference slightly under a whole day from being cut to the day before it, as a
    // plain cast would do.
    return std::to_string(
        static_cast<int>(std::lround((levelDate.Date() - DailyChallengeTimeManager::Today()).TotalDays())));
}

// There are only two answers: every date other than today is sent as past.
SelectedDay DayOf(DateTime date) {
    return date.Date() == DailyChallengeTimeManager::Today() ? SelectedDay::current : SelectedDay::past;
}

// "new" is a C++ keyword, so the enumerator carries an underscore that must not reach the
// analytics. The other states go out under their enumerator names.
std::string StateName(SelectedDayState state) {
    return state == SelectedDayState::new_ ? "new" : EnumName(state);
}

// The first day of the level's month with hyphens, such as "2024-03-01". MonthText uses an
// underscore, so the two are not interchangeable.
std::string ResultMonth(DateTime levelDate) {
    return fmt::format("{:04}-{:02}-01", levelDate.Year(), levelDate.Month());
}

}  // namespace

// Apart from local, the enumerator's own name is what gets sent, so renaming one changes the
// reported data.
std::string DailyChallengeAnalytics::GetLoadingStateString(LoadingState state) {
    return state == LoadingState::local ? std::string() : EnumName(state);
}

void DailyChallengeAnalytics::DailyChallengeCalendarShow(ShowCalendarPlacement placement, LoadingState state) {
    Send(TolvaneAnalytics::Create(Events::dc_calendar_show)
             .AddParam("from", placement)
             .AddParam("state", GetLoadingStateString(state)),
         "DailyChallengeCalendarShow");
}

void DailyChallengeAnalytics::DailyChallengeCalendarInfoShow() {
    Send(TolvaneAnalytics::Create(Events::dc_calendar_info_show), "DailyChallengeCalendarInfoShow");
}

void DailyChallengeAnalytics::DailyChallengeMonthShow(DateTime month, CalendarMoving by) {
    Send(
        TolvaneAnalytics::Create(Events::dc_calendar_month_show).AddParam("month", MonthText(month)).AddParam("by", by),
        "DailyChallengeMonthShow");
}

// The level's own progress decides the state and the type, while the "progress" parameter
// describes the whole month. With 8 days completed in March it is 8/31, sent as "0.26", whatever
// the progress of the level being played.
void DailyChallengeAnalytics::DailyChallengeCalendarPlay(const PlayEvent& play) {
    const DateTime today = DailyChallengeTimeManager::Today();
    const DateTime date = play.date.Date();
    // The year is needed as well as the month, since February has 28 or 29 days.
    const int daysInMonth = DateTime::DaysInMonth(date.Year(), date.Month());
    const bool isCurrentMonth = date.Year() == today.Year() && date.Month() == today.Month();
    const bool isCompleted = IsCompleted(play.progress);
    // A progress of 0.5 is in progress, 1 is completed, and whatever matches neither test, such as
    // 0, is new.
    const SelectedDayState state = play.progress > 0 && play.progress < 1 ? SelectedDayState::inprogress
                                   : isCompleted                          ? SelectedDayState::completed
                                                                          : SelectedDayState::new_;
    // Differences are taken from today and then negated, so earlier days come out negative: on 10
    // March, a level of 7 March has a "day_diff" of -3. "available" is the part of the month
    // already open: 10/31, or "0.32", on that day, and "1.00" for any month but the current one.
    // The casts to double matter, because dividing the integers would give 0 for every unfinished
    // month.
    Send(TolvaneAnalytics::Create(Events::dc_calendar_play)
             .AddParam("day", DayOf(date))
             .AddParam("day_diff", std::to_string(-static_cast<int>((today - date).TotalDays())))
             .AddParam("month", MonthText(date) + "-01")
             .AddParam("month_diff", std::to_string(-DailyChallengeTimeManager::MonthDifference(today, date)))
             .AddParam("state", StateName(state))
             .AddParam("progress", Fraction(static_cast<double>(play.completedDays) / daysInMonth))
             .AddParam("available", Fraction(isCurrentMonth ? static_cast<double>(today.Day()) / daysInMonth : 1.0))
             .AddParam("user_level", play.userLevel)
             .AddParam("level_id", play.levelId)
             .AddParam("source", play.source)
             .AddParam("type", isCompleted ? PlayClickType::restart : PlayClickType::start),
         "DailyChallengeCalendarPlay");
}

void DailyChallengeAnalytics::DailyChallengeCupGot(int count, DateTime cupMonth, const std::string& userLevel) {
    // Negated in the same way as "month_diff" in the play event, so the two can be compared.
    const int monthDiff = -DailyChallengeTimeManager::MonthDifference(DailyChallengeTimeManager::Today(), cupMonth);
    Send(TolvaneAnalytics::Create(Events::dc_calendar_cupGot)
             .AddParam("count", std::to_string(count))
             .AddParam("month_diff", std::to_string(monthDiff))
             .AddParam("month", MonthText(cupMonth))
             .AddParam("user_level", userLevel),
         "DailyChallengeCupGot");
}

void DailyChallengeAnalytics::DailyChallengeDownloadCatalogFinished(DateTime from, DateTime to, bool success,
                                                                    std::string_view error) {
    // The error is sent even when it is empty, so a successful download still carries the
    // parameter. Success goes out as the number 1 or 0.
    Send(TolvaneAnalytics::Create(Events::dc_download_catalog_finish)
             .AddParam("from", MonthText(from))
             .AddParam("to", MonthText(to))
             .AddParam("success", success ? 1 : 0)
             .AddParam("error", error),
         "DailyChallengeDownloadCatalogFinished");
}

void DailyChallengeAnalytics::DailyChallengeDownloadPackStart(uint32_t id) {
    // The finish event carries the same id, which lets a start be matched with its result.
    Send(TolvaneAnalytics::Create(Events::dc_download_pack_start).AddParam("id", id),
         "DailyChallengeDownloadPackStart");
}

void DailyChallengeAnalytics::DailyChallengeDownloadPackFinish(uint32_t id, bool success, std::string_view error) {
    Send(TolvaneAnalytics::Create(Events::dc_download_pack_finish)
             .AddParam("id", id)
             .AddParam("success", success ? 1 : 0)
             .AddParam("error", error),
         "DailyChallengeDownloadPackFinish");
}

void DailyChallengeAnalytics::DailyChallengeBanner(LoadingState state) {
    Send(TolvaneAnalytics::Create(Events::dc_banner).AddParam("state", GetLoadingStateString(state)),
         "DailyChallengeBanner");
}

void DailyChallengeAnalytics::DailyChallengeNoContent(PopupReason reason) {
    Send(TolvaneAnalytics::Create(Events::dc_no_content).AddParam("reason", reason), "DailyChallengeNoContent");
}

void DailyChallengeAnalytics::DailyChallengeError(ErrorCode code, std::string_view context, ErrorType type) {
    // A scoped enumeration does not convert to a number by itself, hence the cast.
    // CantParseContent with the context "pack" gives "6:pack".
    const std::string message = fmt::format("{}:{}", static_cast<int>(code), context);
    Send(TolvaneAnalytics::Create(Events::dc_error)
             .AddParam("type", type)
             .AddParam("message", std::string_view(message).substr(0, kMaxCharactersForExceptionMessage)),
         "DailyChallengeError");
}

int DailyChallengeAnalytics::LosePercentage(float progress) {
    // Clamped while still a float: a NaN, or a value past the range of `int`, has no integer to become.
    if (std::isnan(progress)) return 0;
    // Rounds down, so 0.999 is reported as 99 and a level just short of its end does not show as
    // 100. Negative progress becomes 0 and anything above 1 becomes 100.
    return static_cast<int>(std::clamp(std::floor(progress * 100), 0.0f, 100.0f));
}

// The "issue" parameter is the percentage reached when the level was lost. The remaining
// parameters are built as in DailyChallengeWinScreen, so a change to one of them belongs in both.
void DailyChallengeAnalytics::DailyChallengeLoseScreen(const std::vector<std::string>& widgets, float progress,
                                                       const std::string& levelId, DateTime levelDate) {
    const int issue = LosePercentage(progress);
    Send(TolvaneAnalytics::Create(Events::dc_lose_screen)
             .AddParam("type", WidgetsType(widgets))
             .AddParam("issue", issue)
             .AddParam("widgets", JoinWidgets(widgets))
             .AddParam("level_id", levelId)
             .AddParam("month", ResultMonth(levelDate))
             .AddParam("day", DayOf(levelDate))
             .AddParam("day_diff", DayDifference(levelDate)),
         "DailyChallengeLoseScreen");
}

void DailyChallengeAnalytics::DailyChallengeWinScreen(const std::vector<std::string>& widgets,
                                                      const std::string& levelId, DateTime levelDate) {
    Send(TolvaneAnalytics::Create(Events::dc_win_screen)
             .AddParam("type", WidgetsType(widgets))
             .AddParam("widgets", JoinWidgets(widgets))
             .AddParam("level_id", levelId)
             .AddParam("month", ResultMonth(levelDate))
             .AddParam("day", DayOf(levelDate))
             .AddParam("day_diff", DayDifference(levelDate)),
         "DailyChallengeWinScreen");
}

void DailyChallengeAnalytics::DailyChallengeLoseScreenClose(const std::vector<std::string>& widgets,
                                                            LoseScreenAction action) {
    // Pass the list that was given to DailyChallengeLoseScreen, so that both events report the
    // same type.
    Send(TolvaneAnalytics::Create(Events::dc_lose_screen_close)
             .AddParam("type", WidgetsType(widgets))
             .AddParam("action", action),
         "DailyChallengeLoseScreenClose");
}

void DailyChallengeAnalytics::DailyChallengeToastShow(ToastScreen screen, DailyChallengeToastType type) {
    Send(TolvaneAnalytics::Create(Events::dc_toast_show).AddParam("screen", screen).AddParam("type", type),
         "DailyChallengeToastShow");
}

void Analytics::SendGameHandledException(std::string_view source, GameHandledException reason, std::string_view object,
                                         std::string_view message) {
    // Bound by reference because the optional parameters are added in later statements to the same
    // event. The version is sent here as "version", not "module_ver".
    TolvaneAnalytics& event = TolvaneAnalytics::Create(AnalyticsEvents::game_handled_exception)
                                  .AddParam("module", constants::kPackageName)
                                  .AddParam("version", constants::kPackageVersion)
                                  .AddParam("source", source)
                                  .AddParam("reason", reason);
    // Empty texts are left out altogether, unlike the "error" parameter of the download events,
    // which is sent even when empty.
    if (!object.empty()) event.AddParam("object", object);
    if (!message.empty()) event.AddParam("message", message);
    event.Send(false, "SendGameHandledException");
}

}  // namespace veltrix::daily_challenge
