/*
 * Offers one video for all badges that can take the boost, and separates the grant from its
 * animation. The click promises the wallets, earning the video grants them and keeps their badges
 * in `_boostedBadges`, and the end of the request plays the factor and the count-ups. If there is
 * nothing to play, Collect is simply released.
 */
#include "ui/widgets/collect/strategies/QuilWalletsCollectScreenRewardedStrategyDoubleAll.h"

#include "ui/widgets/collect/multiplier/QuilWalletsRewardedMultiplierAnimation.h"

namespace veltrix::widgets {

using DoubleAll = QuilWalletsCollectScreenRewardedStrategyDoubleAll;

DoubleAll::QuilWalletsCollectScreenRewardedStrategyDoubleAll(const CollectStrategyContext& context)
    : BoostStrategy(context) {
    SetButtonsContent(true);
}

void DoubleAll::Initialize(const BadgesList& badges, const WalletRows& rows) {
    SetAdsButtonText(_rewardedMultiplier, kBoostKey, true);
    BoostStrategy::Initialize(badges, rows);
}

void DoubleAll::StopAnimations() {
    // The buttons' entrance runs outside `_sequence`, so the base would not stop it.
    std::exchange(_showButtonSequence, {}).Kill();
    BoostStrategy::StopAnimations();
}

void DoubleAll::AddButtonsShow(const Sequence& sequence) {
    // The entrance is created when the show reaches this point, not while the show is being built.
    const auto show = [this] {
        _showButtonSequence.Kill();
        _showButtonSequence = CreateButtonsShow();
    };
    sequence.AppendCallback({this, show});
}

BadgesList DoubleAll::RewardedBadges() const {
    BadgesList badges = Badges();
    std::erase_if(badges, [](const auto& badge) { return !badge->Data()->rewardedEnable; });
    return badges;
}

void DoubleAll::OnRewardedClick() {
    if (!CanRequest()) return;
    Promise promise{.drawsOne = IsLot()};
    // The wallets are noted at the click, for a video that outlasts the screen; with the screen
    // still there, GrantBoost works from the badges instead.
    for (const auto& badge : RewardedBadges()) promise.wallets.push_back(badge->Data());
    RequestBoost({this, [this] { _boostedBadges = GrantBoost(); }}, {this, [this] { OnRequestFinished(); }},
                 std::move(promise));
}

BadgesList DoubleAll::GrantBoost() {
    const BadgesList badges = RewardedBadges();
    for (const auto& badge : badges) Grant(*badge);
    return badges;
}

void DoubleAll::OnRequestFinished() {
    BadgesList badges = std::exchange(_boostedBadges, {});
    // A wallet may have been withdrawn since the grant. If it won a draw, no other may count up in its place.
    std::erase_if(badges, [](const auto& badge) { return !badge; });
    // The last badge decides for the whole list.
    if (!badges.empty() && !badges.back()->Data()->isRewardedCollected) badges.clear();
    PlayRewarded(badges);
}

void DoubleAll::PlayRewarded(const BadgesList& badges) {
    const auto& settings = _data.data->rewardedData.multipliersSettings;
    const MultiplierSettings* look = settings ? settings->Find(_rewardedMultiplier) : nullptr;
    // Without a look for this factor the boost stays granted, but nothing is animated.
    if (badges.empty() || !look) {
        _isRewardedRequested = false;
        return;
    }

    SetButtonsContent(false);
    // The switch leaves the new content without handlers, so it is subscribed here.
    BoostStrategy::OnSubscribe();
    _buttonsContent->SetAlpha(0);
    // Also runs when a tap cuts the animation short, so the buttons must be made fully visible
    // here.
    const auto finish = [this] {
        _isRewardedRequested = false;
        _buttonsContent->SetAlpha(1);
    };
    AddRewardedSteps(StartRewardedSequence({this, finish}), badges, *look);
    // Comes after the steps are built, because a badge takes its multiplied amount as its count-up
    // is created.
    _context.updateAdditionalAmountForChips();
}

void DoubleAll::AddRewardedSteps(const Sequence& sequence, const BadgesList& badges, const MultiplierSettings& look) {
    sequence.Append(_view->rewardedMultiplierAnimation->ShowSequence(&look))
        .Insert(kCountDelay, _buttonsContent->ShowSequence())
        .Insert(kCountDelay, _view->rewardedMultiplierAnimation->HideSequence());
    for (const auto& badge : badges) AddCountUp(sequence, 0, *badge);
}

void DoubleAll::AddCountUp(const Sequence& sequence, float factorAt, QuilRewardBadgeBehaviour& badge) {
    const Action allowCollect(this, [this] { _isRewardedRequested = false; });
    // For a factor appearing at 3 seconds, the count-up starts at 4.2 and the shine at 5.15.
    sequence.Insert(factorAt + kCountDelay, badge.MultiplyAmountSequence(_rewardedMultiplier, allowCollect))
        .Insert(factorAt + kShineDelay, badge.GetShineSequence());
}

}  // namespace veltrix::widgets
