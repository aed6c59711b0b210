/*
 * Builds the parameter lists of the events UI's analytics and sends them through one helper. Every
 * event carries the event's id, its type name and the module version; the rest depends on the
 * event. The same key can differ in meaning: "type" is the screen in the two screen events and the
 * banner's type in "lo_show_banner".
 */
#include "liveops/events_ui/core/EventsUiAnalytics.h"

#include "liveops/events/DictionaryExt.h"
#include "liveops/events_ui/core/SubControllerUi.h"

namespace veltrix::events_ui {

namespace {

// Takes the parameters by value, so the extras are merged into this call's own list and the
// caller's extras stay as they were. The caller argument is the public method's name, written out
// by hand at each call.
void Send(std::string_view name, platform::AnalyticsParams params, const platform::AnalyticsParams& extras,
          std::string_view caller) {
    platform::TolvaneAnalytics::SendEvent(name, events::DictionaryExt::AddRange(params, extras), caller);
}

}  // namespace

// Uses the same name table as the ScreenAction overloads, so text made here matches what they
// send.
std::string ToString(ScreenActionType action) {
    return events::EventsCoreAnalytics::Name(action);
}

void EventsUiAnalytics::Screen(const events::AnalyticsEventMeta& meta, std::string_view screen,
                               std::string_view placement, uint32_t segment, const platform::AnalyticsParams& extras) {
    Send("lo_screen",
         {{"uid", meta.eventId},
          {"lo_type", meta.eventTypeName},
          {"type", std::string(screen)},
          {"placement", std::string(placement)},
          {"segment_id", segment},
          {"module_ver", meta.moduleVersion}},
         extras, "Screen");
}

// Only the screen's name depends on the alert; the text overload does the sending.
void EventsUiAnalytics::Screen(const events::AnalyticsEventMeta& meta, EventsAlertPopupType alert,
                               std::string_view placement, uint32_t segment, const platform::AnalyticsParams& extras) {
    Screen(meta, QuilPopupUtils::AnalyticsScreen(alert), placement, segment, extras);
}

void EventsUiAnalytics::ScreenAction(const events::AnalyticsEventMeta& meta, std::string_view screen,
                                     std::string_view action, uint32_t segment,
                                     const platform::AnalyticsParams& extras) {
    // Sends no placement, unlike "lo_screen": the action stands in its place.
    Send("lo_screen_action",
         {{"uid", meta.eventId},
          {"lo_type", meta.eventTypeName},
          {"type", std::string(screen)},
          {"action", std::string(action)},
          {"segment_id", segment},
          {"module_ver", meta.moduleVersion}},
         extras, "ScreenAction");
}

// Has neither a segment nor extras, so the merge gets an empty list.
void EventsUiAnalytics::ShowLoading(const events::AnalyticsEventMeta& meta) {
    Send("lo_show_loading",
         {{"uid", meta.eventId}, {"lo_type", meta.eventTypeName}, {"module_ver", meta.moduleVersion}}, {},
         "ShowLoading");
}

void EventsUiAnalytics::ShowBanner(const events::AnalyticsEventMeta& meta, std::string_view state, uint32_t segment,
                                   std::string_view bannerType, const platform::AnalyticsParams& extras) {
    Send("lo_show_banner",
         {{"uid", meta.eventId},
          {"lo_type", meta.eventTypeName},
          {"segment_id", segment},
          {"state", std::string(state)},
          {"type", std::string(bannerType.empty() ? "standard" : bannerType)},
          {"module_ver", meta.moduleVersion}},
         extras, "ShowBanner");
}

}  // namespace veltrix::events_ui
