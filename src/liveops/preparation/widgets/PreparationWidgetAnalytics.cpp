/*
 * Builds the parameter lists of the event's widget analytics and passes them on to the shared
 * event analytics. Showing and clicking both go through one builder, so the two reports describe
 * the widget's type, state, position and stage in the same way. They differ in the value, the
 * marker put under "boosters" and, for a click, the action's name.
 */
#include "liveops/preparation/widgets/PreparationWidgetAnalytics.h"

#include "liveops/events/types/EventTypeAnalytics.h"
#include "liveops/preparation/PreparationEvent.h"

namespace veltrix::preparation {
namespace {

std::string_view Name(PreparationWidgetType type) {
    switch (type) {
        case PreparationWidgetType::progress: return "progress";
        case PreparationWidgetType::promo: return "promo";
        case PreparationWidgetType::currency: return "currency";
        case PreparationWidgetType::dynamic_progress: return "dynamic_progress";
        case PreparationWidgetType::locked: return "locked";
    }
    return "";
}

// A win is tested before the time, so an event that was won and has since run out still reports
// "completed", not "time_out". A state outside the listed ones reports an empty string.
std::string StateOf(PreparationEvent& event) {
    using enum PreparationEventState;
    if (event.EventData().IsWin()) return "completed";
    switch (event.EventData().State()) {
        case Active: return "active";
        case Finished:
        case FullyFinished:
        case DisappearedFromConfig: return "time_out";
        default: return "";
    }
}

}  // namespace

platform::AnalyticsParams PreparationWidgetAnalytics::GetWidgetAdditions(PreparationEvent& event,
                                                                         PreparationWidgetType type, int32_t position,
                                                                         int32_t value,
                                                                         const std::optional<std::string>& boosters) {
    // Callers send whatever comes back, so without the balance the report still goes out, with the
    // event's meta alone.
    if (!event.GetSegmentBalance()) return {};
    platform::AnalyticsParams params = event.GetAdditions();
    const bool won = event.EventData().IsWin();
    // A won event counts one past its progress: 40 points read 40 while it runs and 41 once it is
    // won.
    params.emplace_back("progress", event.EventProgress() + (won ? 1 : 0));
    params.emplace_back("type", std::string(Name(type)));
    params.emplace_back("state", StateOf(event));
    params.emplace_back("position", std::to_string(position));
    params.emplace_back("stage", event.Stage());
    // Zero is a real amount and is sent; the win screen's widgets pass -1 to leave the parameter
    // out.
    if (value >= 0) params.emplace_back("value", value);
    if (boosters) params.emplace_back("boosters", *boosters);
    // Read at the moment of the report, so a currency added just before is already counted.
    if (event.IsCurrencyMode()) params.emplace_back("currency_count", event.Currency().CurrentBalance());
    return params;
}

void PreparationWidgetAnalytics::WidgetShow(PreparationEvent& event, PreparationWidgetType type, int32_t position,
                                            int32_t amount, bool rewarded) {
    events::EventTypeAnalytics::WidgetShow(
        event.AnalyticsMeta(), GetWidgetAdditions(event, type, position, amount,
                                                  rewarded ? std::optional<std::string>("rewarded") : std::nullopt));
}

void PreparationWidgetAnalytics::WidgetAction(PreparationEvent& event, PreparationWidgetType type,
                                              PreparationWidgetActionType action, int32_t position, int32_t value,
                                              bool rewardedClick) {
    // Each action other than open is sent as "double_currency", so a new action needs its own
    // branch here.
    const std::string actionName = action == PreparationWidgetActionType::open ? "open" : "double_currency";
    events::EventTypeAnalytics::WidgetAction(
        event.AnalyticsMeta(), actionName,
        GetWidgetAdditions(event, type, position, value,
                           rewardedClick ? std::optional<std::string>("double_currency") : std::nullopt));
}

}  // namespace veltrix::preparation
