/*
 * Reads the four show settings from the config into a local copy and swaps them in together, so a
 * missing value leaves the active ones untouched. UpdateSettings raises the event on a change,
 * while TryUpdateSettingsFromConfig called directly changes them silently.
 */
#include "game_services/ads/OnProgressInterShowSettingsProvider.h"

#include "core/container/ProjectContext.h"
#include "game_services/Constants.h"
#include "platform/analytics/ErrorAnalytics.h"

namespace veltrix::game_services {

using namespace platform;

OnProgressInterShowSettingsProvider::OnProgressInterShowSettingsProvider() {
    DependsOn<IConfigController>();
}

void OnProgressInterShowSettingsProvider::OnInitialize() {
    _configController = core::ProjectContext::GetInstance<IConfigController>();
    SetInitialized();
}

void OnProgressInterShowSettingsProvider::UpdateSettings() {
    if (TryUpdateSettingsFromConfig()) SettingsUpdated.Raise(_activeSettings);
}

bool OnProgressInterShowSettingsProvider::TryUpdateSettingsFromConfig() {
    using namespace constants::config_keys;
    // Set in OnInitialize, which must have run before an update.
    const IConfigController& config = *_configController;
    OnProgressInterShowSettings remote;
    if (!config.TryGetValue(kGameProgressInterDelayKey, remote.showInterval) ||
        !config.TryGetValue(kGameProgressInterAffectedByAllIntersKey, remote.allIntersAffectsInterval) ||
        !config.TryGetValue(kGameProgressInterAffectedByRewardedKey, remote.rewardedAffectsInterval) ||
        !config.TryGetValue(kGameProgressInterAffectedByCrossPromoKey, remote.crossPromoAffectsInterval)) {
        ErrorAnalytics::SendHandledException("game_inter_show_settings", HandledExceptionReason::no_data, {},
                                             "Failed to update settings from config.");
        // False means missing data here and unchanged values below; the caller cannot tell them
        // apart.
        return false;
    }
    // The exchange stores the new values and yields the old ones to compare. Going from 180 to 240
    // gives true, and a second call with 240 gives false.
    return std::exchange(_activeSettings, remote) != remote;
}

}  // namespace veltrix::game_services
