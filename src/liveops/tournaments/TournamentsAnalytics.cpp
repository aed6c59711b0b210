/*
 * Turns moments in a tournament's life into analytics events: start, calibration, finish, screens,
 * banners, widgets and errors. A reporting method builds one event as a chain of named parameters
 * and ends it with Send(), and nothing is kept here between calls. Most chains begin in Start,
 * which stamps the tournament's id and the module version; deep links and handled exceptions begin
 * from a bare event instead. Small helpers turn modes, close actions and places into text, so that
 * related events spell them alike. Whether an event is due, or was already reported, is up to the
 * caller, apart from two screen methods that filter by popup type.
 */
#include "liveops/tournaments/TournamentsAnalytics.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Enum.h"
#include "liveops/tournaments/TournamentsConstants.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::tournaments {

namespace {

// Returns the event still open, so the caller adds its own parameters and must end the chain with
// Send().
platform::TolvaneAnalytics& Start(TournamentsAnalytics::Event event, const std::string& name) {
    return platform::TolvaneAnalytics::Create(event)
        .AddParam("id", name)
        .AddParam("module_ver", std::string(constants::kVersion));
}

}  // namespace

void TournamentsAnalytics::NewTournament(const std::string& name, const std::string& state) {
    Start(TournamentsAnalytics::Event::tournaments_new, name).AddParam("state", state).Send();
}

// The number of games goes out under the key "loc". The three numbers share one type, so the
// compiler accepts them in a wrong order.
void TournamentsAnalytics::TournamentCalibrationFinish(const std::string& name, int32_t games, int32_t scoreGroup,
                                                       int32_t timeZone) {
    Start(TournamentsAnalytics::Event::tournaments_calibration_finish, name)
        .AddParam("loc", games)
        .AddParam("skill_group", scoreGroup)
        .AddParam("time_zone", timeZone)
        .Send();
}

// Two pairs of award and place, first for the sum ranking and then for the best ranking. All five
// arguments are strings, so a swapped pair compiles and only shows up as wrong data.
void TournamentsAnalytics::TournamentFinish(const std::string& name, const std::string& medalSum,
                                            const std::string& positionSum, const std::string& medalBest,
                                            const std::string& positionBest) {
    Start(TournamentsAnalytics::Event::tournaments_finish, name)
        .AddParam("award_sum", medalSum)
        .AddParam("place_sum", positionSum)
        .AddParam("award_best", medalBest)
        .AddParam("place_best", positionBest)
        .Send();
}

// Does not check that this is the first showing; a second call sends a second event.
void TournamentsAnalytics::ShowBannerFirst(const std::string& name, const std::string& bannerMode) {
    Start(TournamentsAnalytics::Event::tournaments_show_banner, name).AddParam("mode", bannerMode).Send();
}

// Shares the "content" value with ContentError; the two differ in the event and in the message,
// which only this one carries.
void TournamentsAnalytics::DownLoadError(const std::string& name, const std::string& message) {
    Start(TournamentsAnalytics::Event::tournaments_download_error, name)
        .AddParam("content", "resources")
        .AddParam("message", message)
        .Send();
}

// Has no tournament name to report, so it bypasses Start and carries neither "id" nor
// "module_ver". The result is sent as a number: 1 when a tournament was found for the link, 0
// otherwise.
void TournamentsAnalytics::Deeplink(const std::string& url, bool hasTournament) {
    platform::TolvaneAnalytics::Create(TournamentsAnalytics::Event::tournaments_deeplink)
        .AddParam("url", url)
        .AddParam("result", hasTournament ? 1 : 0)
        .Send();
}

