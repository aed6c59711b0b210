#include "ui/widgets/collect/strategies/QuilWalletsCollectScreenRewardedStrategyMultiplyAll.h"

#include "core/screen/ScreenUtils.h"
#include "ui/widgets/framework/TweenEnd.h"

namespace veltrix::widgets {

using DoubleAll = QuilWalletsCollectScreenRewardedStrategyDoubleAll;
using MultiplyAll = QuilWalletsCollectScreenRewardedStrategyMultiplyAll;

void MultiplyAll::Initialize(const BadgesList& badges, const WalletRows& rows) {
    const QuilWalletsCollectScreenContentLayout& layout = _view->contentLayoutElements;
    layout.spaceBeforeItemsParent->SetFlexibleHeight(core::ScreenUtils::IsTablet() ? 2 : 3);
    layout.multiplierSelector->GetNode()->SetActive(true);
    Selector().Initialize(*_data.data->rewardedData.multipliersSettings);
    FollowSelector();
    DoubleAll::Initialize(badges, rows);
    OnMultiplierChanged(Selector().Multiplier());
}

void MultiplyAll::FollowSelector() {
    if (std::exchange(_isFollowingSelector, true)) return;
    Selector().OnMultiplierChanged.Subscribe(this, &MultiplyAll::OnMultiplierChanged);
}

void MultiplyAll::OnSubscribe() {
    DoubleAll::OnSubscribe();
    if (!CheckIsInitialized() || _isFollowingSelector) return;
    FollowSelector();
    // The arrow may have moved on while the handler was released, and the factor must be the one it shows.
    OnMultiplierChanged(Selector().Multiplier());
}

void MultiplyAll::OnUnsubscribe() {
    DoubleAll::OnUnsubscribe();
    Selector().OnMultiplierChanged.Unsubscribe(this, &MultiplyAll::OnMultiplierChanged);
    _isFollowingSelector = false;
}

void MultiplyAll::OnMultiplierChanged(float multiplier) {
    _rewardedMultiplier = multiplier;
    SetAdsButtonText(multiplier, kBoostKey, false);
}

void MultiplyAll::StopAnimations() {
    Selector().StopAnimation();
    DoubleAll::StopAnimations();
}

void MultiplyAll::SetShowAlpha(float alpha) {
    DoubleAll::SetShowAlpha(alpha);
    Selector().SetAlpha(alpha);
}

Sequence MultiplyAll::CreateButtonsShow() {
    const Sequence fadeIn = Selector().ShowSequence();
    fadeIn.OnComplete({&Selector(), &QuilWalletsRewardedMultiplierSelector::StartAnimation});
    return Sequence::Create(_view).Append(DoubleAll::CreateButtonsShow()).Join(fadeIn);
}

void MultiplyAll::OnRewardedClick() {
    if (Selector().IsStoped()) return DoubleAll::OnRewardedClick();

    // The buttons rest while the chosen cell shows off. They must come back even if that is cut short.
    OnUnsubscribe();
    Selector().StopAnimation();
    const auto giveButtonsBack = [this] {
        if (!PlayHideAnimation()) OnSubscribe();
    };
    OnCompleteOrStop(RestartSequence().Append(Selector().SelectSequence()),
                     {this, [this] { DoubleAll::OnRewardedClick(); }}, {this, giveButtonsBack});
}

void MultiplyAll::OnRequestFinished() {
    // Also after a boost: one whose factor has no picture leaves these buttons in place.
    OnSubscribe();
    if (_isRewardedReceived) Selector().SetAlpha(0);
    DoubleAll::OnRequestFinished();
}

}  // namespace veltrix::widgets
