#pragma once

#include <string_view>

#include "themes/catalog/ThemeTable.h"
#include "themes/catalog/ThemesCatalog.h"

namespace veltrix::game_services {

/// The game's own colours and sprites, with a module's for every key that they lack. The target may be null.
/// The override and its target are one merged table rather than a setting that asks its target on each look-up:
/// both are fixed once the themes are loaded, so the merge gives the same answers, and the catalogue looks keys up
/// in plain tables only.
inline themes::ThemeTable ThemeSettingOverride(themes::ThemeTable own, const themes::ThemeTable* target) {
    own.settingName = (target ? target->settingName : "Empty") + ".Override";
    if (target) {
        own.colors.insert(target->colors.begin(), target->colors.end());
        own.sprites.insert(target->sprites.begin(), target->sprites.end());
    }
    return own;
}

/// Puts the game's built-in `file` over the theme's setting named `target`, as one setting; without that setting
/// the game's stands alone. A missing or broken file is reported and changes nothing.
void OverrideThemeSetting(themes::ThemeSettings& theme, std::string_view target, std::string_view file);

}  // namespace veltrix::game_services