std::string TournamentsAnalytics::MedalName(TrophyType medal) {
    std::string name = EnumName(medal);
    // The name is lowered in place, on the local copy. The lambda takes unsigned char because
    // std::tolower is undefined for negative values other than EOF, which a plain char may hold.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

void TournamentsAnalytics::ContentError(const std::string& name) {
    Start(TournamentsAnalytics::Event::tournaments_content_error, name).AddParam("content", "resources").Send();
}

// Not tied to a tournament, so there is no "id", and the module version goes under "version"
// rather than the "module_ver" that Start uses.
void TournamentsAnalytics::GameHandledException(const std::string& source, ExceptionReason reason,
                                                const std::string& object, const std::string& message) {
    // Held by reference so that the optional parameters below land on the same event that is sent
    // at the end.
    platform::TolvaneAnalytics& event =
        platform::TolvaneAnalytics::Create(TournamentsAnalytics::Event::game_handled_exception)
            .AddParam("source", source)
            .AddParam("reason", EnumName(reason))
            .AddParam("module", std::string(constants::kModuleName))
            .AddParam("version", std::string(constants::kVersion));
    // Empty details are left out altogether instead of being sent as empty strings.
    if (!object.empty()) event.AddParam("object", object);
    if (!message.empty()) event.AddParam("message", message);
    event.Send();
}

namespace {

// Shared by the screen, action and locked popup events, so one maintenance flag gives the same
// "mode" text in all of them.
std::string ModeOf(bool onMaintenance) {
    return EnumName(TournamentsAnalytics::GetMode(onMaintenance));
}

std::string ActionName(CloseAction action) {
    // "continue" is a keyword in the code only.
    return action == CloseAction::continue_ ? "continue" : std::string(EnumName(action));
}

}  // namespace

void TournamentsAnalytics::TournamentScreen(const std::string& name, PopupType type, const std::string& placement,
                                            bool onMaintenance, int32_t number) {
    // Banners are reported through ShowBannerFirst and ClickBanner. The check comes before Start,
    // so no event is created and then left unsent.
    if (type == PopupType::tr_banner) return;
    platform::TolvaneAnalytics& event = Start(TournamentsAnalytics::Event::tournaments_screen, name)
                                            .AddParam("screen", std::string(EnumName(type)))
                                            .AddParam("placement", placement)
                                            .AddParam("mode", ModeOf(onMaintenance));
    // The number only has meaning for the calibration screen and is ignored for other types. It is
    // sent as text.
    if (type == PopupType::tr_calibration) event.AddParam("number", std::to_string(number));
    event.Send();
}

// Unlike TournamentScreen, this does not filter by type, so a call with tr_banner is sent too.
void TournamentsAnalytics::TournamentScreenAction(const std::string& name, PopupType type, CloseAction action,
                                                  bool onMaintenance) {
    Start(TournamentsAnalytics::Event::tournaments_screen_action, name)
        .AddParam("action", ActionName(action))
        .AddParam("screen", std::string(EnumName(type)))
        .AddParam("mode", ModeOf(onMaintenance))
        .Send();
}

void TournamentsAnalytics::TournamentNameChange(const std::string& name, int32_t scoreGroup, int32_t timeZone) {
    Start(TournamentsAnalytics::Event::tournaments_name_change, name)
        .AddParam("skill_group", scoreGroup)
        .AddParam("time_zone", timeZone)
        .Send();
}

// Only onboarding has steps here; a call with another type sends nothing. The step is joined to
// the screen name without a separator, so step 2 is reported as "tr_onboarding2".
void TournamentsAnalytics::TournamentScreenWithStep(const std::string& name, PopupType type,
                                                    const std::string& placement, int32_t step, bool onMaintenance) {
    if (type != PopupType::tr_onboarding) return;
    Start(TournamentsAnalytics::Event::tournaments_screen, name)
        .AddParam("screen", std::string(EnumName(type)) + std::to_string(step))
        .AddParam("placement", placement)
        .AddParam("mode", ModeOf(onMaintenance))
        .Send();
}

// Builds the screen name as TournamentScreenWithStep does, so that a showing and its action can be
// matched. The two must change together. The type is not checked here: the step is appended to
// whatever type is passed.
void TournamentsAnalytics::TournamentScreenActionWithStep(const std::string& name, PopupType type, CloseAction action,
                                                          int32_t step, bool onMaintenance) {
    Start(TournamentsAnalytics::Event::tournaments_screen_action, name)
        .AddParam("action", ActionName(action))
        .AddParam("screen", std::string(EnumName(type)) + std::to_string(step))
        .AddParam("mode", ModeOf(onMaintenance))
        .Send();
}

// Uses the same event as the ordinary screens, but names the popup under "type" instead of
// "screen", which is how the two can be told apart.
void TournamentsAnalytics::TournamentLockedPopupShow(const std::string& name, const std::string& placement,
                                                     bool onMaintenance) {
    Start(TournamentsAnalytics::Event::tournaments_screen, name)
        .AddParam("type", std::string("g_locked_popup"))
        .AddParam("placement", placement)
        .AddParam("mode", ModeOf(onMaintenance))
        .Send();
}

void TournamentsAnalytics::TournamentLockedPopupAction(const std::string& name, const std::string& placement,
                                                       CloseAction action, bool onMaintenance) {
    Start(TournamentsAnalytics::Event::tournaments_screen_action, name)
        .AddParam("type", std::string("g_locked_popup"))
        .AddParam("placement", placement)
        .AddParam("action", ActionName(action))
        .AddParam("mode", ModeOf(onMaintenance))
        .Send();
}

// The action is fixed, since a banner click has a single outcome to report.
void TournamentsAnalytics::ClickBanner(const std::string& name, const std::string& bannerMode) {
    Start(TournamentsAnalytics::Event::tournaments_banner_click, name)
        .AddParam("action", "play")
        .AddParam("mode", bannerMode)
        .AddParam("screen", "tr_banner")
        .Send();
}

namespace {

// A negative place means there is none and gives an empty string, so the parameter is still
// present on the event. Zero is kept: -1 gives "", 0 gives "0" and 5 gives "5".
std::string Place(int32_t place) {
    return place < 0 ? std::string() : std::to_string(place);
}

// The common part of the widget events, returned unsent so that WidgetAction can still add its
// action. The sum place comes before the best place in the arguments; both are plain integers, so
// keep that order when calling.
platform::TolvaneAnalytics& Widget(TournamentsAnalytics::Event event, const std::string& name, int32_t placeSum,
                                   int32_t placeBest, TournamentStateAnalytics state, TournamentWidgetType widgetType,
                                   int32_t position) {
    return Start(event, name)
        .AddParam("type", EnumName(widgetType))
        .AddParam("place_best", Place(placeBest))
        .AddParam("place_sum", Place(placeSum))
        .AddParam("state", EnumName(state))
        .AddParam("position", std::to_string(position));
}

}  // namespace

void TournamentsAnalytics::WidgetShow(const std::string& name, int32_t placeSum, int32_t placeBest,
                                      TournamentStateAnalytics state, TournamentWidgetType widgetType,
                                      int32_t position) {
    Widget(TournamentsAnalytics::Event::tournaments_widget, name, placeSum, placeBest, state, widgetType, position)
        .Send();
}

// Repeats all the parameters of WidgetShow and adds the action, so a tap can be compared with the
// showing it came from.
void TournamentsAnalytics::WidgetAction(const std::string& name, int32_t placeSum, int32_t placeBest,
                                        TournamentStateAnalytics state, TournamentWidgetType widgetType,
                                        TournamentWidgetAction action, int32_t position) {
    Widget(TournamentsAnalytics::Event::tournaments_widget_action, name, placeSum, placeBest, state, widgetType,
           position)
        .AddParam("action", EnumName(action))
        .Send();
}

}  // namespace veltrix::tournaments
