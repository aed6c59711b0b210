#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "liveops/tournaments/TournamentsAnalytics.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::tournaments {
namespace {

class TournamentsAnalyticsTest : public test::PlatformFixture {
protected:
    /// The parameters of the only event sent since the last call, or null when there was none or several.
    Json Sent() {
        const std::vector<desktop::AnalyticsEvent> events = Events();
        ClearEvents();
        return events.size() == 1 ? events[0].Params() : Json();
    }
};

TEST_F(TournamentsAnalyticsTest, EachSenderWritesItsParametersInOrderWithTheirTypes) {
    using A = TournamentsAnalytics;
    struct Case {
        const char* name;
        std::function<void()> send;
        Json expected;
    };
    const std::vector<Case> cases = {
        {"calibration",
         [] { A::TournamentCalibrationFinish("Cup", 3, 2, -5); },
         {{"id", "Cup"}, {"module_ver", "2.13.0"}, {"loc", 3}, {"skill_group", 2}, {"time_zone", -5}}},
        {"calibration screen",
         [] { A::TournamentScreen("Cup", PopupType::tr_calibration, "banner", false, 3); },
         {{"id", "Cup"},
          {"module_ver", "2.13.0"},
          {"screen", "tr_calibration"},
          {"placement", "banner"},
          {"mode", "active"},
          {"number", "3"}}},
        {"screen",
         [] { A::TournamentScreen("Cup", PopupType::tr_screen, "win", true, 3); },
         {{"id", "Cup"},
          {"module_ver", "2.13.0"},
          {"screen", "tr_screen"},
          {"placement", "win"},
          {"mode", "maintenance"}}},
        {"onboarding step",
         [] { A::TournamentScreenWithStep("Cup", PopupType::tr_onboarding, "banner", 2, false); },
         {{"id", "Cup"},
          {"module_ver", "2.13.0"},
          {"screen", "tr_onboarding2"},
          {"placement", "banner"},
          {"mode", "active"}}},
        {"action step",
         [] { A::TournamentScreenActionWithStep("Cup", PopupType::tr_event_reward, CloseAction::continue_, 1, false); },
         {{"id", "Cup"},
          {"module_ver", "2.13.0"},
          {"action", "continue"},
          {"screen", "tr_event_reward1"},
          {"mode", "active"}}},
        {"no connection",
         [] { A::TournamentScreenAction("Cup", PopupType::tr_no_connection, CloseAction::ok, false); },
         {{"id", "Cup"},
          {"module_ver", "2.13.0"},
          {"action", "ok"},
          {"screen", "tr_no_connection"},
          {"mode", "active"}}},
        {"widget",
         [] { A::WidgetShow("Cup", 4, -1, TournamentStateAnalytics::calibraion, TournamentWidgetType::locked, 1); },
         {{"id", "Cup"},
          {"module_ver", "2.13.0"},
          {"type", "locked"},
          {"place_best", ""},
          {"place_sum", "4"},
          {"state", "calibraion"},
          {"position", "1"}}},
        {"widget tap",
         [] {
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
         [] { A::TournamentLockedPopupAction("Cup", "main", CloseAction::ok, true); },
         {{"id", "Cup"},
          {"module_ver", "2.13.0"},
          {"type", "g_locked_popup"},
          {"placement", "main"},
          {"action", "ok"},
          {"mode", "maintenance"}}},
        {"deep link", [] { A::Deeplink("tournaments", true); }, {{"url", "tournaments"}, {"result", 1}}},
        {"failure",
         [] { A::GameHandledException("src", ExceptionReason::no_file, "", ""); },
         {{"source", "src"}, {"reason", "no_file"}, {"module", "Tournaments"}, {"version", "2.13.0"}}},
    };
    for (const Case& c : cases) {
        c.send();
        EXPECT_EQ(Sent().dump(), c.expected.dump()) << c.name;
    }

    // The banner has events of its own, and a step belongs to the onboarding alone.
    A::TournamentScreen("Cup", PopupType::tr_banner, "main", false, 0);
    A::TournamentScreenWithStep("Cup", PopupType::tr_screen, "main", 1, false);
    EXPECT_TRUE(Events().empty());

    // A locked widget is the promo one held back, and opens its screen from the same place.
    EXPECT_EQ(A::ConvertWidgetTypeToPlacement(TournamentWidgetType::locked), TournamentsWidgetPlacement::tr_promo);
    EXPECT_EQ(A::ConvertWidgetTypeToPlacement(TournamentWidgetType::promo), TournamentsWidgetPlacement::tr_promo);
    EXPECT_EQ(A::ConvertWidgetTypeToPlacement(TournamentWidgetType::progress), TournamentsWidgetPlacement::tr_progress);
}

}  // namespace
}  // namespace veltrix::tournaments
