/*
 * Runs the collect popup from opening to close. Open stores the data and picks a strategy, OnShow
 * builds badges for the wallets with a reward, and the show and hide animations are then left to
 * the strategy, with their completions wrapped here. Skips, rotations and withdrawn widgets can
 * arrive in the middle of an animation, so they first stop the tweens and then check whether the
 * window is still open. The force-quit flag carries a skip across those steps, and the badge list
 * and rows are shared with the strategy.
 */
#include "ui/widgets/collect/QuilWalletsCollectScreenController.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "ui/widgets/framework/Constants.h"

namespace veltrix::widgets {

namespace {

using Self = QuilWalletsCollectScreenController;

}  // namespace

void QuilWalletsCollectScreenController::Open(QuilWalletsCollectScreenData data) {
    // The data must be in its member first, as the strategy receives a pointer to it and the view
    // is set up from it.
    _data = std::move(data);
    _strategy = CreateRewardedStrategy({.manager = _manager,
                                        .view = _view,
                                        .data = &_data,
                                        .updateAdditionalAmountForChips = {this, &Self::UpdateAdditionalAmountForChips},
                                        .showWinScreenButtons = {this, &Self::ShowWinScreenButtons},
                                        .hideWinScreenButtons = {this, &Self::HideWinScreenButtons},
                                        .forceQuit = {this, &Self::ForceQuit}});
    _view->Initialize(*_data.data, {this, &Self::PlayShow}, {this, &Self::PlayHide}, {this, &Self::RefreshLayout});
}

void QuilWalletsCollectScreenController::OnShow(bool playAnimation, Action onComplete) {
    // Builds the badges and rows that the strategy is given below. It already calls the strategy
    // for the button layout and the badge buttons, so those calls must work before Initialize.
    UpdateLayout();
    InternalSubscribe();
    _strategy->Initialize(_rewardBadgeInstances, _rows);
    AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
    for (const auto& badge : _rewardBadgeInstances) {
        QuilWalletData& wallet = *badge->Data();
        if (wallet.analyticsData) wallet.analyticsData->showCollectWindow(wallet);
    }
}

void QuilWalletsCollectScreenController::PlayShow(Action onShow, Action onComplete) {
    // Kept so that others can see a show is running. It is emptied before the completion is
    // called, so code run from there no longer finds it.
    _playShowHideAnimationComplete = onComplete;
    const auto finish = [this, onComplete] {
        _playShowHideAnimationComplete = {};
        // A skip during the show ends there if rewards remain. Left set, the flag would make the
        // next ForceQuit return early.
        if (_strategy->HasBadgesToGetReward()) _requestForceQuit = false;
        onComplete();
    };
    _strategy->PlayShow(std::move(onShow), {this, finish});
}

void QuilWalletsCollectScreenController::OnSubscribe() {
    // A skip that left nothing to reward closes the window, with no buttons to wire.
    if (_requestForceQuit && !_strategy->HasBadgesToGetReward()) {
        CallNextFrame({this, &Self::CloseIfOnTop});
        return;
    }
    if (_strategy->HasBadgesToGetReward()) {
        _view->contentGraphicRaycaster->SetEnabled(true);
        _strategy->OnSubscribe();
    } else {
        CallNextFrame({this, &Self::CloseIfOnTop});
    }
    // The back key must not skip the rewards.
    _manager->SetOnEscape({this, [] {}});
}

void QuilWalletsCollectScreenController::OnUnsubscribe() {
    _view->contentGraphicRaycaster->SetEnabled(true);
    // Takes back the empty handler that OnSubscribe put on the back key.
    _manager->SetOnEscape({});
    _strategy->OnUnsubscribe();
}

void QuilWalletsCollectScreenController::CloseIfOnTop() {
    // Stopping an animation may have closed this window already, and then it would be the host's turn.
    if (_manager->GetTop() == this) _manager->Back();
}

void QuilWalletsCollectScreenController::PlayHide(Action onHide, Action onComplete) {
    _playShowHideAnimationComplete = onComplete;
    const bool hasBadgesToReward = _strategy->HasBadgesToGetReward();
    // After a skip with nothing left to reward there is no flight to play, so the buttons, amounts
    // and callbacks are dealt with at once, within this call.
    if (_requestForceQuit && !hasBadgesToReward) {
        ShowWinScreenButtons();
        UpdateAdditionalAmountForChips();
        _data.onAnimationComplete();
        _playShowHideAnimationComplete = {};
        onHide();
        onComplete();
        return;
    }

    if (_data.data->enableForceAnimationKillLogic && hasBadgesToReward) {
        // The skip button is wired for the hide and released when the hide finishes.
        // InternalUnsubscribe releases it too, in case that finish is not reached.
        _view->forceQuitButton->Clicked.Subscribe(this, &Self::ForceQuit);
    }
    const auto finish = [this, onComplete] {
        _data.onAnimationComplete();
        _playShowHideAnimationComplete = {};
        _view->forceQuitButton->Clicked.Unsubscribe(this, &Self::ForceQuit);
        onComplete();
    };
    _strategy->PlayHide(std::move(onHide), {this, finish});
}

void QuilWalletsCollectScreenController::AfterHide() {
    InternalUnsubscribe();
    _view->contentGraphicRaycaster->SetEnabled(false);
    _strategy->StopAnimations();
}

void QuilWalletsCollectScreenController::InternalSubscribe() {
    // Both OnShow and AfterShow come through here. The flag keeps the orientation handler from
    // being added twice.
    if (std::exchange(_isInternalSubscribed, true)) return;
    _manager->OrientationChanged().Subscribe(this, &Self::CustomOrientationChanged);
}

void QuilWalletsCollectScreenController::InternalUnsubscribe() {
    _manager->OrientationChanged().Unsubscribe(this, &Self::CustomOrientationChanged);
    _view->forceQuitButton->Clicked.Unsubscribe(this, &Self::ForceQuit);
    _isInternalSubscribed = false;
}

bool QuilWalletsCollectScreenController::StopTweens() {
    for (Node* badge : NodesOf(_rewardBadgeInstances)) tween::Kill(badge);
    tween::Kill(_view->GetNode());
    // Read after the kills, since stopping a tween can run a completion that closes the window.
    return IsShown();
}

void QuilWalletsCollectScreenController::CustomOrientationChanged(ui::QuilScreenOrientation) {
    if (StopTweens()) RefreshLayout();
}

void QuilWalletsCollectScreenController::ForceQuit() {
    if (!_data.data->enableForceAnimationKillLogic || _requestForceQuit) return;
    // Set before the tweens stop, because completions that run during the stop look at this flag.
    _requestForceQuit = true;
    // A screen that is already hiding keeps the request, which nothing reads any more.
    if (!StopTweens()) return;

    // Closes only when the window is subscribed, no hide is playing and no rewards are left. In
    // other cases the request is dropped, so that a later tap can skip again.
    if (IsSubscribed() && !PlayHideAnimation() && !_strategy->HasBadgesToGetReward()) return CloseIfOnTop();
    _requestForceQuit = false;
}

void QuilWalletsCollectScreenController::OnWidgetTerminationRequest(const QuilWidgetId& id) {
    // The id is copied into the test, which therefore does not lean on the caller's reference
    // while badges are destroyed below.
    const auto isWithdrawn = [id](const auto& item) { return !item || item->Data()->id == id; };
    if (!_view || std::ranges::none_of(_rewardBadgeInstances, isWithdrawn)) return;
    // Under the hide too: the badge of a chip that is gone must not stay behind.
    StopTweens();

    // The badges are numbered afresh below: a list that kept the withdrawn chip would pay the next badge into it.
    std::erase_if(_data.chipsList, isWithdrawn);
    for (const auto& badge : std::exchange(_rewardBadgeInstances, {})) {
        if (isWithdrawn(badge)) {
            Destroy(badge->GetNode());
        } else {
            // The size before the push is the new index: if the second of three badges goes, the
            // third moves from index 2 to 1.
            badge->index = std::ssize(_rewardBadgeInstances);
            _rewardBadgeInstances.push_back(badge);
        }
    }
    RefreshLayout();
    // With the last badge gone there is nothing to collect. A hide that is still playing is left
    // to close the window itself.
    if (_rewardBadgeInstances.empty() && !PlayHideAnimation()) CloseIfOnTop();
}

void QuilWalletsCollectScreenController::UpdateLayout() {
    // The safe area goes first, as its width is what picks the layout.
    _view->safeAreaContent->Apply();
    _actualLayoutSettings = _view->GetLayoutSettings();
    _view->itemsParent->SetAnchoredPosition({0, 0});
    _strategy->SetButtonLayout();
    CreateWallets();
    // Comes after CreateWallets, as the rows are made for the number of badges.
    _rows.Update(*_view->itemsParent, std::ssize(_rewardBadgeInstances), _actualLayoutSettings.rows, true);
    UpdateWidgetsLayout();
}

// Replaces the old badges with new ones, so it can run again for a later show.
void QuilWalletsCollectScreenController::CreateWallets() {
    for (const auto& badge : std::exchange(_rewardBadgeInstances, {})) Destroy(badge->GetNode());

    const QuilWalletsWidgetData& widget = *_data.data;
    const bool hasAdsButtons = _strategy->IsAdsButtonOnBadgeEnable();
    const auto onClick = [this](QuilRewardBadgeBehaviour& badge) { _strategy->OnRewardedBadgeClick(badge); };
    int position = 0;
    for (const auto& pair : widget.walletsData) {
        // Skipped pairs use up no index: if the first and third of three pairs have rewards, their
        // badges get 0 and 1.
        if (!pair || !pair->HasReward()) continue;
        const Ref badge = pair->rewardBadgeTemplate.Instantiate<QuilRewardBadgeBehaviour>(_view->itemsParent);
        badge->Initialize(pair->data, {this, onClick}, widget.amountFormatter, std::ssize(_rewardBadgeInstances),
                          hasAdsButtons);
        _rewardBadgeInstances.push_back(badge);

        if (std::optional<QuilWalletAnalyticsData>& analytics = pair->data->analyticsData) {
            // Counts from 1 and advances only for wallets with analytics data, so it can differ
            // from the badge's index plus one.
            analytics->walletScreenPosition = ++position;
            analytics->isRewardedEnableFromWidget = hasAdsButtons && pair->data->rewardedEnable;
            if (widget.analyticsData) analytics->gameMode = widget.analyticsData->gameMode;
        }
    }
}

// Rearranges the existing badges with the settings read at the last UpdateLayout. It neither reads
// new settings nor builds badges.
void QuilWalletsCollectScreenController::RefreshLayout() {
    _strategy->SetButtonLayout();
    UpdateWidgetsLayout();
}

void QuilWalletsCollectScreenController::UpdateWidgetsLayout() {
    for (const auto& badge : _rewardBadgeInstances) badge->UpdateLayout(_actualLayoutSettings.layoutType);
    const float height = _rows.Arrange(NodesOf(_rewardBadgeInstances), _actualLayoutSettings.rows);
    _view->itemsParent->SetHeight(height);
    // The layout element gets the same height as the node, so that the surrounding content leaves
    // room for the rows.
    _view->contentLayoutElements.itemsParent->SetPreferredHeight(height);
}

void QuilWalletsCollectScreenController::UpdateAdditionalAmountForChips() {
    for (const auto& badge : _rewardBadgeInstances) {
        // The amount is assigned and not added, so a second call does not count it twice. Badges
        // without a chip are passed over.
        if (QuilWalletChipsBehaviour* chip = _data.ChipOf(*badge)) chip->additionalAmount = badge->Amount();
    }
}

void QuilWalletsCollectScreenController::ShowWinScreenButtons() {
    _data.showWinScreenButtons(_view->animation.buttonFadeDuration, Animations::DefaultCurve());
}

void QuilWalletsCollectScreenController::HideWinScreenButtons() {
    // With ads off, the win screen's buttons are left as they are.
    if (!_strategy->IsAdsEnable()) return;
    _data.hideWinScreenButtons(_view->animation.buttonFadeDuration, Animations::DefaultCurve());
}

}  // namespace veltrix::widgets
