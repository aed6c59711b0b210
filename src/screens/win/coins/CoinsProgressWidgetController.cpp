/*
 * Builds the coin reward's card and plays its animations with the numbers of the reward provider.
 * `Awake` creates the animations and `Initialize` fetches the provider, and both must have run
 * before the launch. `Show` puts the bar and text at their state before the win, from which the
 * launch moves them on.
 */
#include "screens/win/coins/CoinsProgressWidgetController.h"

#include "core/container/ProjectContext.h"
#include "game_data/rewards/CoinsRewardProvider.h"
#include "screens/win/effects/RayFan.h"
#include "ui/kit/Kit.h"

namespace veltrix::screens {

ui::Element CoinsProgressWidgetController::Template() {
    return ui::View<CoinsProgressWidgetController>(&CoinsProgressWidgetController::Compose);
}

ui::Element CoinsProgressWidgetController::Compose() {
    ui::Element rays = ui::Element("Rays").With<RayFan>(10, 1.0f).Tint(Color::Hex(0xFFF1B8, 0)).Inset(-44);
    // Both chests share one box with the rays. Only the closed one is visible at first; the reward
    // animation swaps them by switching their nodes on and off.
    const ui::Element prize = ui::Box(rays.Hidden().Into(_rays), ui::Picture(kit::art::kChest).Into(_walletIcon),
                                      ui::Picture(kit::art::kChestOpen).Hidden().Into(_openedWalletIcon));
    return ComposeCard(ui::Panel({.color = Color::White().WithAlpha(0.18f), .radius = kCornerRadius}),
                       "win_screen_coin_reward", prize);
}

void CoinsProgressWidgetController::Initialize(widgets::WidgetDataPtr) {
    _rewardProvider = core::ProjectContext::Require<game_data::CoinsRewardProvider>();
}

void CoinsProgressWidgetController::Show() {
    // Once the advance has been launched, showing the card again must not throw the bar and text
    // back to their old state.
    if (!_hasLaunchedAnimation) {
        _slider->SetValue(_rewardProvider->WidgetProgressFrom());
        SetLevelsText(_rewardProvider->LevelFrom());
    }
    // The list, 343 wide, sizes the card to its row and the card's own height, so there is no layout to update here.
    InvokeOnShow();
}

void CoinsProgressWidgetController::SetLevelsText(int levels) {
    ProgressWidget::SetLevelsText(levels, _rewardProvider->LevelsCountForReward());
}

void CoinsProgressWidgetController::LaunchAnimation(Action onComplete) {
    _hasLaunchedAnimation = true;
    const float to = _rewardProvider->WidgetProgressTo();
    // A win is worth one level, so a start at 3 ends at 4, whatever the bar's own target is.
    const int levelsTo = _rewardProvider->LevelFrom() + 1;
    if (!_rewardProvider->RewardEnabled()) {
        _increaseAnimation->Play(to, levelsTo, std::move(onComplete));
        return;
    }
    // The parts get no callback of their own; `onComplete` waits for the whole chain. With the
    // reward enabled and a start at 4 of 5, the bar fills, the text turns to 5, the chest opens,
    // and only then is the caller told.
    const Sequence sequence =
        Sequence::Create(this).Append(_increaseAnimation->Play(to, levelsTo)).Append(_rewardAnimation->Play());
    sequence.OnComplete(std::move(onComplete));
}

void CoinsProgressWidgetController::PlayResetAnimation(Action onComplete) {
    _resetAnimation->Play(std::move(onComplete));
}

Graphic* CoinsProgressWidgetController::ProgressBarImage() const {
    // The fill alone, so that the reset can fade it without touching the slider's value.
    return _slider->FillNode()->GetComponent<Graphic>();
}

// The animations sit on the widget's own node, so their sequences end with the widget.
void CoinsProgressWidgetController::Awake() {
    _increaseAnimation = GetNode()->AddComponent<CoinsWidgetIncreaseAnimation>(this);
    _rewardAnimation = GetNode()->AddComponent<CoinsWidgetRewardAnimation>(this);
    _resetAnimation = GetNode()->AddComponent<CoinsWidgetResetAnimation>(this);
}

}  // namespace veltrix::screens
