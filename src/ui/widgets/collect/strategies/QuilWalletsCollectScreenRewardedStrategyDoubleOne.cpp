#include "ui/widgets/collect/strategies/QuilWalletsCollectScreenRewardedStrategyDoubleOne.h"

namespace veltrix::widgets {

using DoubleOne = QuilWalletsCollectScreenRewardedStrategyDoubleOne;

DoubleOne::QuilWalletsCollectScreenRewardedStrategyDoubleOne(const CollectStrategyContext& context)
    : BoostStrategy(context) {
    SetButtonsContent(false);
}

void DoubleOne::AddBadgesShow(const Sequence& sequence) {
    const ModifierAnimations modifiers = GetModifierAnimationsData();
    sequence.Join(ShowBadgesSequence(modifiers.empty()));
    if (modifiers.empty()) return;

    // The offer waits until the amounts are final.
    TryAddModifierAnimations(sequence, modifiers);
    const float at = sequence.Duration();
    for (const auto& badge : Badges()) {
        if (badge->Data()->IsBoostable()) sequence.Insert(at, badge->GetShowAdsBadgeSequence());
    }
}

void DoubleOne::OnRewardedBadgeClick(QuilRewardBadgeBehaviour& badge) {
    QuilWalletData& wallet = *badge.Data();
    if (!CanRequest() || !wallet.rewardedEnable || wallet.isRewardedCollected) return;
    if (wallet.analyticsData) wallet.analyticsData->clickOnReward(wallet);

    const auto grant = [this, &badge] {
        Grant(badge);
        badge.SetButtonInteractable(false);
        badge.HideAdsBadgeImmediately();
    };
    RequestBoost({&badge, grant}, {this, [this, chosen = Ref(&badge)] { PlayRewarded(chosen); }},
                 {.wallets = {badge.Data()}});
}

void DoubleOne::PlayRewarded(QuilRewardBadgeBehaviour* badge) {
    if (!badge || !badge->Data()->isRewardedCollected) return OnRewardedPlayed();
    if (PlayHideAnimation()) {
        // A badge tapped as it rises: stopping the hide for this animation would close the screen at once and destroy
        // the view the new sequence is built on. The badge takes its doubled amount at once, and the chips with it.
        badge->MultiplyAmountSequence(_rewardedMultiplier, {}).Kill();
        _context.updateAdditionalAmountForChips();
        _isRewardedRequested = false;
        return;
    }
    StartRewardedSequence({this, &DoubleOne::OnRewardedPlayed})
        .Append(badge->MultiplyAmountSequence(_rewardedMultiplier, {}));
    _context.updateAdditionalAmountForChips();
}

void DoubleOne::OnRewardedPlayed() {
    _isRewardedRequested = false;
    const ui::IWindowController* top = _context.manager ? _context.manager->GetTop() : nullptr;
    // Back closes whatever is on top, which need not be this screen.
    if (!_isAdsEnable && top && top->GetView() == _view->GetNode()) _context.manager->Back();
}

}  // namespace veltrix::widgets
