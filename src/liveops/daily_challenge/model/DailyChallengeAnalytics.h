#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "liveops/daily_challenge/DailyChallengePlacements.h"

namespace veltrix::daily_challenge {

// Spelt as the analytics spell them.

enum class LoadingState : int32_t { loading, ready, local, error };
enum class PopupReason : int32_t { no_internet, no_content, incorrect_date };
enum class CalendarMoving : int32_t { swipe, arrow_tap, show_calendar };
enum class SelectedDay : int32_t { current, past };
/// `new_` is sent as "new".
enum class SelectedDayState : int32_t { new_, inprogress, completed };
enum class PlayClickType : int32_t { start, restart };
enum class LoseScreenAction : int32_t { restart, calendar, back };
enum class ErrorType : int32_t { dc_content, cup, os, dc_content_local };
enum class ToastScreen : int32_t { cup, calendar };
enum class DailyChallengeToastType : int32_t { error, offline };
/// Sent as its number.
enum class ErrorCode : int32_t {
    CantParseServerTime = 1,
    WriteToFile = 2,
    ApplyUpdates = 3,
    DeleteFile = 4,
    ContentIsNotValid = 5,
    CantParseContent = 6,
    CantParseCdn = 7,
    EmptyCdnList = 8,
    NoExpectedData = 9,
    RequestFailed = 10,
};
enum class GameHandledException : int32_t {
    no_data,
    invalid_value,
    parse_error,
    serialize_error,
    no_file,
    read_exception,
    write_exception,
    download_error,
};

/// The module's analytics events. Each ends with "module_ver".
struct DailyChallengeAnalytics {
    /// The value's name is the event's name.
    enum class Events : int32_t {
        dc_calendar_show,
        dc_calendar_info_show,
        dc_calendar_month_show,
        dc_calendar_play,
        dc_calendar_cupGot,
        dc_download_catalog_finish,
        dc_download_pack_start,
        dc_download_pack_finish,
        dc_banner,
        dc_no_content,
        dc_error,
        dc_lose_screen,
        dc_win_screen,
        dc_lose_screen_close,
        dc_toast_show,
    };
    // The enumerations live in the namespace too, so that the screens name them without the class.
    using LoadingState = daily_challenge::LoadingState;
    using PopupReason = daily_challenge::PopupReason;
    using ShowCalendarPlacement = daily_challenge::ShowCalendarPlacement;
    using CalendarMoving = daily_challenge::CalendarMoving;
    using SelectedDay = daily_challenge::SelectedDay;
    using SelectedDayState = daily_challenge::SelectedDayState;
    using PlayClickSource = daily_challenge::PlayClickSource;
    using PlayClickType = daily_challenge::PlayClickType;
    using LoseScreenAction = daily_challenge::LoseScreenAction;
    using ErrorType = daily_challenge::ErrorType;
    using ToastScreen = daily_challenge::ToastScreen;
    using ErrorCode = daily_challenge::ErrorCode;

    static constexpr size_t kMaxCharactersForExceptionMessage = 32;

    static constexpr std::string_view kCalendarScreenId = "dc_calendar";
    static constexpr std::string_view kTutorialScreenId = "dc_tutorial";
    static constexpr std::string_view kGetAwardScreenId = "dc_get_award";
    static constexpr std::string_view kWinScreenId = "dc_win_screen";
    static constexpr std::string_view kLoseScreenId = "dc_lose_screen";
    static constexpr std::string_view kNoInternetPopupId = "dc_no_internet";
    static constexpr std::string_view kWrongTimePopupId = "dc_wrong_time";
    static constexpr std::string_view kDownloadErrorPopupId = "dc_download_error";

    /// The state's name, but `local` as the empty text.
    static std::string GetLoadingStateString(LoadingState state);

    static void DailyChallengeCalendarShow(ShowCalendarPlacement placement, LoadingState state);
    static void DailyChallengeCalendarInfoShow();
    static void DailyChallengeMonthShow(DateTime month, CalendarMoving by);

    struct PlayEvent {
        DateTime date;
        float progress = 0;
        PlayClickSource source = PlayClickSource::calendar;
        std::string userLevel;
        std::string levelId;
        /// Of the date's month.
        int completedDays = 0;
    };
    /// Derives the day, differences, state, type, progress and availability from the date and today.
    static void DailyChallengeCalendarPlay(const PlayEvent& play);

    static void DailyChallengeCupGot(int count, DateTime cupMonth, const std::string& userLevel);
    static void DailyChallengeDownloadCatalogFinished(DateTime from, DateTime to, bool success, std::string_view error);
    static void DailyChallengeDownloadPackStart(uint32_t id);
    static void DailyChallengeDownloadPackFinish(uint32_t id, bool success, std::string_view error);
    static void DailyChallengeBanner(LoadingState state);
    static void DailyChallengeNoContent(PopupReason reason);
    /// The code's number, ":" and the context, cut to 32 characters.
    static void DailyChallengeError(ErrorCode code, std::string_view context, ErrorType type);
    static void DailyChallengeLoseScreen(const std::vector<std::string>& widgets, float progress,
                                         const std::string& levelId, DateTime levelDate);
    /// The whole percentage of a progress, from 0 to 100; a progress that is not a number counts as 0.
    static int LosePercentage(float progress);
    static void DailyChallengeWinScreen(const std::vector<std::string>& widgets, const std::string& levelId,
                                        DateTime levelDate);
    static void DailyChallengeLoseScreenClose(const std::vector<std::string>& widgets, LoseScreenAction action);
    static void DailyChallengeToastShow(ToastScreen screen, DailyChallengeToastType type);
};

/// Failures that the module survived, as "game_handled_exception".
struct Analytics {
    enum class AnalyticsEvents : int32_t { game_handled_exception };
    using GameHandledException = daily_challenge::GameHandledException;

    static void SendGameHandledException(std::string_view source, GameHandledException reason,
                                         std::string_view object = {}, std::string_view message = {});
};

}  // namespace veltrix::daily_challenge
