#pragma once

namespace veltrix::widgets {

/// The analytics of the wallet collect screen. Enumerators are sent by name.
class QuilWidgetAnalytics {
public:
    enum class ActionType { boost, claim };
    /// `none` is sent as "default".
    enum class BoosterType { none, x2_all, x2_random, xN_all, x2_certain };

    static void WidgetAction(ActionType action, BoosterType booster, float rewardedMultiplier);
};

}  // namespace veltrix::widgets
