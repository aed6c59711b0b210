#pragma once

#include <cstdint>
#include <string>

#include "liveops/tournaments/data/TournamentsRecords.h"
#include "platform/analytics/AnalyticsEvents.h"

namespace veltrix::tournaments {

/// The same reasons, with the same numbers, as the platform's older list.
using ExceptionReason = platform::GameHandledReason;

enum class TournamentStateAnalytics : int32_t { active = 0, calibraion = 1, time_out = 2, no_internet = 3 };

enum class Mode : int32_t { active = 0, maintenance = 1 };

/// The win screen's tournament widgets.
enum class TournamentWidgetType : int32_t { promo = 0, progress = 1, locked = 2 };

/// Where a screen opened from a widget says it came from.
enum class TournamentsWidgetPlacement : int32_t { tr_promo = 0, tr_progress = 1 };

enum class TournamentWidgetAction : int32_t { open = 0 };

/// The screens of the "tournaments_screen" events; sent by name.
enum class PopupType : int32_t {
    tr_event_reward = 0,
    tr_event_next_time = 1,
    tr_event_calibration = 2,
    tr_screen_sum_tab = 3,
    tr_screen_best_tab = 4,
    tr_screen = 5,
    tr_calibration = 6,
    tr_onboarding = 7,
    tr_banner = 8,
    tr_game = 9,
    tr_lb_anim = 10,
    tr_no_connection = 11,
    tr_avatar_reward = 12,
    tr_avatar_prom = 13,
    tr_promo_popup = 14,
    tr_change_nickname_popup = 15,
    tr_maintenance_popup = 16
};

enum class CloseAction : int32_t {
    play = 0,
    claim = 1,
    collect = 2,
    continue_ = 3,
    ok = 4,
    back = 5,
    close = 6,
    info = 7,
    done = 8,
    retry = 9,
    apply_avatar = 10,
    later_avatar = 11
};

/// The module's analytics; every tournament event carries its name as "id" and "module_ver".
struct TournamentsAnalytics {
    /// The event names; sent by name. Kept in the class: the module has an `Event` template in scope.
    enum class Event : int32_t {
        tournaments_calibration_finish = 0,
        tournaments_screen = 1,
        tournaments_screen_action = 2,
        tournaments_finish = 3,
        tournaments_download_error = 4,
        tournaments_new = 5,
        tournaments_show_banner = 6,
        tournaments_content_error = 7,
        tournaments_deeplink = 8,
        game_handled_exception = 9,
        tournaments_banner_click = 10,
        tournaments_widget = 11,
        tournaments_widget_action = 12,
        tournaments_name_change = 13
    };

    static void NewTournament(const std::string& name, const std::string& state);
    static void TournamentCalibrationFinish(const std::string& name, int32_t games, int32_t scoreGroup,
                                            int32_t timeZone);
    /// The four texts go out as they are; empty for no place or no medal.
    static void TournamentFinish(const std::string& name, const std::string& medalSum, const std::string& positionSum,
                                 const std::string& medalBest, const std::string& positionBest);
    static void ShowBannerFirst(const std::string& name, const std::string& bannerMode);
    static void DownLoadError(const std::string& name, const std::string& message);
    static void ContentError(const std::string& name);
    /// Without the tournament's name.
    static void Deeplink(const std::string& url, bool hasTournament);
    static void GameHandledException(const std::string& source, ExceptionReason reason, const std::string& object,
                                     const std::string& message);
    /// Nothing for the banner; "number" only for the calibration screen.
    static void TournamentScreen(const std::string& name, PopupType type, const std::string& placement,
                                 bool onMaintenance, int32_t number = 0);
    static void TournamentScreenAction(const std::string& name, PopupType type, CloseAction action, bool onMaintenance);
    static void TournamentNameChange(const std::string& name, int32_t scoreGroup, int32_t timeZone);
    /// For tr_onboarding only: the screen is named with its step.
    static void TournamentScreenWithStep(const std::string& name, PopupType type, const std::string& placement,
                                         int32_t step, bool onMaintenance);
    static void TournamentScreenActionWithStep(const std::string& name, PopupType type, CloseAction action,
                                               int32_t step, bool onMaintenance);
    static void ClickBanner(const std::string& name, const std::string& bannerMode);
    /// Negative places go out empty.
    static void WidgetShow(const std::string& name, int32_t placeSum, int32_t placeBest, TournamentStateAnalytics state,
                           TournamentWidgetType widgetType, int32_t position);
    static void WidgetAction(const std::string& name, int32_t placeSum, int32_t placeBest,
                             TournamentStateAnalytics state, TournamentWidgetType widgetType,
                             TournamentWidgetAction action, int32_t position);
    static void TournamentLockedPopupShow(const std::string& name, const std::string& placement, bool onMaintenance);
    static void TournamentLockedPopupAction(const std::string& name, const std::string& placement, CloseAction action,
                                            bool onMaintenance);
    static Mode GetMode(bool isOnMaintenance) { return isOnMaintenance ? Mode::maintenance : Mode::active; }
    /// A locked widget is the promo one still held back.
    static TournamentsWidgetPlacement ConvertWidgetTypeToPlacement(TournamentWidgetType type) {
        return type == TournamentWidgetType::progress ? TournamentsWidgetPlacement::tr_progress
                                                      : TournamentsWidgetPlacement::tr_promo;
    }
    /// "gold", "silver", "bronze", "copper" or "none".
    static std::string MedalName(TrophyType medal);
};

}  // namespace veltrix::tournaments
