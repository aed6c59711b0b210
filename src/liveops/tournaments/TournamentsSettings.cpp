/*
 * Answers the module's on/off questions from the remote config, with a fallback for each key
 * passed to the lookup.
 */
#include "liveops/tournaments/TournamentsSettings.h"

#include "platform/config/IConfigController.h"

namespace veltrix::tournaments {

namespace {

// Only 1 counts as on, so 0, 2 and -1 all read as off, and a fallback must be 1 to switch a
// feature on.
bool IsOn(const platform::IConfigController& config, std::string_view key, int32_t fallback) {
    return config.GetConfigValue<int32_t>(key, fallback) == 1;
}

}  // namespace

// The settings' bool becomes 1 or 0 to fit that test.
bool TournamentsSettings::GetTournamentsEnabled(const platform::IConfigController& config) const {
    return IsOn(config, constants::config::kTournamentsEnabled, IsTournamentsEnabled ? 1 : 0);
}

bool TournamentsSettings::GetIsRankOnBannerEnabled(const platform::IConfigController& config) const {
    return IsOn(config, constants::config::kRankOnBannerEnabled,
                constants::config::kTournamentsRankOnBannerEnabledDefaultValue);
}

bool TournamentsSettings::GetTournamentsNicknameChangeEnabled(const platform::IConfigController& config) const {
    return IsOn(config, constants::config::kChangeNicknameEnabled,
                constants::config::kTournamentsChangeNicknameEnabledDefaultValue);
}

}  // namespace veltrix::tournaments
