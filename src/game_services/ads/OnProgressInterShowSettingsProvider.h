#pragma once

#include "core/container/KInitializeBase.h"
#include "engine/base/Hash.h"
#include "platform/config/IConfigController.h"

namespace veltrix::game_services {

struct OnProgressInterShowSettings {
    static constexpr int32_t kDefaultInterval = 180;

    /// Seconds of play before the interstitial is due.
    int32_t showInterval = kDefaultInterval;
    // Which other ads restart the clock when they close.
    bool allIntersAffectsInterval = true;
    bool rewardedAffectsInterval = true;
    bool crossPromoAffectsInterval = true;

    bool operator==(const OnProgressInterShowSettings&) const = default;
};

/// The settings of the progress interstitial: the defaults, until someone asks for the remote ones.
class OnProgressInterShowSettingsProvider final : public core::KInitializeBase {
public:
    OnProgressInterShowSettingsProvider();

    const OnProgressInterShowSettings& ActiveSettings() const { return _activeSettings; }
    void SetActiveSettings(const OnProgressInterShowSettings& settings) { _activeSettings = settings; }

    /// Raises `SettingsUpdated` if the remote settings are new.
    void UpdateSettings();
    /// Takes all four values or none, and tells whether they were new.
    bool TryUpdateSettingsFromConfig();

    Event<const OnProgressInterShowSettings&> SettingsUpdated;

private:
    void OnInitialize() override;

    Ref<platform::IConfigController> _configController;
    OnProgressInterShowSettings _activeSettings;
};

}  // namespace veltrix::game_services

/// Of all four values, as equality is.
template <>
struct std::hash<veltrix::game_services::OnProgressInterShowSettings> {
    size_t operator()(const veltrix::game_services::OnProgressInterShowSettings& settings) const {
        return veltrix::engine::HashNumbers({static_cast<uint32_t>(settings.showInterval),
                                             settings.allIntersAffectsInterval, settings.rewardedAffectsInterval,
                                             settings.crossPromoAffectsInterval});
    }
};
