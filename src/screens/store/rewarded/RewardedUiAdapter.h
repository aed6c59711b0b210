#pragma once

#include "screens/store/rewarded/IRewardedUiAdapter.h"

namespace veltrix::screens {

/// Shows the rewarded popup in whichever scene is current.
class RewardedUiAdapter final : public IRewardedUiAdapter {
public:
    void OpenPopup(RewardedPopupVcSettings settings) override;
    void PopupClose() override;
    // The player has to choose, so the back key does nothing.
    void PopupBack() override {}
    void PopupCrossClick() override {}
    Node* GetMaskTarget() override { return nullptr; }
};

}  // namespace veltrix::screens
