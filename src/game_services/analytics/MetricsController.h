#pragma once

#include "core/container/KInitializeBase.h"
#include "game_services/time/TimerFreezable.h"
#include "platform/ads/IAdsManager.h"
#include "platform/app/IQuilAppController.h"
#include "platform/metrics/IQuilMetrics.h"

namespace veltrix::game_services {

enum class MetricsControllerFreezeFlags : uint32_t { AdsShown = 1, ApplicationPaused = 2, ApplicationNotFocused = 4 };

/// Feeds the native counters of level starts, level ends and minutes of play.
class MetricsController final : public core::KInitializeBase {
public:
    MetricsController();

    void IncrementLevelStart();
    /// Won or lost.
    void IncrementLevelFinish();
    void SetTimerFreezeFlag(MetricsControllerFreezeFlags flag, bool state) { _sessionNsTimer.SetFlag(flag, state); }
    /// The play clock's freeze test: any flag stops it.
    static bool IsTimerFrozen(MetricsControllerFreezeFlags flags) { return flags != MetricsControllerFreezeFlags{}; }

private:
    static constexpr char kLogTag[] = "[metrics][MetricsController]";
    static constexpr float kSessionNsTickInterval = 60;

    void OnInitialize() override;
    void OnAdsManagerReady(platform::IAdsManager& adsManager);
    void OnTick(float seconds);
    void OnFocusChanged(bool hasFocus);
    void OnAppStateChanged(platform::QuilAppState state);
    void OnInterstitialStateChanged(platform::AdState state);
    void CheckSession();
    void IncrementAllLifetimes(const std::string& key);

    Ref<platform::IQuilMetrics> _metrics;
    Ref<platform::IQuilAppController> _quilAppController;
    /// Null until the ads manager is ready.
    Ref<platform::IAdsManager> _adsManager;
    FlagFrozenTimer<MetricsControllerFreezeFlags> _sessionNsTimer{kSessionNsTickInterval};
    int32_t _currentSessionNs = 0;
    int32_t _lastIncrementedMinute = 0;
};

}  // namespace veltrix::game_services
