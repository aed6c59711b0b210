#pragma once

#include <optional>
#include <string>

#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::preparation {

class PreparationEvent;

/// Sent as their names.
enum class PreparationWidgetType { progress, promo, currency, dynamic_progress, locked };
enum class PreparationWidgetActionType { open, double_currency };

/// "lo_widget" and "lo_widget_action" of the event's widgets.
struct PreparationWidgetAnalytics {
    /// Empty without the event's segment balance.
    static platform::AnalyticsParams GetWidgetAdditions(PreparationEvent& event, PreparationWidgetType type,
                                                        int32_t position, int32_t value,
                                                        const std::optional<std::string>& boosters);
    /// A negative amount is left out.
    static void WidgetShow(PreparationEvent& event, PreparationWidgetType type, int32_t position, int32_t amount,
                           bool rewarded);
    static void WidgetAction(PreparationEvent& event, PreparationWidgetType type, PreparationWidgetActionType action,
                             int32_t position, int32_t value, bool rewardedClick);
};

}  // namespace veltrix::preparation
