#pragma once

#include "ui/widgets/wallet/QuilRewardBadgeBehaviour.h"

namespace veltrix::widgets {

/// What the wallet widget opens the collect screen with.
struct QuilWalletsCollectScreenData {
    std::shared_ptr<QuilWalletsWidgetData> data;
    /// The badges gather above it.
    Ref<Node> widgetRect;
    /// Indexed like the badges. The controller drops withdrawn chips from it.
    ChipsList chipsList;
    Action clickSound;
    Action updateRowsLayout;
    Action onAnimationComplete;
    ButtonsFade hideWinScreenButtons;
    ButtonsFade showWinScreenButtons;

    /// Null when that badge has none.
    QuilWalletChipsBehaviour* ChipOf(const QuilRewardBadgeBehaviour& badge) const {
        return badge.index >= 0 && badge.index < std::ssize(chipsList) ? chipsList[badge.index].Get() : nullptr;
    }
};

struct QuilWalletsCollectScreenModifierAnimationBadgeData {
    Ref<QuilRewardBadgeBehaviour> badge;
    QuilWalletModifierData modifier;
};

/// One modifier's animation, and the badges whose amounts it raises.
struct QuilWalletsCollectScreenModifierAnimationData {
    QuilWalletsWidgetModifierAnimationDataPair animationData;
    std::vector<QuilWalletsCollectScreenModifierAnimationBadgeData> badgesData;
};

}  // namespace veltrix::widgets
