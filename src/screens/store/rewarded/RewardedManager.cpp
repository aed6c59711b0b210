/*
 * Carries a request from its key to its last report. GetReward either opens the popup or goes
 * straight to ShowReward. The video's states come in through OnAdStateChanged and go out as
 * reports to the caller and, when the popup started the video, as states to the popup. Free keys
 * and the special button skip the video but send the same completion and closing. The flags and
 * analytics counters describe the present request.
 */
#include "screens/store/rewarded/RewardedManager.h"

#include "engine/scene/Application.h"
#include "platform/analytics/TolvaneAnalytics.h"
#include "screens/store/rewarded/RewardedManagerContext.h"

namespace veltrix::screens {

using platform::AdState;
using platform::TolvaneAnalytics;

void RewardedManager::Init(RewardedManagerSetup setup, RewardedManagerSettingsPtr settings) {
    _setup = std::move(setup);
    _settings = std::move(settings);
    RewardedManagerContext::Bind(*this);
}

void RewardedManager::SetFreeStatus(const std::string& key, bool isFree) {
    if (isFree) {
        _freeKeys.insert(key);
    } else {
        _freeKeys.erase(key);
    }
}

bool RewardedManager::IsRewardedReady() const {
    return _setup.ads->IsRewardedReady(_item.placement);
}

bool RewardedManager::IsReachable() {
    return Application::IsOnline();
}

bool RewardedManager::NeedForceAttempt() const {
    return _setup.configController->GetConfigValue<int32_t>("immediate_cash_attempt", 0) == 1;
}

// The request

void RewardedManager::GetReward(const std::string& key, RewardCallback callback, const RewardOptions& options) {
    _isAborted = _isAccepted = _isSpecial = false;
    _callback = std::move(callback);

    const RewardedItem* item = _settings->GetItemByKey(key);
    if (!item) {
        const std::string message = "[Rewarded] reward key \"" + key + "\" not exist in settings";
        return InvokeError(std::make_shared<core::MessageFallbackData>(message));
    }

    _item = *item;
    // With countRewards at 3, a count of 0 gives 3 and a count of 5 gives 5.
    _countRewards = options.count < 1 ? _item.countRewards : options.count;
    _countRewardsFormatted = options.countText;
    _isFree = _freeKeys.contains(_item.key);
    _overrideSorting = options.overrideSorting;
    _sortingOrder = options.sortingOrder;
    // A free key does not skip this popup: within this class, _isFree is acted on only once
    // ShowReward runs.
    if (_item.showPopup) return OpenPopup(OpenReason::show_popup);

    _popupType = AnalyticsPopup::no_popup;
    _tries = 1;
    ShowReward(false, {}, _overrideSorting, _sortingOrder);
}

void RewardedManager::OpenPopup(OpenReason reason) {
    _reason = reason;
    IRewardedUiAdapter* adapter = _setup.uiAdapter.get();
    adapter->OpenPopup({.closeAction = {adapter, &IRewardedUiAdapter::PopupClose},
                        .backAction = {adapter, &IRewardedUiAdapter::PopupBack},
                        .overrideSorting = _overrideSorting,
                        .sortingOrder = _sortingOrder,
                        .isTitleEnabled = _item.isTitleEnabled,
                        .clickCrossAction = {adapter, &IRewardedUiAdapter::PopupCrossClick},
                        .maskTargetGetter = {adapter, [adapter] { return adapter->GetMaskTarget(); }}});
}

void RewardedManager::ShowReward(bool fromPopup, platform::AdStateEventHandler adCallback, bool overrideSorting,
                                 int32_t sortingOrder) {
    _adCallback = std::move(adCallback);
    _isFromPopup = fromPopup;
    _overrideSorting = overrideSorting;
    _sortingOrder = sortingOrder;
    _isAccepted = _isSpecial = false;
    if (_isFree) return ForceComplete();

    // An unfinished request may still be listening, and each state must be heard once.
    StopListening();
    // Subscribed before the video is asked for, so that states raised during the call are heard. A
    // refusal takes the same path as a noads state.
    _setup.ads->RewardedStateChanged.Subscribe(this, &RewardedManager::OnAdStateChanged);
    if (!_setup.ads->ShowRewardedVideo(_item.placement)) OnAdStateChanged(AdState::noads);
}

void RewardedManager::ShowBySpecial(platform::AdStateEventHandler adCallback) {
    _adCallback = std::move(adCallback);
    _isSpecial = _isFromPopup = true;
    ForceComplete();
}

void RewardedManager::ForceComplete() {
    // Set first, because the status event that InvokeCompleted sends reads it. For a free key
    // without a popup, the caller gets CompletedAd, ClosedAd and FinallyDone in a row.
    _isAccepted = true;
    TellPopup(AdState::completed);
    InvokeCompleted(_isFree, false, _isSpecial);
    OnAdClosed();
}

void RewardedManager::Abort() {
    _isAborted = true;
    // Dropped before the event is raised, so that a listener that starts a new request does not
    // have its callback wiped.
    _callback = nullptr;
    _adCallback = nullptr;
    StopListening();
    OnAborted.Raise();
}

// The video

void RewardedManager::OnAdStateChanged(AdState state) {
    if (_isAborted) return;
    switch (state) {
        case AdState::noads:
            StopListening();
            OnNoAd();
            break;
        case AdState::shown:
            TellPopup(state);
            InvokeShownAd();
            break;
        case AdState::completed:
            // One video pays once, however often its end is announced.
            if (std::exchange(_isAccepted, true)) break;
            TellPopup(state);
            InvokeCompleted(_isFree, false, _isSpecial);
            break;
        case AdState::closed:
            // From here on a completion is no longer heard, so it has to be announced before the
            // close.
            StopListening();
            OnAdClosed();
            break;
        default: break;
    }
}

void RewardedManager::OnNoAd() {
    if (_isFromPopup) return TellPopup(AdState::noads);
    // A freeAfter of 1 makes the first failure pay at once: CompletedAd with isFreeAfter set, then
    // FinallyDone, and no ClosedAd since no video ran. With 3, or with kNeverFree, the popup opens
    // and the request goes on from there.
    if (_item.freeAfter != 1) return OpenPopup(OpenReason::no_ads);
    _isAccepted = true;
    InvokeCompleted(false, true, false);
    InvokeFinallyDone();
}

void RewardedManager::OnAdClosed() {
    InvokeAdClosed();
    if (_isFromPopup) {
        TellPopup(AdState::closed);
    } else {
        InvokeFinallyDone();
    }
}

void RewardedManager::TellPopup(AdState state) {
    if (_isFromPopup) _adCallback(state);
}

void RewardedManager::StopListening() {
    // Abort may come before Init, when there is no ads manager yet.
    if (_setup.ads) _setup.ads->RewardedStateChanged.Unsubscribe(this, &RewardedManager::OnAdStateChanged);
}

// Reports

void RewardedManager::InvokeCompleted(bool isFreeKey, bool isFreeAfter, bool isSpecial) {
    // Sent before the callback, while the item and the flags are still this request's.
    SendAnalyticsPopupStatus();
    _callback({.state = RewardedState::CompletedAd,
               .count = isSpecial ? _item.specialCountReward : _countRewards,
               .additionalData = RewardedAdditionalData{isFreeKey, isFreeAfter}});
}

void RewardedManager::InvokeFinallyDone() {
    // An accepted request has already sent its status in InvokeCompleted; this covers one that
    // ends without a reward.
    if (!_isAccepted) SendAnalyticsPopupStatus();
    _callback({RewardedState::FinallyDone});
}

void RewardedManager::InvokeError(core::FallbackDataPtr fallbackData) {
    _callback({.state = RewardedState::Error, .fallbackData = std::move(fallbackData)});
}

// Analytics

RewardedManager::AnalyticsPopup RewardedManager::OfferType() const {
    if (_item.customContent || _item.customOkAdButton || _item.customCancelButton) return AnalyticsPopup::custom;
    return _item.isGraphicPopup ? AnalyticsPopup::icon_based : AnalyticsPopup::text_based;
}

void RewardedManager::SendAnalyticsPopupOpen() {
    const bool isOffer = _reason == OpenReason::show_popup;
    const bool isReady = IsRewardedReady();
    // A popup opened for want of a video follows one failed try, so its count starts at 1.
    _tries = isOffer ? 0 : 1;
    _attempts = 0;
    _popupType = isOffer ? OfferType() : AnalyticsPopup::no_ads;
    _showReason = IsReachable() ? AnalyticsShowReason::no_ads : AnalyticsShowReason::no_internet;
    // An offer with a ready video counts as a success even offline, while a popup opened after a
    // failed try never does.
    if (isOffer && isReady) _showReason = AnalyticsShowReason::success;

    TolvaneAnalytics::Create("rewarded_popup_open")
        .AddParam("reason", EnumName(_showReason))
        .AddParam("placement", _item.placement)
        .AddParam("is_ready", isReady ? 1 : 0)
        .AddParam("type", EnumName(_popupType))
        .Send();
}

void RewardedManager::SendAnalyticsPopupAction(AnalyticsAction action) {
    // A close is counted nowhere, and custom_button only in _attempts. An offer with action,
    // custom_button and close sends attempts 1, 2 and 2, and leaves _tries at 1.
    if (action == AnalyticsAction::action) ++_tries;
    if (action != AnalyticsAction::close) ++_attempts;

    TolvaneAnalytics::Create("rewarded_popup_action")
        .AddParam("action", EnumName(action))
        .AddParam("attempt", _attempts)
        .AddParam("reason", EnumName(_showReason))
        .AddParam("placement", _item.placement)
        .AddParam("is_ready", IsRewardedReady() ? 1 : 0)
        .AddParam("type", EnumName(_popupType))
        .Send();
}

void RewardedManager::SendAnalyticsPopupStatus() const {
    // State 0 is no reward, 1 a reward, and 2 a reward by the special button. The attempt sent
    // here is _tries, not the _attempts of the action events.
    const int32_t acceptedState = _isSpecial ? 2 : 1;
    TolvaneAnalytics::Create("rewarded_popup_status")
        .AddParam("placement", _item.placement)
        .AddParam("type", EnumName(_popupType))
        .AddParam("state", _isAccepted ? acceptedState : 0)
        .AddParam("attempt", _tries)
        .Send();
}

}  // namespace veltrix::screens
