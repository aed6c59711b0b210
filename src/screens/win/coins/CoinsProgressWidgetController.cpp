#include "screens/win/coins/CoinsProgressWidgetController.h"

#include "core/container/ProjectContext.h"
#include "engine/tween/Tweens.h"
#include "game_data/rewards/CoinsRewardProvider.h"
#include "game_services/AnimationConstants.h"
#include "screens/win/effects/RayFan.h"
#include "ui/kit/Kit.h"

namespace veltrix::screens {

using namespace game_services::curves;

namespace {

constexpr float kIncreaseDuration = 0.2f;
constexpr float kSwapDuration = 0.3f;
constexpr float kPopScale = 0.5f;

}  // namespace

ui::Element CoinsProgressWidgetController::Template() {
    return ui::View<CoinsProgressWidgetController>(&CoinsProgressWidgetController::Compose);
}

ui::Element CoinsProgressWidgetController::Compose() {
    ui::Element rays = ui::Element("Rays").With<RayFan>(10, 1.0f).Tint(Color::Hex(0xFFF1B8, 0)).Inset(-44);
    const ui::Element prize = ui::Box(rays.Hidden().Into(_rays), ui::Picture(kit::art::kChest).Into(_walletIcon),
                                      ui::Picture(kit::art::kChestOpen).Hidden().Into(_openedWalletIcon));
    return ComposeCard(ui::Panel({.color = Color::White().WithAlpha(0.18f), .radius = kCornerRadius}),
                       "win_screen_coin_reward", prize);
}

void CoinsProgressWidgetController::Initialize(widgets::WidgetDataPtr) {
    _rewardProvider = core::ProjectContext::Require<game_data::CoinsRewardProvider>();
}

void CoinsProgressWidgetController::Show() {
    if (!_hasLaunchedAnimation) {
        _slider->SetValue(_rewardProvider->WidgetProgressFrom());
        SetLevelsText(_rewardProvider->LevelFrom());
    }
    // The list's layout sizes the card to its row and its content, so there is no layout to update here.
    InvokeOnShow();
}

void CoinsProgressWidgetController::SetLevelsText(int levels) {
    ProgressWidget::SetLevelsText(levels, _rewardProvider->LevelsCountForReward());
}

void CoinsProgressWidgetController::LaunchAnimation(Action onComplete) {
    _hasLaunchedAnimation = true;
    const Sequence sequence = Sequence::Create(this).Append(IncreaseAnimation());
    if (_rewardProvider->RewardEnabled()) sequence.Append(RewardAnimation());
    sequence.OnComplete(std::move(onComplete));
}

Sequence CoinsProgressWidgetController::IncreaseAnimation() {
    const auto setValue = [this](float value) { _slider->SetValue(value); };
    return Sequence::Create(this)
        .Append(tween::Float(this, _slider->Value(), _rewardProvider->WidgetProgressTo(), kIncreaseDuration, setValue)
                    .SetEase(DefaultCurve()))
        .AppendCallback({this, [this] { SetLevelsText(_rewardProvider->LevelFrom() + 1); }});
}

Sequence CoinsProgressWidgetController::RewardAnimation() {
    Node* const rays = _rays->GetNode();
    return Sequence::Create(this)
        .AppendCallback({this, &CoinsProgressWidgetController::OpenWallet})
        .Append(tween::Scale(_openedWalletIcon->GetNode(), 1, kSwapDuration).SetEase(DefaultCurve()))
        .Join(tween::Fade(_rays, 1, 0.29f).SetEase(DefaultCurve()))
        .Join(tween::Scale(rays, 1.2f, 0.16f).SetEase(EaseOut()))
        .Join(tween::Rotate(rays, -60, 0.48f).SetEase(DefaultCurve()))
        .Append(tween::Fade(_rays, 0, 0.2f));
}

void CoinsProgressWidgetController::OpenWallet() {
    _walletIcon->GetNode()->SetActive(false);
    _openedWalletIcon->GetNode()->SetLocalScale(kPopScale);
    _openedWalletIcon->GetNode()->SetActive(true);
    _rays->GetNode()->SetLocalScale(0);
    _rays->GetNode()->SetLocalRotation(-18);
    _rays->GetNode()->SetActive(true);
}

void CoinsProgressWidgetController::PlayResetAnimation(Action onComplete) {
    WalletTransform()->SetLocalScale(kPopScale);
    WalletTransform()->SetActive(true);
    _walletIcon->SetAlpha(0);
    Sequence::Create(this)
        .AppendCallback({this, [this] { SetLevelsText(0); }})
        .Append(tween::Fade(_slider->FillNode()->GetComponent<Graphic>(), 0, 0.05f).SetEase(Ease::Linear))
        .Join(tween::Fade(_openedWalletIcon, 0, kSwapDuration).SetEase(DefaultCurve()))
        .Join(tween::Scale(_openedWalletIcon->GetNode(), 0.9f, kSwapDuration).SetEase(DefaultCurve()))
        .Join(tween::Scale(WalletTransform(), 1, kSwapDuration).SetEase(DefaultCurve()))
        .Join(tween::Fade(_walletIcon, 1, kSwapDuration).SetEase(DefaultCurve()))
        .OnComplete(std::move(onComplete));
}

}  // namespace veltrix::screens
