/*
 * Reports an action on the wallet collect screen as one event with the action, the booster and the
 * multiplier.
 */
#include "ui/widgets/framework/QuilWidgetAnalytics.h"

#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::widgets {

void QuilWidgetAnalytics::WidgetAction(ActionType action, BoosterType booster, float rewardedMultiplier) {
    // Renaming a booster changes the value reported, except for `none`, whose name is replaced
    // here.
    const std::string boosters = booster == BoosterType::none ? "default" : EnumName(booster);
    platform::TolvaneAnalytics::SendEvent(
        "wallet_widget_action",
        {{"action", action}, {"boosters", boosters}, {"currency_multiplier", rewardedMultiplier}});
}

}  // namespace veltrix::widgets
