#pragma once

#include "game_services/ui/ThemedUiSettingsProvider.h"
#include "themes/ThemeManager.h"

namespace veltrix::screens {

struct ThemeUiSceneSettingsContainer {
    int theme = 0;
    /// May be null: that theme then has no templates here.
    ui::UiSceneSettingsPtr uiSceneSettings;
};

/// Takes a scene's templates from the colour theme that is current when they are asked for.
class ThemeUiSceneSettingsProvider final : public game_services::ThemedUiSettingsProvider {
public:
    ThemeUiSceneSettingsProvider(ui::UiSceneSettingsPtr defaultSettings,
                                 std::vector<ThemeUiSceneSettingsContainer> themeSettings)
        : ThemedUiSettingsProvider(nullptr),
          _defaultSettings(std::move(defaultSettings)),
          _themeSettings(std::move(themeSettings)) {}

    ui::UiSceneSettingsPtr GetActiveSettings() const override {
        for (const ThemeUiSceneSettingsContainer& container : _themeSettings) {
            if (container.theme == themes::ThemeManager::ThemeStatic()) return container.uiSceneSettings;
        }
        return _defaultSettings;
    }

private:
    ui::UiSceneSettingsPtr _defaultSettings;
    std::vector<ThemeUiSceneSettingsContainer> _themeSettings;
};

}  // namespace veltrix::screens
