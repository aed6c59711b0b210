#pragma once

#include "engine/base/Ref.h"
#include "game_data/time/ITimeTrackingService.h"

namespace veltrix::game_data {
class ConfigGroups;
}

namespace veltrix::screens {

/// The timers of the store's two gifts, which the tab bar's badge follows too.
class MainMenuFreeGiftController final : public Object {
public:
    static constexpr const char* kFreeCoinsTimerKey = "free_coins_timer";
    static constexpr const char* kAdsCoinsTimerKey = "ads_coins_timer";
    static constexpr int kFreeCoinsIntervalMinutes = 360;

    /// Without the timers, nothing is ever ready.
    MainMenuFreeGiftController(game_data::ITimeTrackingService* timeTrackingService,
                               game_data::ConfigGroups* configGroups);

    /// Whether free coins are waiting in the store.
    bool ShowTooltipAndBadge() const;
    void ShowBadge() const { OnSetBadgeActive.Raise(ShowTooltipAndBadge()); }
    bool IsReady(const std::string& key) const;
    /// In UTC; the zero date for a timer that is not running.
    DateTime GetEndTime(const std::string& key) const;
    void StartTracking(const std::string& key, TimeSpan duration);

    Event<bool> OnSetBadgeActive;
    /// The key, and whether it is ready.
    Event<const std::string&, bool> StatusChanged;

private:
    void OnStatusChanged(const std::string& key, bool isReady);

    Ref<game_data::ITimeTrackingService> _timeTrackingService;
    Ref<game_data::ConfigGroups> _configGroups;
};

}  // namespace veltrix::screens
