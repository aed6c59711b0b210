/*
 * Loads a built-in theme table and merges it into a theme's list of settings, either in place of
 * the setting it covers or as a new one at the end.
 */
#include "game_services/utils/ThemeSettingOverride.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/BuiltInAssets.h"
#include "engine/base/Problems.h"
#include "themes/catalog/BuiltInThemes.h"

namespace veltrix::game_services {

void OverrideThemeSetting(themes::ThemeSettings& theme, std::string_view target, std::string_view file) {
    Guarded([&] {
        const std::optional<std::string> json = engine::BuiltInAssets::ReadText(file);
        if (!json) throw std::runtime_error("The game's theme setting " + std::string(file) + " is missing");
        // Reading and parsing come before the list is touched, so a failure in either leaves it
        // whole.
        themes::ThemeTable own = themes::ParseThemeTable("", *json);
        const auto found = std::ranges::find(theme.settings, target, &themes::ThemeTable::settingName);
        if (found == theme.settings.end()) {
            // With no target the merged table is named "Empty.Override".
            theme.settings.push_back(ThemeSettingOverride(std::move(own), nullptr));
        } else {
            *found = ThemeSettingOverride(std::move(own), &*found);
        }
    });
}

}  // namespace veltrix::game_services
