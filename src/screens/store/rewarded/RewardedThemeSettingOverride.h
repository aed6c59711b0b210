#pragma once

#include "game_services/utils/ThemeSettingOverride.h"
#include "screens/store/rewarded/RewardedKeys.h"

namespace veltrix::screens {

/// The game's colours for the rewarded popup, put over the popup's own setting as "Rewarded.Override": the popup's
/// setting answers every key that the game's leaves out.
inline void OverrideRewardedTheme(themes::ThemeSettings& theme) {
    game_services::OverrideThemeSetting(theme, kRewardedThemeSettingName, "themes/overrides/rewarded.json");
}

}  // namespace veltrix::screens
