#pragma once

#include "screens/store/rewarded/RewardedManagerSettings.h"

namespace veltrix::screens {

/// How the game earns its keep.
enum class RewardedSettingsType : int32_t { None = 0, White = 1, InApp = 3, Moves = 7 };

struct RewardedSettingsContainer {
    RewardedSettingsType type = RewardedSettingsType::None;
    RewardedManagerSettingsPtr settings;
};

/// The rewards of each mode.
struct RewardedSettingsConfig {
    static RewardedSettingsConfig BuiltIn();

    std::vector<RewardedSettingsContainer> settings;
};

}  // namespace veltrix::screens
