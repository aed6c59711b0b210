/*
 * Holds the state of one rewarded request and serves the two sides that drive it. The game starts
 * a request with GetReward and hears its steps through one RewardCallback. The popup reads the
 * same request through the getters, starts the video with ShowReward or takes the special way with
 * ShowBySpecial, and sends its own steps through the Invoke methods. Init must come first, since
 * requests rely on the setup and the settings. Callbacks may run before the call that starts a
 * request returns.
 */
#pragma once

#include <set>

#include "platform/ads/IAdsManager.h"
#include "platform/config/IConfigController.h"
#include "screens/store/rewarded/IRewardedUiAdapter.h"
#include "screens/store/rewarded/RewardedManagerSettings.h"
#include "ui/widgets/wallet/IRewardedManager.h"

namespace veltrix::screens {

using widgets::RewardCallback;
using widgets::RewardedAdditionalData;
using widgets::RewardedState;
using widgets::RewardOptions;
using widgets::RewardReport;

// The two Ref members are only borrowed, while the adapter is kept alive by the manager.
struct RewardedManagerSetup {
    Ref<platform::IAdsManager> ads;
    Ref<platform::IConfigController> configController;
    std::shared_ptr<IRewardedUiAdapter> uiAdapter;
};

/// Runs one request for a reward at a time: the offer, the video, and what happens when there is none.
class RewardedManager final : public Object, public widgets::IRewardedManager {
public:
    // show_popup is an offer made before any video; no_ads follows a video that could not be
    // shown.
    enum class OpenReason { no_ads, show_popup };
    enum class SoundPlacement { click };
    // Analytics sends these by name.
    enum class AnalyticsShowReason { no_ads, no_internet, success };
    enum class AnalyticsPopup { icon_based, text_based, no_ads, no_popup, custom };
    enum class AnalyticsAction { close, action, custom_button };

    /// Once. It binds the manager in `RewardedManagerContext`.
    void Init(RewardedManagerSetup setup, RewardedManagerSettingsPtr settings);
    // The request under way keeps its copied item, but WaitSeconds reads the new settings at once.
    void SetSettings(RewardedManagerSettingsPtr settings) { _settings = std::move(settings); }
    /// A free key is granted without a video.
    void SetFreeStatus(const std::string& key, bool isFree);

    // A second request takes over the callback and the item of one still running, so the caller
    // has to keep them apart, as RewardedFacade does with its flag.
    void GetReward(const std::string& key, RewardCallback callback, const RewardOptions& options = {}) override;
    /// The reward's own count.
    void GetReward(const std::string& key, RewardCallback callback, bool overrideSorting, int32_t sortingOrder) {
        GetReward(key, std::move(callback), {.overrideSorting = overrideSorting, .sortingOrder = sortingOrder});
    }
    /// Below 1, `count` is the reward's own.
    void GetReward(const std::string& key, int32_t count, RewardCallback callback, bool overrideSorting = false,
                   int32_t sortingOrder = 0) {
        GetReward(key, count, {}, std::move(callback), overrideSorting, sortingOrder);
    }
    /// `countText` is shown in place of the count.
    void GetReward(const std::string& key, int32_t count, std::string countText, RewardCallback callback,
                   bool overrideSorting = false, int32_t sortingOrder = 0) {
        GetReward(key, std::move(callback),
                  {.count = count,
                   .countText = std::move(countText),
                   .overrideSorting = overrideSorting,
                   .sortingOrder = sortingOrder});
    }
    /// The caller hears nothing more, and the popup closes.
    void Abort();

    // The present request, for the popup and its parts.
    const RewardedItem& Item() const { return _item; }
    // Set when a popup opens, so in a request without one it still holds the earlier value.
    OpenReason Reason() const { return _reason; }
    int32_t CountRewards() const { return _countRewards; }
    const std::string& CountRewardsFormatted() const { return _countRewardsFormatted; }
    bool UseCountRewardsFormatted() const { return !_countRewardsFormatted.empty(); }
    // Fixed when the request starts; a later SetFreeStatus counts from the next one.
    bool IsFree() const { return _isFree; }
    bool IsAborted() const { return _isAborted; }
    int32_t WaitSeconds() const { return _settings->waitSeconds; }
    bool IsRewardedReady() const;
    static bool IsReachable();
    bool NeedForceAttempt() const;

    /// Plays the video. The popup follows it through `adCallback`.
    void ShowReward(bool fromPopup, platform::AdStateEventHandler adCallback, bool overrideSorting,
                    int32_t sortingOrder);
    /// Grants the special button's count, without a video.
    void ShowBySpecial(platform::AdStateEventHandler adCallback);
    void ForceComplete();

    // _isAccepted has to be set by then, or the status event goes out with state 0 and
    // InvokeFinallyDone sends another.
    void InvokeCompleted(bool isFreeKey, bool isFreeAfter, bool isSpecial);
    void InvokeFinallyDone();
    void InvokeError(core::FallbackDataPtr fallbackData);
    void InvokeShownAd() { _callback({RewardedState::ShownAd}); }
    void InvokeAdClosed() { _callback({RewardedState::ClosedAd}); }
    void InvokePopupShown() { _callback({RewardedState::PopupShown}); }
    void InvokePopupClosed() { _callback({RewardedState::ClosedPopup}); }
    void InvokeSoundRequested(SoundPlacement placement) { SoundRequested.Raise(placement); }

    // Comes before the other two for a popup, because it resets the counters and sets the type and
    // reason that they send.
    void SendAnalyticsPopupOpen();
    void SendAnalyticsPopupAction(AnalyticsAction action);
    void SendAnalyticsPopupStatus() const;

    Event<SoundPlacement> SoundRequested;
    Event<> OnAborted;

private:
    void OpenPopup(OpenReason reason);
    void OnAdStateChanged(platform::AdState state);
    void OnNoAd();
    void OnAdClosed();
    void TellPopup(platform::AdState state);
    void StopListening();
    AnalyticsPopup OfferType() const;

    RewardedManagerSetup _setup;
    RewardedManagerSettingsPtr _settings;
    std::set<std::string> _freeKeys;

    RewardCallback _callback;
    // Called only while _isFromPopup is set; a direct video leaves it empty.
    platform::AdStateEventHandler _adCallback;
    RewardedItem _item;
    OpenReason _reason = OpenReason::no_ads;
    int32_t _countRewards = 0;
    std::string _countRewardsFormatted;
    bool _overrideSorting = false;
    int32_t _sortingOrder = 0;
    bool _isFree = false;
    bool _isAborted = false;
    bool _isFromPopup = false;
    // Keeps one video from paying twice, and tells the status event whether the reward was given.
    bool _isAccepted = false;
    bool _isSpecial = false;

    AnalyticsPopup _popupType = AnalyticsPopup::icon_based;
    AnalyticsShowReason _showReason = AnalyticsShowReason::no_ads;
    // Counts tries for a video, for the status event. _attempts also counts the custom button, and
    // goes with the action events.
    int32_t _tries = 0;
    int32_t _attempts = 0;
};

}  // namespace veltrix::screens
