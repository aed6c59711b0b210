#pragma once

#include "themes/catalog/ThemeTable.h"

namespace veltrix::game_services {

/// The game's own colours and sprites, with a module's for every key that they lack. The target may be null.
inline themes::ThemeTable ThemeSettingOverride(themes::ThemeTable own, const themes::ThemeTable* target) {
    own.settingName = (target ? target->settingName : "Empty") + ".Override";
    if (target) {
        own.colors.insert(target->colors.begin(), target->colors.end());
        own.sprites.insert(target->sprites.begin(), target->sprites.end());
    }
    return own;
}

}  // namespace veltrix::game_services
