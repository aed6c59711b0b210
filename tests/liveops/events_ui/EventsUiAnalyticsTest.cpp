/*
 * Checks the exact strings that the events UI analytics sends for banners, screens, alert types
 * and button actions. Each case pairs a call with one parameter name and the value expected under
 * it, and the shared helper runs the list and expects one event from each call.
 */
#include <string>

#include <gtest/gtest.h>

#include "liveops/events_ui/core/EventsUiAnalytics.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::events_ui {
namespace {

class EventsUiAnalyticsTest : public test::PlatformFixture {};

TEST_F(EventsUiAnalyticsTest, ScreensPlacementsAndActionsGoByTheirNamesAsWritten) {
    using Core = events::EventsCoreAnalytics;
    const events::AnalyticsEventMeta meta(5, "postcard", "1.9.0");
    const OneEventCase cases[] = {
        {[&] { EventsUiAnalytics::ShowBanner(meta, Core::EventShowState::loading, 1, ""); }, "state", "loading"},
        {[&] {
             // Screen types and placements can be given as enumerators, which are reported under
             // their own spelling; the next case passes the placement as plain text instead.
             EventsUiAnalytics::Screen(meta, Core::EventScreenType::g_locked_popup,
                                       Core::OpenPlacement::g_event_reminder, 1);
         },
         "placement", "g_event_reminder"},
        {[&] { EventsUiAnalytics::Screen(meta, Core::EventScreenType::g_locked_popup, "g_startscreen", 1); }, "type",
         "g_locked_popup"},
        {[&] {
             // The word continue is reserved in C++, so the enumerator ends in an underscore. That
             // underscore must not reach the report, where the action is "continue".
             EventsUiAnalytics::ScreenAction(meta, Core::EventScreenType::ge_screen, ScreenActionType::continue_, 1);
         },
         "action", "continue"},
        {[&] { EventsUiAnalytics::ScreenAction(meta, "g_event_win", ScreenActionType::contact_us, 1); }, "action",
         "contact_us"},
        {[&] { EventsUiAnalytics::Screen(meta, EventsAlertPopupType::NoDiskSpace, "banner", 1); }, "type",
         "g_event_full_storage"},
        // The alerts know three types; any other is reported as something wrong, not as no screen at all.
        {[&] { EventsUiAnalytics::Screen(meta, static_cast<EventsAlertPopupType>(7), "banner", 1); }, "type",
         "g_event_smth_wrong"},
    };
    // A call that sent nothing, or sent two events, would fail here even if the parameter were
    // right.
    ExpectEachSendsOneEvent(cases);
}

}  // namespace
}  // namespace veltrix::events_ui
