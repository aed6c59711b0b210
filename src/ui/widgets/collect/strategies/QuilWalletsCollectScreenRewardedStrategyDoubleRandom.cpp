/*
 * Turns the double-all boost into a lottery with one winner. `GrantBoost` draws an order of badges
 * from the rewarded ones, grants the boost to the last and returns the order; `AddRewardedSteps`
 * bounces all entries but the last and shakes the last. The winner's place at the end is thus the
 * agreement between the two.
 */
#include "ui/widgets/collect/strategies/QuilWalletsCollectScreenRewardedStrategyDoubleRandom.h"

#include "engine/base/Random.h"
#include "ui/widgets/collect/multiplier/QuilWalletsRewardedMultiplierAnimation.h"

namespace veltrix::widgets {

using DoubleAll = QuilWalletsCollectScreenRewardedStrategyDoubleAll;
using DoubleRandom = QuilWalletsCollectScreenRewardedStrategyDoubleRandom;

void DoubleRandom::Initialize(const BadgesList& badges, const WalletRows& rows) {
    DoubleAll::Initialize(badges, rows);
    SetAdsButtonText(_rewardedMultiplier, "um_random_boost", true);
}

void DoubleRandom::SetButtonLayout() {
    // With a single badge there is nothing to draw, so the plain boost text replaces the random
    // one set in `Initialize`.
    if (Badges().size() == 1) SetAdsButtonText(_rewardedMultiplier, kBoostKey, true);
    DoubleAll::SetButtonLayout();
}

BadgesList DoubleRandom::DrawBounces(const BadgesList& candidates) {
    // Every badge has its turn before any has a second.
    BadgesList order;
    BadgesList pool;
    // With three candidates the pool is refilled before draws 1, 4, 7 and 10, so one badge comes
    // up four times and the others three. Without candidates the order stays empty.
    while (!candidates.empty() && order.size() < kBadgeBouncesCount) {
        if (pool.empty()) pool = candidates;
        const auto drawn = pool.begin() + Random::Shared().Range(0, static_cast<int>(pool.size()));
        order.push_back(*drawn);
        pool.erase(drawn);
    }
    return order;
}

BadgesList DoubleRandom::GrantBoost() {
    _rewardBadgeBouncesOrder = DrawBounces(RewardedBadges());
    // Every boostable wallet may have been withdrawn during the video; there is then no winner to grant.
    if (!_rewardBadgeBouncesOrder.empty()) Grant(*_rewardBadgeBouncesOrder.back());
    return _rewardBadgeBouncesOrder;
}

void DoubleRandom::AddRewardedSteps(const Sequence& sequence, const BadgesList& badges,
                                    const MultiplierSettings& look) {
    // The drawn order would name a lone badge ten times, so the base gets `Badges()`, which holds
    // it once.
    if (Badges().size() == 1) return DoubleAll::AddRewardedSteps(sequence, Badges(), look);

    constexpr float kBounceInterval = 0.2f;
    QuilRewardBadgeBehaviour& winner = *badges.back();
    // Ten entries bounce from 0.2 s to 1.8 s and the winner shakes at 2 s.
    float at = kBounceInterval;
    for (const auto& badge : std::span(badges).first(badges.size() - 1)) {
        sequence.Insert(at, badge->BounceItemSequence());
        at += kBounceInterval;
    }
    sequence.Insert(at, winner.ShakeItemSequence());

    // Read once, before the inserts below lengthen the sequence, so that they share one starting
    // point.
    const float factorAt = sequence.Duration();
    QuilWalletsRewardedMultiplierAnimation& factor = *_view->rewardedMultiplierAnimation;
    sequence.Insert(factorAt, factor.ShowSequence(&look))
        .Insert(factorAt, _buttonsContent->ShowSequence())
        .Insert(factorAt + kCountDelay, factor.MoveAndHideSequence(*winner.GetNode()));
    AddCountUp(sequence, factorAt, winner);
}

}  // namespace veltrix::widgets
