/*
 * Shows an interstitial when the play clock has passed the configured interval, and hands control
 * back to the caller when the ad ends. Lost focus and shown ads freeze the clock; the states of
 * the three ad kinds go through FollowAd, which also resets it where the settings say so. A
 * pending _onComplete marks the interstitial as this manager's own, and both the reset and the
 * completion depend on it.
 */
#include "game_services/ads/OnProgressInterManager.h"

#include "core/container/ProjectContext.h"
#include "game_services/Constants.h"
#include "platform/app/IQuilAppController.h"

namespace veltrix::game_services {

using namespace platform;
using core::ProjectContext;

OnProgressInterManager::OnProgressInterManager() {
    DependsOn<IQuilAppController, OnProgressInterShowSettingsProvider>();
}

void OnProgressInterManager::OnInitialize() {
    _settingsProvider = ProjectContext::GetInstance<OnProgressInterShowSettingsProvider>();
    ProjectContext::Require<IQuilAppController>().EngineFocusChanged.Subscribe(this,
                                                                               &OnProgressInterManager::OnFocusChanged);
    ProjectContext::AddCallback<IAdsManager>({this, &OnProgressInterManager::OnAdsManagerReady});
    SetInitialized();
}

void OnProgressInterManager::OnAdsManagerReady(IAdsManager& adsManager) {
    // If the callback comes again, the old subscriptions go first, so that a former manager no
    // longer drives the clock and the same one is not heard twice.
    if (_adsManager) {
        _adsManager->InterstitialStateChanged.UnsubscribeAll(this);
        _adsManager->RewardedStateChanged.UnsubscribeAll(this);
        _adsManager->CrossPromoStateChanged.UnsubscribeAll(this);
    }
    _adsManager = adsManager;
    adsManager.InterstitialStateChanged.Subscribe(this, &OnProgressInterManager::OnInterstitialStateChanged);
    adsManager.RewardedStateChanged.Subscribe(this, &OnProgressInterManager::OnRewardedStateChanged);
    adsManager.CrossPromoStateChanged.Subscribe(this, &OnProgressInterManager::OnCrossPromoStateChanged);
}

void OnProgressInterManager::TryShowInterOnProgress(Action onComplete) {
    using namespace constants::ads_placements;
    // The comparison is strict: with an interval of 180, a clock at exactly 180 is not due yet.
    const bool isDue = _adsManager && _timer.Time() > static_cast<float>(ShowSettings().showInterval);
    // A second request while one shows would take the first's place and be refused, and the first's completion would
    // then never run: it completes at once instead.
    if (!isDue || _onComplete) return onComplete();

    // Stored before the ad is requested, so that a state reported during that call already finds
    // it.
    _onComplete = std::move(onComplete);
    // The request is made even when no ad is ready, only under another placement; the completion
    // then waits for an ending state as usual.
    const bool isReady = _adsManager->IsInterstitialReady(kGameOnProgressInterstitial);
    _adsManager->ShowInterstitial(isReady ? kGameOnProgressInterstitial : kGameOnProgressIsReadyFalseInterstitial,
                                  {this, &OnProgressInterManager::OnInterstitialStateChanged});
}

void OnProgressInterManager::OnFocusChanged(bool hasFocus) {
    // Focus has a flag apart from AdsShown, so getting it back leaves an ad's reason to freeze in
    // place.
    SetTimerFreezeFlag(OnProgressInterFreezeFlags::ApplicationNotFocused, !hasFocus);
}

template <class State>
void OnProgressInterManager::FollowAd(State state, bool restartsClock) {
    if (state == State::shown) SetTimerFreezeFlag(OnProgressInterFreezeFlags::AdsShown, true);
    // Any end thaws the clock, not only "closed": an ad that failed after "shown" would otherwise stop it for good.
    if (IsClosedOrNotShown(state)) SetTimerFreezeFlag(OnProgressInterFreezeFlags::AdsShown, false);
    // An ad that ended without "closed" leaves the counted time alone, so the next request can
    // still be due.
    if (state == State::closed && restartsClock) _timer.Reset(true);
}

void OnProgressInterManager::OnInterstitialStateChanged(AdState state) {
    // Read before _onComplete is taken below: the manager's own ad restarts the clock even when
    // allIntersAffectsInterval is false.
    FollowAd(state, _onComplete.has_value() || ShowSettings().allIntersAffectsInterval);
    // Emptied before the call, so a completion may request another ad, and an end state that
    // arrives both by the event and by the request's callback runs it once.
    if (IsClosedOrNotShown(state) && _onComplete) (*std::exchange(_onComplete, std::nullopt))();
}

void OnProgressInterManager::OnRewardedStateChanged(AdState state) {
    FollowAd(state, ShowSettings().rewardedAffectsInterval);
}

void OnProgressInterManager::OnCrossPromoStateChanged(CrossPromoState state) {
    FollowAd(state, ShowSettings().crossPromoAffectsInterval);
}

}  // namespace veltrix::game_services
