#pragma once

#include "game_services/ads/OnProgressInterShowSettingsProvider.h"
#include "game_services/time/TimerFreezable.h"
#include "platform/ads/IAdsManager.h"

namespace veltrix::game_services {

enum class OnProgressInterFreezeFlags : uint32_t {
    GameWindowNotOnTop = 1,
    AdsShown = 2,
    ApplicationPaused = 4,
    ApplicationNotFocused = 8,
};

/// Keeps the time played on the game screen, and shows an interstitial once enough of it has passed.
class OnProgressInterManager final : public core::KInitializeBase {
public:
    OnProgressInterManager();

    const OnProgressInterShowSettings& ShowSettings() const { return _settingsProvider->ActiveSettings(); }

    /// From 0.
    void StartTimer() { _timer.Restart(); }
    void DisableTimer() { _timer.Reset(); }
    void SetTimerFreezeFlag(OnProgressInterFreezeFlags flag, bool state) { _timer.SetFlag(flag, state); }

    /// `onComplete` runs once: when the ad is over, or at once when none is due.
    void TryShowInterOnProgress(Action onComplete = {});

private:
    static constexpr char kLogTag[] = "[progress_inter]";
    static constexpr float kTimerTickInterval = 1;

    void OnInitialize() override;
    void OnAdsManagerReady(platform::IAdsManager& adsManager);
    void OnFocusChanged(bool hasFocus);
    void OnInterstitialStateChanged(platform::AdState state);
    void OnRewardedStateChanged(platform::AdState state);
    void OnCrossPromoStateChanged(platform::CrossPromoState state);
    template <class State>
    void FollowAd(State state, bool restartsClock);

    Ref<platform::IAdsManager> _adsManager;
    Ref<OnProgressInterShowSettingsProvider> _settingsProvider;
    /// Set while this manager's own interstitial is on its way or showing.
    std::optional<Action> _onComplete;
    FlagFrozenTimer<OnProgressInterFreezeFlags> _timer{kTimerTickInterval};
};

}  // namespace veltrix::game_services
