/*
 * Runs one reward request as a window. Open reads the request from the manager and builds its
 * card, ShowLogic reports the popup as shown, the buttons' callbacks drive the video, and
 * HideLogic reports the end. _hasRequest ties these steps together: Open sets it, LeaveRequest
 * clears it, and ApplyMask and OnAdStateChanged do nothing without it. The card exists only after
 * Open, so OnSubscribe and OnUnsubscribe test for it first.
 */
#include "screens/store/rewarded/popup/RewardedPopupVc.h"

#include "screens/store/rewarded/RewardedManagerContext.h"
#include "screens/store/rewarded/content/RewardedPopupContentBase.h"
#include "screens/store/rewarded/content/RewardedPopupContents.h"
#include "screens/store/rewarded/popup/RewardedMask.h"
#include "screens/store/rewarded/popup/RewardedPopupAnimation.h"
#include "ui/kit/popups/PopupFrame.h"
#include "ui/kit/utils/RoutineUtils.h"

namespace veltrix::screens {

using platform::AdState;

ui::Element RewardedPopupVc::Template() {
    return ui::View<RewardedPopupVc>(&RewardedPopupVc::Compose);
}

ui::Element RewardedPopupVc::Compose() {
    // One node plays three parts: it is the mask with the hole, the background that the animation
    // fades, and the button that closes the popup on a tap outside the card.
    ui::Element mask = RewardedMask::Template().Tappable(ControlTransition::None);
    return ui::Box(mask.Into(_mask).Into(_background).Into(_backgroundCloseButton))
        .With<RewardedPopupAnimation>()
        .Into(_animation);
}

// Everything is set up here, because the request after an abort can reopen a popup that is still closing.
void RewardedPopupVc::Open(RewardedPopupVcSettings settings) {
    _settings = std::move(settings);
    _rewardedManager = RewardedManagerContext::GetInstance<RewardedManager>();
    _forceAttempt = _rewardedManager->NeedForceAttempt();
    _isNoAd = _rewardedManager->Reason() == RewardedManager::OpenReason::no_ads;
    // The try that found no video counts.
    _triesUsed = _isNoAd ? 1 : 0;
    _isCompleted = false;
    _hasRequest = true;
    _rewardedManager->SendAnalyticsPopupOpen();
    _rewardedManager->OnAborted.Subscribe(this, &RewardedPopupVc::OnAborted);
    ConfigureUi();
}

void RewardedPopupVc::ConfigureUi() {
    RewardedManager& manager = *_rewardedManager;
    const bool isBottom = manager.Item().isBottomPopup;
    // A reopened popup still has the card of its last request. It goes at once, so that the new
    // one is not built beside it.
    if (_card) DestroyImmediate(_card->GetNode());
    _card = ui::Build<RewardedUiConfigurator>(GetNode(),
                                              RewardedUiConfigurator::Template(manager, _settings.isTitleEnabled));
    // Only the no-video content has two looks, so for other contents the search finds nothing and
    // this is skipped. It must precede Setup, which comes next.
    if (auto* noAds = _card->GetNode()->GetComponentInChildren<RewardedPopupContentNoAds>())
        noAds->SetIsBottom(isBottom);
    Ref(_card->GetNode()->GetComponentInChildren<RewardedPopupContentBase>())->Setup(manager.Item(), manager);

    _card->adButton->Show(_isNoAd, _forceAttempt, manager.Item(), manager);
    _card->cancelButton->Show(_isNoAd, manager.Item(), manager, isBottom);
    if (RewardedSpecialButtonBase* special = _card->specialButton) {
        special->RewardedAccepted.Subscribe(this, &RewardedPopupVc::OnSpecialAccepted);
        special->RequestFromButton.Subscribe(this, &RewardedPopupVc::OnSpecialRequest);
        special->Show(_isNoAd, manager.Item(), manager);
    }
    // The sheet's slide starts and ends at half the sheet's height, so the layout has to be final
    // before the animation reads it.
    Layout::RebuildNow(_card->GetNode());

    _backgroundCloseButton->SetInteractable(manager.Item().closeByBackgroundClick);
    _animation->SetUp(*_background, *_card->canvasGroup, isBottom);
    kit::SetWindowSorting(*GetNode(), _settings.overrideSorting, _settings.sortingOrder);
}

void RewardedPopupVc::RefreshMask() {
    // The target may still be settling after a turn of the device.
    constexpr int kSettleFrames = 3;
    // Drops a delayed pass still waiting from an earlier call, so that quick turns of the device
    // leave one pending, not several.
    _maskRefresh.Stop();
    ApplyMask();
    _maskRefresh = kit::RoutineUtils::DoAfterFrames(this, kSettleFrames, {this, &RewardedPopupVc::ApplyMask});
}

void RewardedPopupVc::ApplyMask() {
    // The delayed pass can run after the request has ended, when the manager's item may belong to
    // the next one.
    if (!_hasRequest) return;
    // Only a sheet leaves a hole. A card gets no target even if the settings name one, and the
    // whole screen is dimmed.
    _mask->UpdateMask(_rewardedManager->Item().isBottomPopup ? _settings.maskTargetGetter.Or(nullptr) : nullptr);
}

// Life

void RewardedPopupVc::Show(bool playAnimation, Action onComplete) {
    // A full window over the popup ended its request, and the stack has now made it anew, empty.
    AbstractWindowViewController::Show(playAnimation && _card, std::move(onComplete));
}

void RewardedPopupVc::ShowLogic(Action onComplete) {
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    if (!_hasRequest) return;
    RefreshMask();
    _rewardedManager->InvokePopupShown();
}

void RewardedPopupVc::OnSubscribe() {
    if (!_card) {
        // Without a card there is nothing to animate, so the window closes with no hide animation.
        _hideAnimation = nullptr;
        _manager->Close<RewardedPopupVc>();
        return;
    }
    _card->adButton->Subscribe({this, &RewardedPopupVc::OnAdClicked}, {this, &RewardedPopupVc::OnTryUsed});
    _card->cancelButton->Subscribe({this, &RewardedPopupVc::OnCancel}, _settings.clickCrossAction);
    if (_card->specialButton) _card->specialButton->OnSubscribe();
    _backgroundCloseButton->Clicked.Subscribe(this, &RewardedPopupVc::OnCancel);
    _manager->SetOnEscape(_settings.backAction);
    // Comes last, so that the handlers subscribed above are in place for whatever the click sets
    // off.
    if (_isNoAd && _forceAttempt) _card->adButton->AutomaticClick();
}

void RewardedPopupVc::OnUnsubscribe() {
    // OnSubscribe left early in this case, so there is nothing to undo.
    if (!_card) return;
    _card->adButton->Unsubscribe();
    _card->cancelButton->Unsubscribe();
    if (_card->specialButton) _card->specialButton->OnUnsubscribe();
    _backgroundCloseButton->Clicked.Unsubscribe(this, &RewardedPopupVc::OnCancel);
    _manager->SetOnEscape({});
}

void RewardedPopupVc::OnOrientationChanged(ui::QuilScreenOrientation orientation) {
    AbstractWindowViewController::OnOrientationChanged(orientation);
    RefreshMask();
}

void RewardedPopupVc::HideLogic(Action onComplete) {
    AbstractWindowViewController::HideLogic(std::move(onComplete));
    if (!LeaveRequest()) return;
    // The request is given up before these calls. If a callback opens this popup again, Open sets
    // _hasRequest anew and nothing here clears it.
    _rewardedManager->InvokePopupClosed();
    _rewardedManager->InvokeFinallyDone();
}

void RewardedPopupVc::OnDestroy() {
    _maskRefresh.Stop();
    // Gone with its scene. A request left open would block all later ones.
    if (LeaveRequest()) _rewardedManager->Abort();
}

bool RewardedPopupVc::LeaveRequest() {
    // The exchange lets only the first caller through. When a popup hides and is then destroyed,
    // OnDestroy gets false and does not abort a request that is already done.
    if (!std::exchange(_hasRequest, false) || !_rewardedManager) return false;
    _rewardedManager->OnAborted.Unsubscribe(this, &RewardedPopupVc::OnAborted);
    return true;
}

// Choices

void RewardedPopupVc::LockOtherButtons(bool locked) {
    _card->cancelButton->SetInteractable(!locked);
    if (_card->specialButton) _card->specialButton->SetLockState(locked);
    // Leaving now would end the request just before its video pays.
    _backgroundCloseButton->SetInteractable(!locked && _rewardedManager->Item().closeByBackgroundClick);
}

void RewardedPopupVc::OnAdClicked() {
    LockOtherButtons(true);
    // Its own lock too: a second tap before the video opens would ask for a second video.
    _card->adButton->Lock();
    _rewardedManager->ShowReward(true, {this, &RewardedPopupVc::OnAdStateChanged}, _settings.overrideSorting,
                                 _settings.sortingOrder);
}

void RewardedPopupVc::OnTryUsed() {
    const int32_t freeAfter = _rewardedManager->Item().freeAfter;
    // With freeAfter at 3, a popup opened for lack of a video starts at 1. The first failed retry
    // makes 2 and frees the button for another go; the second makes 3, which completes the request
    // and closes the popup. kNeverFree is tested first, so such an item can be retried without
    // limit.
    ++_triesUsed;
    if (freeAfter == RewardedItem::kNeverFree || _triesUsed < freeAfter) return _card->adButton->UnlockAndSetActual();
    _rewardedManager->InvokeCompleted(false, true, false);
    _settings.closeAction();
}

void RewardedPopupVc::OnAdStateChanged(AdState state) {
    // A state can still arrive after an abort or a hide, when the card's buttons no longer serve
    // this request.
    if (!_hasRequest) return;
    if (state == AdState::shown) {
        _card->adButton->LockAndSetStub();
    } else if (state == AdState::completed) {
        // Only noted here. The popup stays until the closed state arrives, and that state then
        // reads this flag to tell a finished video from one left early.
        _isCompleted = true;
    } else if (state == AdState::closed && (_isCompleted || _isNoAd)) {
        // A popup opened for lack of a video closes after the video whether or not it was
        // completed. An ordinary one stays open after an early exit, and the branch below frees
        // its buttons for another try.
        _settings.closeAction();
    } else if (state == AdState::closed || state == AdState::noads) {
        LockOtherButtons(false);
        _card->adButton->UnlockAndSetActual();
    }
}

void RewardedPopupVc::OnSpecialAccepted() {
    _card->adButton->Lock();
    _card->cancelButton->SetInteractable(false);
    _rewardedManager->ShowBySpecial({this, &RewardedPopupVc::OnAdStateChanged});
}

// Each request sets the state of both buttons, so one with both flags false frees them both. The
// background button is not touched.
void RewardedPopupVc::OnSpecialRequest(SpecialButtonStateRequest request) {
    if (request.needLockAdsButton) {
        _card->adButton->Lock();
    } else {
        _card->adButton->UnlockAndSetActual();
    }
    _card->cancelButton->SetInteractable(!request.needLockCancelButton);
}

void RewardedPopupVc::OnCancel() {
    _card->adButton->Lock();
    LockOtherButtons(true);
    _settings.closeAction();
}

void RewardedPopupVc::OnAborted() {
    // Must come before closeAction: the HideLogic that follows then finds no request and does not
    // report an aborted one as closed and done.
    LeaveRequest();
    _card->adButton->Abort();
    if (_card->specialButton) _card->specialButton->Cancel();
    _settings.closeAction();
}

}  // namespace veltrix::screens
