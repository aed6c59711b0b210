/*
 * Checks the exact analytics events the tournament senders emit. A table pairs a call to a
 * TournamentsAnalytics sender with the event name and parameters it must produce; one loop runs
 * the calls and reads back what was recorded through the fixture. Recorded events are state shared
 * across the whole test, so they are cleared after each read. The end of the test covers calls
 * that must send nothing and the mapping from widget type to placement.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "liveops/tournaments/TournamentsAnalytics.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::tournaments {
namespace {

// Adds a read-and-clear step on top of Events() and ClearEvents(), so consecutive sends within one
// test can be checked separately.
class TournamentsAnalyticsTest : public test::PlatformFixture {
protected:
    /// The name and parameters of the only event sent since the last call, or nothing when there was none or
    /// several.
    std::pair<std::string, Json> Sent() {
        // Held in a local vector because the list is cleared before the result is built from it.
        const std::vector<desktop::AnalyticsEvent> events = Events();
        // Clearing happens whatever the count was, so a sender that emits two events fails its own
        // case without upsetting the next one.
        ClearEvents();
        // Zero events and several events both give an empty name and a null Json. That fails any
        // case in the table, since none expects an empty event name.
        return events.size() == 1 ? std::pair(events[0].name, events[0].Params()) : std::pair(std::string(), Json());
    }
};

TEST_F(TournamentsAnalyticsTest, EachSenderWritesItsParametersInOrderWithTheirTypes) {
    using A = TournamentsAnalytics;
    // One row of the table. Adding a sender check means adding a row; the loop needs no change.
    struct Case {
        // Used only as the label in failure messages, to tell apart rows that share an event name.
        const char* name;
        const char* event;
        // Stored as a callable so that nothing is sent while the table is being built. Otherwise
        // all events would pile up before the first Sent().
        std::function<void()> send;
        // A braced list of pairs whose first elements are strings becomes a JSON object. Number or
        // string matters here: loc is 3, while number is "3".
        Json expected;
    };
    // Rows with similar input show the special cases. The number 3 is written for tr_calibration
    // but dropped for tr_screen. A step is appended to the screen name, so tr_onboarding with 2
    // gives "tr_onboarding2". Empty object and message are left out of game_handled_exception, yet
    // tournaments_download_error keeps an empty message. The version is a literal in nearly every
    // row, so a change in the reported version touches them all.
    const std::vector<Case> cases = {
        {"calibration",
         "tournaments_calibration_finish",
         [] { A::TournamentCalibrationFinish("Cup", 3, 2, -5); },
         {{"id", "Cup"}, {"module_ver", "2.13.0"}, {"loc", 3}, {"skill_group", 2}, {"time_zone", -5}}},
        {"calibration screen",
         "tournaments_screen",
         [] { A::TournamentScreen("Cup", PopupType::tr_calibration, "banner", false, 3); },
         {{"id", "Cup"},
          {"module_ver", "2.13.0"},
          {"screen", "tr_calibration"},
          {"placement", "banner"},
          {"mode", "active"},
          {"number", "3"}}},
        {"screen",
         "tournaments_screen",
         [] { A::TournamentScreen("Cup", PopupType::tr_screen, "win", true, 3); },
         {{"id", "Cup"},
          {"module_ver", "2.13.0"},
          {"screen", "tr_screen"},
          {"placement", "win"},
          {"mode", "maintenance"}}},
        {"onboarding step",
         "tournaments_screen",
         [] { A::TournamentScreenWithStep("Cup", PopupType::tr_onboarding, "banner", 2, false); },
         {{"id", "Cup"},
          {"module_ver", "2.13.0"},
          {"screen", "tr_onboarding2"},
          {"placement", "banner"},
          {"mode", "active"}}},
        {"action step",
         "tournaments_screen_action",
         [] { A::TournamentScreenActionWithStep("Cup", PopupType::tr_event_reward, CloseAction::continue_, 1, false); },
         {{"id", "Cup"},
          {"module_ver", "2.13.0"},
          {"action", "continue"},
          {"screen", "tr_event_reward1"},
          {"mode", "active"}}},
        {"no connection",
         "tournaments_screen_action",
         [] { A::TournamentScreenAction("Cup", PopupType::tr_no_connection, CloseAction::ok, false); },
         {{"id", "Cup"},
          {"module_ver", "2.13.0"},
          {"action", "ok"},
          {"screen", "tr_no_connection"},
          {"mode", "active"}}},
        {"widget",
         "tournaments_widget",
         [] { A::WidgetShow("Cup", 4, -1, TournamentStateAnalytics::calibraion, TournamentWidgetType::locked, 1); },
         {{"id", "Cup"},
          {"module_ver", "2.13.0"},
          {"type", "locked"},
          {"place_best", ""},
          {"place_sum", "4"},
          {"state", "calibraion"},
          {"position", "1"}}},
        {"widget tap",
         "tournaments_widget_action",
         [] {
             // The first number ends up in place_sum and the second in place_best, the reverse of
             // the payload order. Zero is a real value and is written as "0", whereas -1 in the
             // widget row above becomes an empty string.
             A::WidgetAction("Cup", 0, 2, TournamentStateAnalytics::active, TournamentWidgetType::progress,
                             TournamentWidgetAction::open, 0);
         },
         {{"id", "Cup"},
          {"module_ver", "2.13.0"},
          {"type", "progress"},
          {"place_best", "2"},
          {"place_sum", "0"},
          {"state", "active"},
          {"position", "0"},
          {"action", "open"}}},
        {"locked popup",
         "tournaments_screen_action",
         [] { A::TournamentLockedPopupAction("Cup", "main", CloseAction::ok, true); },
         {{"id", "Cup"},
          {"module_ver", "2.13.0"},
          {"type", "g_locked_popup"},
          {"placement", "main"},
          {"action", "ok"},
          {"mode", "maintenance"}}},
        {"deep link",
         "tournaments_deeplink",
         [] { A::Deeplink("tournaments", true); },
         {{"url", "tournaments"}, {"result", 1}}},
        {"failure",
         "game_handled_exception",
         [] { A::GameHandledException("src", ExceptionReason::no_file, "", ""); },
         {{"source", "src"}, {"reason", "no_file"}, {"module", "Tournaments"}, {"version", "2.13.0"}}},
        {"finish",
         "tournaments_finish",
         [] { A::TournamentFinish("Cup", "gold", "1", "", "3"); },
         {{"id", "Cup"},
          {"module_ver", "2.13.0"},
          {"award_sum", "gold"},
          {"place_sum", "1"},
          {"award_best", ""},
          {"place_best", "3"}}},
        {"download error",
         "tournaments_download_error",
         [] { A::DownLoadError("Cup", ""); },
         {{"id", "Cup"}, {"module_ver", "2.13.0"}, {"content", "resources"}, {"message", ""}}},
        {"content error",
         "tournaments_content_error",
         [] { A::ContentError("Cup"); },
         {{"id", "Cup"}, {"module_ver", "2.13.0"}, {"content", "resources"}}},
        {"new",
         "tournaments_new",
         [] { A::NewTournament("Cup", "wait"); },
         {{"id", "Cup"}, {"module_ver", "2.13.0"}, {"state", "wait"}}},
        {"banner shown",
         "tournaments_show_banner",
         [] { A::ShowBannerFirst("Cup", "locked"); },
         {{"id", "Cup"}, {"module_ver", "2.13.0"}, {"mode", "locked"}}},
        {"banner click",
         "tournaments_banner_click",
         [] { A::ClickBanner("Cup", "active"); },
         {{"id", "Cup"}, {"module_ver", "2.13.0"}, {"action", "play"}, {"mode", "active"}, {"screen", "tr_banner"}}},
        {"locked popup shown",
         "tournaments_screen",
         [] { A::TournamentLockedPopupShow("Cup", "main", false); },
         {{"id", "Cup"},
          {"module_ver", "2.13.0"},
          {"type", "g_locked_popup"},
          {"placement", "main"},
          {"mode", "active"}}},
        {"name change",
         "tournaments_name_change",
         [] { A::TournamentNameChange("Cup", 4, 3); },
         {{"id", "Cup"}, {"module_ver", "2.13.0"}, {"skill_group", 4}, {"time_zone", 3}}},
        {"failure with a subject",
         "game_handled_exception",
         [] { A::GameHandledException("src", ExceptionReason::invalid_value, "_bundleData", "gone"); },
         {{"source", "src"},
          {"reason", "invalid_value"},
          {"module", "Tournaments"},
          {"version", "2.13.0"},
          {"object", "_bundleData"},
          {"message", "gone"}}},
    };
    for (const Case& c : cases) {
        c.send();
        // Must follow each send directly, as the result is meaningful only when a single event was
        // recorded since the previous read.
        const auto [event, params] = Sent();
        EXPECT_EQ(event, c.event) << c.name;
        // Comparing the dumped text is stricter than comparing Json values: 3 and 3.0 are equal as
        // values but differ as text.
        EXPECT_EQ(params.dump(), c.expected.dump()) << c.name;
    }

    // The banner has events of its own, and a step belongs to the onboarding alone.
    A::TournamentScreen("Cup", PopupType::tr_banner, "main", false, 0);
    // The same sender does emit for tr_onboarding in the table, so here it is the screen type that
    // suppresses the event. The action sender is different: it accepts tr_event_reward with a
    // step.
    A::TournamentScreenWithStep("Cup", PopupType::tr_screen, "main", 1, false);
    // Reads Events() directly because Sent() would also return an empty pair if both calls had
    // sent something. It relies on the loop's last Sent() having cleared the list.
    EXPECT_TRUE(Events().empty());

    // A locked widget is the promo one held back, and opens its screen from the same place.
    EXPECT_EQ(A::ConvertWidgetTypeToPlacement(TournamentWidgetType::locked), TournamentsWidgetPlacement::tr_promo);
    // Two widget types share tr_promo, so a placement alone cannot be turned back into a widget
    // type.
    EXPECT_EQ(A::ConvertWidgetTypeToPlacement(TournamentWidgetType::promo), TournamentsWidgetPlacement::tr_promo);
    EXPECT_EQ(A::ConvertWidgetTypeToPlacement(TournamentWidgetType::progress), TournamentsWidgetPlacement::tr_progress);
}

}  // namespace
}  // namespace veltrix::tournaments
