#pragma once

#include "engine/tween/Tween.h"
#include "screens/win/coins/CoinsWidgetAnimations.h"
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

    /// Fills the levels text with `levels` of the cycle's N.
    void SetLevelsText(int levels);

    // For its animations. The closed chest's node is its rectangle and its icon at once.
    /// Where the reward's coin comes from.
    Node* WalletTransform() const { return _walletIcon->GetNode(); }
    Node* WalletIcon() const { return _walletIcon->GetNode(); }
    Graphic* WalletIconImage() const { return _walletIcon; }
    Node* OpenedWalletIcon() const { return _openedWalletIcon->GetNode(); }
    Graphic* OpenedWalletIconImage() const { return _openedWalletIcon; }
    Graphic* Rays() const { return _rays; }
    Graphic* ProgressBarImage() const;
    Slider* ProgressSlider() const { return _slider; }

private:
    ui::Element Compose();
    void Awake() override;

    Ref<game_data::CoinsRewardProvider> _rewardProvider;
    Ref<CoinsWidgetIncreaseAnimation> _increaseAnimation;
    Ref<CoinsWidgetRewardAnimation> _rewardAnimation;
    Ref<CoinsWidgetResetAnimation> _resetAnimation;
    Ref<Graphic> _walletIcon;
    Ref<Graphic> _openedWalletIcon;
    Ref<Graphic> _rays;
    bool _isRewardClaimed = false;
};

}  // namespace veltrix::screens
