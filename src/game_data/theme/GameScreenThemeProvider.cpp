/*
 * Reads the theme from the "ui" group at each request and keeps no copy that could go stale.
 */
#include "game_data/theme/GameScreenThemeProvider.h"

#include "game_data/config/ConfigGroups.h"
#include "themes/ThemeManager.h"

namespace veltrix::game_data {

GameScreenThemeProvider::GameScreenThemeProvider(const ConfigGroups& configGroups) : _configGroups(configGroups) {
    DependsOn<ConfigGroups>();
    // The handler resolves the game screen's theme anew and passes that on to this provider's own
    // listeners.
    themes::ThemeManager::OnThemeChanged().Subscribe(this, &GameScreenThemeProvider::OnThemeChanged);
}

GameScreenTheme GameScreenThemeProvider::ResolveTheme(const ConfigGroups& configGroups) {
    return configGroups.Ui().GameScreenTheme();
}

bool GameScreenThemeProvider::IsWhiteTheme(const ConfigGroups& configGroups) {
    return ResolveTheme(configGroups) == game_data::GameScreenTheme::white;
}

}  // namespace veltrix::game_data
