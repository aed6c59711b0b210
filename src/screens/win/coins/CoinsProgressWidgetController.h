#pragma once

#include "engine/tween/Tween.h"
#include "screens/win/widgets/ProgressWidget.h"

namespace veltrix::game_data {
class CoinsRewardProvider;
}

namespace veltrix::screens {

/// Shows how many levels of the coin reward's cycle are won, and opens its chest with the last of them.
class CoinsProgressWidgetController final : public ProgressWidget {
public:
    static ui::Element Template();

    void Initialize(widgets::WidgetDataPtr data) override;
    void Show() override;
    void LaunchAnimation(Action onComplete) override;
    /// Closes the chest and empties the bar, once the reward has been taken.
    void PlayResetAnimation(Action onComplete = {});
    /// True the first time only.
    bool TryClaimReward() { return !std::exchange(_isRewardClaimed, true); }

    /// Where the reward's coin comes from.
    Node* WalletTransform() const { return _walletIcon->GetNode(); }

private:
    ui::Element Compose();
    void SetLevelsText(int levels);
    Sequence IncreaseAnimation();
    Sequence RewardAnimation();
    void OpenWallet();

    Ref<game_data::CoinsRewardProvider> _rewardProvider;
    Ref<Graphic> _walletIcon;
    Ref<Graphic> _openedWalletIcon;
    Ref<Graphic> _rays;
    bool _isRewardClaimed = false;
};

}  // namespace veltrix::screens
