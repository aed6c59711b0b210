/*
 * Declares the senders of the common UI's analytics as sets of overloads. The enum forms turn
 * their values into names with Core::Name and forward to the form that takes text, which alone
 * builds the parameters. A change to what is sent therefore belongs in the text form, and the enum
 * forms follow it. The struct has no state, so calls need no order among themselves.
 */
#pragma once

#include <string_view>

#include "liveops/events/EventsCoreAnalytics.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::events_ui {

using ScreenActionType = events::EventsCoreAnalytics::ScreenActionType;
// Declared without its enumerators, which is enough to pass it by value because the underlying
// type is fixed. The full definition must name int32_t too, or the two declarations conflict.
enum class EventsAlertPopupType : int32_t;

/// The name "lo_screen_action" sends: `continue` is a keyword here.
std::string ToString(ScreenActionType action);

/// The screen events of the events' common UI; the extras come after the event's own parameters.
struct EventsUiAnalytics {
    using Core = events::EventsCoreAnalytics;

    /// "lo_screen".
    static void Screen(const events::AnalyticsEventMeta& meta, std::string_view screen, std::string_view placement,
                       uint32_t segment, const platform::AnalyticsParams& extras = {});
    // Both names come from the enums; the names are views into text that need only last for this
    // call, as the text form copies them into strings.
    static void Screen(const events::AnalyticsEventMeta& meta, Core::EventScreenType screen,
                       Core::OpenPlacement placement, uint32_t segment, const platform::AnalyticsParams& extras = {}) {
        Screen(meta, Core::Name(screen), Core::Name(placement), segment, extras);
    }
    // For a known screen opened from a placement that has no OpenPlacement value; the placement
    // goes out as given.
    static void Screen(const events::AnalyticsEventMeta& meta, Core::EventScreenType screen, std::string_view placement,
                       uint32_t segment, const platform::AnalyticsParams& extras = {}) {
        Screen(meta, Core::Name(screen), placement, segment, extras);
    }
    /// An alert's screen; a type that is neither no connection nor full storage is something wrong.
    static void Screen(const events::AnalyticsEventMeta& meta, EventsAlertPopupType alert, std::string_view placement,
                       uint32_t segment, const platform::AnalyticsParams& extras = {});
    /// "lo_screen_action".
    static void ScreenAction(const events::AnalyticsEventMeta& meta, std::string_view screen, std::string_view action,
                             uint32_t segment, const platform::AnalyticsParams& extras = {});
    // For a screen that has no EventScreenType value, while the action still comes from the enum.
    static void ScreenAction(const events::AnalyticsEventMeta& meta, std::string_view screen, ScreenActionType action,
                             uint32_t segment, const platform::AnalyticsParams& extras = {}) {
        ScreenAction(meta, screen, Core::Name(action), segment, extras);
    }
    // Goes straight to the text form, since both arguments are names by then.
    static void ScreenAction(const events::AnalyticsEventMeta& meta, Core::EventScreenType screen,
                             ScreenActionType action, uint32_t segment, const platform::AnalyticsParams& extras = {}) {
        ScreenAction(meta, Core::Name(screen), Core::Name(action), segment, extras);
    }
    /// "lo_show_loading".
    static void ShowLoading(const events::AnalyticsEventMeta& meta);
    /// "lo_show_banner"; an empty banner type is the "standard" one.
    static void ShowBanner(const events::AnalyticsEventMeta& meta, std::string_view state, uint32_t segment,
                           std::string_view bannerType, const platform::AnalyticsParams& extras = {});
    // Only the state is turned into a name; the banner type passes through unchanged, empty or
    // not.
    static void ShowBanner(const events::AnalyticsEventMeta& meta, Core::EventShowState state, uint32_t segment,
                           std::string_view bannerType, const platform::AnalyticsParams& extras = {}) {
        ShowBanner(meta, Core::Name(state), segment, bannerType, extras);
    }
};

}  // namespace veltrix::events_ui
