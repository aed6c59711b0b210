/*
 * Passes switches and show requests on to the ad provider and turns its reports into events. A
 * show with a callback goes through Request, which records it as pending and calls the plain show
 * of the same format; ChangeState then reports each state to the event and to the pending
 * callback. Interstitials and rewarded videos share one pending slot, while the cross promo has
 * its own.
 */
#include "platform/ads/AdsManager.h"

#include "platform/app/IQuilAppController.h"
#include "platform/bridge/WrapperContext.h"

namespace veltrix::platform {

AdsManager::AdsManager(Ref<IAdsScreenRotator> screenRotator) : _screenRotator(std::move(screenRotator)) {
    DependsOn<IQuilAppController>();
    WrapperContext::Bind<IAdsManager>(this);
}

void AdsManager::OnInitialize() {
    // The handlers go in before Initialize, so that whatever the provider reports while starting
    // finds them in place.
    _provider->SetInterstitialStateChanged({this, &AdsManager::OnInterstitialStateChanged});
    _provider->SetRewardedStateChanged({this, &AdsManager::OnRewardedStateChanged});
    _provider->SetCrossPromoStateChanged({this, &AdsManager::OnCrossPromoStateChanged});
    _provider->SetBannerShowHideCall({this, [this](bool isShown) { BannerShowHideCall.Raise(isShown); }});
    _provider->SetAdsStatusChanged({this, &AdsManager::OnAdsStatusChanged});
    _provider->SetInitialized({this, &AdsManager::OnProviderInitialized});
    _provider->Initialize(kDebugLogs);
}

// The provider's readiness is the manager's own: `IsInitialized` is the one flag of both.
void AdsManager::OnProviderInitialized() {
    OnNativeModuleInitialized();
    // This must precede the held banner: ShowBanner checks the flag and would otherwise only put
    // itself on hold again.
    SetInitialized();
    std::exchange(_showBannerAfterInit, {})();
}

// Only the switches are read from the status, so it is not kept beside them.
void AdsManager::OnAdsStatusChanged(const NativeAdsStatus& status) {
    const auto update = [](FormatStatus& format, bool isEnabled, const Event<bool>& changed) {
        // The new value is stored before the event is raised, and an unchanged one raises nothing.
        if (std::exchange(format.isNativeEnabled, isEnabled) != isEnabled) changed.Raise(isEnabled);
    };
    update(_banner, status.bannerEnabled, ModuleBannerEnableChanged);
    update(_interstitial, status.interstitialEnabled, ModuleInterstitialEnableChanged);
    update(_rewarded, status.rewardedEnabled, ModuleRewardedEnableChanged);
    update(_crossPromo, true, ModuleCrossPromoEnableChanged);
}

// Tells whether the switch really moved, so that its callers pass only changes on to the provider.
bool AdsManager::SetEnable(FormatStatus& format, bool isEnabled) {
    if (!IsInitialized()) throw std::logic_error("Ads not initialized");
    return std::exchange(format.isEnabled, isEnabled) != isEnabled;
}

void AdsManager::SetBannerEnable(bool isEnabled) {
    if (SetEnable(_banner, isEnabled)) _provider->SetBannerEnable(isEnabled);
}

void AdsManager::SetInterstitialEnable(bool isEnabled) {
    if (SetEnable(_interstitial, isEnabled)) _provider->SetInterstitialEnable(isEnabled);
}

void AdsManager::SetRewardedEnable(bool isEnabled) {
    if (SetEnable(_rewarded, isEnabled)) _provider->SetRewardedEnable(isEnabled);
}

void AdsManager::SetCrossPromoEnable(bool isEnabled) {
    if (SetEnable(_crossPromo, isEnabled)) _provider->SetCrossPromoEnable(isEnabled);
}

void AdsManager::SetBannerNormalizedRect(const Rect& rect, bool force) {
    _provider->SetBannerNormalizedRect(rect, force);
}

void AdsManager::ShowBanner(QuilBannerPosition position, const std::string& placement, std::optional<int32_t> inset) {
    if (!IsInitialized()) {
        // Only the latest early request is held, with its arguments copied. Whether banners are
        // enabled is checked when it is replayed.
        _showBannerAfterInit = {this, [this, position, placement, inset] { ShowBanner(position, placement, inset); }};
    } else if (_banner.isEnabled) {
        _banner.isShown = true;
        _provider->ShowBanner(position, placement, inset);
    }
}

void AdsManager::HideBanner() {
    _banner.isShown = false;
    // A banner still waiting for initialisation is dropped too, or it would appear after having
    // been hidden.
    _showBannerAfterInit = {};
    if (IsInitialized()) _provider->HideBanner();
}

bool AdsManager::IsInterstitialReady(const std::string& placement) const {
    return CanShow(_interstitial) && _provider->IsInterstitialReady(placement);
}

bool AdsManager::IsRewardedReady(const std::string& placement) const {
    return CanShow(_rewarded) && _provider->IsRewardedReady(placement);
}

bool AdsManager::ShowInterstitial(const std::string& placement) {
    if (!CanShow(_interstitial)) return false;
    // The rotator is told before the provider is asked, so it also hears of shows that the
    // provider then refuses.
    if (_screenRotator) _screenRotator->BeforeShowCall();
    if (!_provider->ShowInterstitial(placement)) return false;
    // Reported from here, so that listeners and a pending callback have the showing state before
    // this returns.
    OnInterstitialStateChanged(AdState::showing);
    return true;
}

bool AdsManager::ShowRewardedVideo(const std::string& placement) {
    if (!CanShow(_rewarded)) return false;
    if (_screenRotator) _screenRotator->BeforeShowCall();
    if (!_provider->ShowRewardedVideo(placement)) return false;
    OnRewardedStateChanged(AdState::showing);
    return true;
}

bool AdsManager::ShowCrossPromo() {
    if (!CanShow(_crossPromo)) return false;
    if (_screenRotator) _screenRotator->BeforeShowCall();
    if (!_provider->ShowCrossPromo()) return false;
    OnCrossPromoStateChanged(CrossPromoState::showing);
    return true;
}

void AdsManager::ShowInterstitial(const std::string& placement, AdStateEventHandler callback) {
    Request(_currentAd, _interstitial, callback, [&] { return ShowInterstitial(placement); });
}

void AdsManager::ShowRewardedVideo(const std::string& placement, AdStateEventHandler callback) {
    Request(_currentAd, _rewarded, callback, [&] { return ShowRewardedVideo(placement); });
}

void AdsManager::ShowCrossPromo(CrossPromoEventHandler callback) {
    Request(_currentCrossPromo, _crossPromo, callback, [&] { return ShowCrossPromo(); });
}

// The request is recorded before show() runs, because show() itself reports the showing state and
// the callback must be found by then. While another show is pending, a new request is turned away
// with the no-ads state and the old one keeps waiting. If show() fails, the slot is cleared for
// the next request.
template <class State>
void AdsManager::Request(PendingShow<State>& pending, const FormatStatus& format, const Callback<State>& callback,
                         const std::function<bool()>& show) {
    if (!pending.format) {
        pending = {&format, callback};
        if (show()) return;
        pending = {};
    }
    // Zero is the no-ads value of both state enumerations.
    constexpr State kNoAds{};
    callback(kNoAds);
}

// For an awaited interstitial, showing and shown set the mark, clicked and completed are only
// passed on, and closed clears the mark and frees the slot. The format's address serves as its
// identity in the slot.
template <class State>
void AdsManager::ChangeState(PendingShow<State>& pending, FormatStatus& format, const Event<State>& changed,
                             State state) {
    // Interstitials and videos share one pending show, and news of the one must not end the other.
    const bool isAwaited = pending.format == &format;
    // Copied now, since the slot may be emptied below and the closing state must still reach the
    // callback. Emptying it before the calls lets a handler request the next ad straight away.
    const Callback<State> callback = isAwaited ? pending.callback : nullptr;

    if (state == State::showing || state == State::shown) format.isShown = true;
    // Not only "closed": a show that the module accepted can still end as noads or idle, and waiting for a "closed"
    // that never comes would leave the callback pending and refuse every later ad.
    if (IsClosedOrNotShown(state)) {
        format.isShown = false;
        if (isAwaited) pending = {};
    }
    changed.Raise(state);
    callback(state);
}

void AdsManager::OnInterstitialStateChanged(AdState state) {
    // The rotator hears each state before the listeners do; cross promo states are not passed to
    // it.
    if (_screenRotator) _screenRotator->OnAdsStateChanged(state);
    ChangeState(_currentAd, _interstitial, InterstitialStateChanged, state);
}

void AdsManager::OnRewardedStateChanged(AdState state) {
    if (_screenRotator) _screenRotator->OnAdsStateChanged(state);
    ChangeState(_currentAd, _rewarded, RewardedStateChanged, state);
}

void AdsManager::OnCrossPromoStateChanged(CrossPromoState state) {
    ChangeState(_currentCrossPromo, _crossPromo, CrossPromoStateChanged, state);
}

}  // namespace veltrix::platform
