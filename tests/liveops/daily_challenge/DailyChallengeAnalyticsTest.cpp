/*
 * Runs a table of calls to the module's analytics senders and checks, for each call, the event
 * name and the exact JSON that comes out, key order included. Every row pairs a lambda with two
 * literals, and the finished table goes to a shared helper in one call. The fixture fixes the
 * clock first, because the day and month differences in the expected text are counted from the
 * current date. Changing a parameter's order, type or rounding therefore shows up here as a text
 * mismatch.
 */
#include <cmath>
#include <functional>

#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "liveops/daily_challenge/model/DailyChallengeAnalytics.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::daily_challenge {
namespace {

using Dc = DailyChallengeAnalytics;

/// Every event of the module, with its parameters in the order they are sent.
class DailyChallengeAnalyticsTest : public test::PlatformFixture {
protected:
    // The hour is deliberately not midnight: rows below use dates at 00:00 and at 08:00 on 10
    // March, and both must still count as "current" with a "day_diff" of 0, so the difference is
    // taken between calendar days and not between instants.
    DailyChallengeAnalyticsTest() { Clock::SetManual(DateTime::From(2025, 3, 10, 15)); }
};

TEST_F(DailyChallengeAnalyticsTest, EachEventSendsItsParametersInOrder) {
    const DateTime today = DateTime::From(2025, 3, 10);
    // Some values are derived on the way. The state `local` is sent as an empty string. December
    // 2024 seen from March 2025 is -12 + 9 = -3 months. An issue share of 0.456 becomes 45, so it
    // is cut and not rounded, and a NaN share becomes 0. An empty widget list gives the type
    // "default", while a filled one gives "widget" with its names joined by a slash.
    const WholeEventCase cases[] = {
        {[] { Dc::DailyChallengeCalendarShow(ShowCalendarPlacement::win_screen, LoadingState::ready); },
         "dc_calendar_show", R"({"from":"win_screen","state":"ready","module_ver":"3.6.0"})"},
        {[] { Dc::DailyChallengeCalendarShow(ShowCalendarPlacement::banner, LoadingState::local); }, "dc_calendar_show",
         R"({"from":"banner","state":"","module_ver":"3.6.0"})"},
        {[] { Dc::DailyChallengeCalendarInfoShow(); }, "dc_calendar_info_show", R"({"module_ver":"3.6.0"})"},
        {[] { Dc::DailyChallengeMonthShow(DateTime::From(2025, 3, 1), CalendarMoving::arrow_tap); },
         "dc_calendar_month_show", R"({"month":"2025_03","by":"arrow_tap","module_ver":"3.6.0"})"},
        {[=] {
             // The sent "progress" is not the field of that name but the done share of the month:
             // 3 of 31 days is 0.097, sent as "0.10". "available" is the share of days reached, 10
             // / 31 = 0.32. The `progress` field decides "state" and "type" instead: 0 gives "new"
             // and "start", 0.5 gives "inprogress" and "start".
             Dc::DailyChallengeCalendarPlay({.date = today,
                                             .progress = 0,
                                             .source = PlayClickSource::banner,
                                             .userLevel = "12",
                                             .levelId = "dc_7",
                                             .completedDays = 3});
         },
         "dc_calendar_play",
         R"({"day":"current","day_diff":"0","month":"2025_03-01","month_diff":"0","state":"new","progress":"0.10",)"
         R"("available":"0.32","user_level":"12","level_id":"dc_7","source":"banner","type":"start","module_ver":"3.6.0"})"},
        {[] {
             // From 28 January to 10 March there are 3 + 28 + 10 = 41 days, hence -41. A past
             // month is wholly available, so that share is 1.00, and a finished level is offered
             // as a "restart". The strings left out here are sent empty, not dropped.
             Dc::DailyChallengeCalendarPlay({.date = DateTime::From(2025, 1, 28),
                                             .progress = 1,
                                             .source = PlayClickSource::calendar,
                                             .completedDays = 31});
         },
         "dc_calendar_play",
         R"({"day":"past","day_diff":"-41","month":"2025_01-01","month_diff":"-2","state":"completed","progress":"1.00",)"
         R"("available":"1.00","user_level":"","level_id":"","source":"calendar","type":"restart","module_ver":"3.6.0"})"},
        {[] { Dc::DailyChallengeCalendarPlay({.date = DateTime::From(2025, 3, 2), .progress = 0.5f}); },
         "dc_calendar_play",
         R"({"day":"past","day_diff":"-8","month":"2025_03-01","month_diff":"0","state":"inprogress","progress":"0.00",)"
         R"("available":"0.32","user_level":"","level_id":"","source":"calendar","type":"start","module_ver":"3.6.0"})"},
        {[] { Dc::DailyChallengeCupGot(4, DateTime::From(2024, 12, 1), "30"); }, "dc_calendar_cupGot",
         R"({"count":"4","month_diff":"-3","month":"2024_12","user_level":"30","module_ver":"3.6.0"})"},
        {[] {
             // Flags travel as the bare numbers 0 and 1, whereas day and month differences are
             // quoted strings.
             Dc::DailyChallengeDownloadCatalogFinished(DateTime::From(2024, 12, 1), DateTime::From(2025, 4, 1), false,
                                                       "NoInternet");
         },
         "dc_download_catalog_finish",
         R"({"from":"2024_12","to":"2025_04","success":0,"error":"NoInternet","module_ver":"3.6.0"})"},
        {[] { Dc::DailyChallengeDownloadPackStart(105); }, "dc_download_pack_start",
         R"({"id":105,"module_ver":"3.6.0"})"},
        {[] { Dc::DailyChallengeDownloadPackFinish(105, true, ""); }, "dc_download_pack_finish",
         R"({"id":105,"success":1,"error":"","module_ver":"3.6.0"})"},
        {[] { Dc::DailyChallengeBanner(LoadingState::loading); }, "dc_banner",
         R"({"state":"loading","module_ver":"3.6.0"})"},
        {[] { Dc::DailyChallengeNoContent(PopupReason::incorrect_date); }, "dc_no_content",
         R"({"reason":"incorrect_date","module_ver":"3.6.0"})"},
        // The code and the context are cut to 32 characters together.
        {[] {
             // The prefix "6:" takes two characters, which leaves thirty for the context: the text
             // ends inside "long".
             Dc::DailyChallengeError(ErrorCode::CantParseContent, "std::invalid_argument_and_a_long_tail::body",
                                     ErrorType::dc_content);
         },
         "dc_error", R"({"type":"dc_content","message":"6:std::invalid_argument_and_a_lo","module_ver":"3.6.0"})"},
        {[] { Dc::DailyChallengeLoseScreen({"A", "B"}, 0.456f, "dc_7", DateTime::From(2025, 3, 5)); }, "dc_lose_screen",
         R"({"type":"widget","issue":45,"widgets":"A/B","level_id":"dc_7","month":"2025-03-01","day":"past",)"
         R"("day_diff":"-5","module_ver":"3.6.0"})"},
        {[] { Dc::DailyChallengeLoseScreen({}, std::nanf(""), "dc_7", DateTime::From(2025, 3, 10)); }, "dc_lose_screen",
         R"({"type":"default","issue":0,"widgets":"","level_id":"dc_7","month":"2025-03-01","day":"current",)"
         R"("day_diff":"0","module_ver":"3.6.0"})"},
        {[] { Dc::DailyChallengeWinScreen({}, "dc_7", DateTime::From(2025, 3, 10, 8)); }, "dc_win_screen",
         R"({"type":"default","widgets":"","level_id":"dc_7","month":"2025-03-01","day":"current","day_diff":"0",)"
         R"("module_ver":"3.6.0"})"},
        {[] { Dc::DailyChallengeLoseScreenClose({}, LoseScreenAction::calendar); }, "dc_lose_screen_close",
         R"({"type":"default","action":"calendar","module_ver":"3.6.0"})"},
        {[] { Dc::DailyChallengeToastShow(ToastScreen::cup, DailyChallengeToastType::offline); }, "dc_toast_show",
         R"({"screen":"cup","type":"offline","module_ver":"3.6.0"})"},
        // A handled failure carries no "module_ver", and its object and message only when given.
        {[] { Analytics::SendGameHandledException("CacheManager", GameHandledException::read_exception); },
         "game_handled_exception",
         R"({"module":"dailychallenge","version":"3.6.0","source":"CacheManager","reason":"read_exception"})"},
        {[] {
             Analytics::SendGameHandledException("CacheManager", GameHandledException::write_exception, "path",
                                                 "crc is invalid");
         },
         "game_handled_exception",
         R"({"module":"dailychallenge","version":"3.6.0","source":"CacheManager","reason":"write_exception",)"
         R"("object":"path","message":"crc is invalid"})"},
    };
    ExpectEachSendsItsEvent(cases);
}

}  // namespace
}  // namespace veltrix::daily_challenge
