#pragma once

#include <string_view>

#include "liveops/events/EventsCoreAnalytics.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::events_ui {

/// The actions that "lo_screen_action" reports, sent by name.
enum class ScreenActionType : int32_t { play, continue_, ok, back, contact_us, tutorial, apply, later, close };

/// The name "lo_screen_action" sends: `continue` is a keyword here.
std::string_view ToString(ScreenActionType action);

/// The screen events of the events' common UI; the extras come after the event's own parameters.
struct EventsUiAnalytics {
    /// "lo_screen".
    static void Screen(const events::AnalyticsEventMeta& meta, std::string_view screen, std::string_view placement,
                       uint32_t segment, const platform::AnalyticsParams& extras = {});
    /// "lo_screen_action".
    static void ScreenAction(const events::AnalyticsEventMeta& meta, std::string_view screen, std::string_view action,
                             uint32_t segment, const platform::AnalyticsParams& extras = {});
    /// "lo_show_loading".
    static void ShowLoading(const events::AnalyticsEventMeta& meta);
    /// "lo_show_banner"; an empty banner type is the "standard" one.
    static void ShowBanner(const events::AnalyticsEventMeta& meta, std::string_view state, uint32_t segment,
                           std::string_view bannerType, const platform::AnalyticsParams& extras = {});
};

}  // namespace veltrix::events_ui
