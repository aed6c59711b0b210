/*
 * Chooses user interface templates by the theme of the game screen, from a list that pairs themes
 * with settings and one default beside it. InAppUiSettingsProvider builds on that choice: it
 * overrides the GetView look-up alone, for which it keeps its own list of views, and inherits the
 * other look-ups and replacements. Both classes take their lists by value at construction and
 * declare no way to add entries later.
 */
#pragma once

#include "game_data/config/UiConfigGroup.h"
#include "ui/framework/windows/settings/UiSceneSettingsBase.h"

namespace veltrix::game_services {

/// Passes every question on to the templates of the game screen's current theme, or else to the default ones.
class ThemedUiSettingsProvider : public ui::UiSceneSettingsBase {
public:
    // Ties one theme to the settings that answer for it.
    struct Entry {
        game_data::GameScreenTheme theme;
        ui::UiSceneSettingsPtr settings;
    };

    // An omitted list leaves no theme entries, so the default settings are then the only ones held
    // here.
    explicit ThemedUiSettingsProvider(ui::UiSceneSettingsPtr defaultSettings, std::vector<Entry> sceneSettings = {})
        : _sceneSettings(std::move(sceneSettings)), _defaultSettings(std::move(defaultSettings)) {}

    /// May be null.
    virtual ui::UiSceneSettingsPtr GetActiveSettings() const;

    ui::UiTemplate GetViewController(TypeKey type, bool isTablet) override;
    ui::UiTemplate GetTemplate(TypeKey type, bool isTablet) override;
    ui::UiTemplate GetView(TypeKey type, bool isTablet, ui::QuilScreenOrientation orientation) override;
    bool ReplaceTemplate(TypeKey type, const ui::UiTemplate& replacement, bool isTablet) override;
    bool ReplaceViewController(TypeKey type, const ui::UiTemplate& replacement, bool isTablet) override;
    bool ReplaceView(TypeKey type, const ui::UiTemplate& replacement, bool isTablet) override;
    std::vector<ui::UiTemplate> GetAllVc(bool isTablet) override;
    std::vector<ui::UiTemplate> GetAllView(bool isTablet) override;
    std::vector<ui::UiTemplate> GetAllTemplates(bool isTablet) override;

private:
    std::vector<Entry> _sceneSettings;
    ui::UiSceneSettingsPtr _defaultSettings;
};

/// Also swaps in other views, on any device, while the in-app features are on.
class InAppUiSettingsProvider final : public ThemedUiSettingsProvider {
public:
    // Both base arguments may be left out, which gives a provider with a null default and no theme
    // entries, holding just the replaced views.
    explicit InAppUiSettingsProvider(std::vector<ui::UiTemplate> replacedViews,
                                     ui::UiSceneSettingsPtr defaultSettings = nullptr,
                                     std::vector<Entry> sceneSettings = {})
        : ThemedUiSettingsProvider(std::move(defaultSettings), std::move(sceneSettings)),
          _windowViewsReplacedTemplates(std::move(replacedViews)) {}

    // Being virtual, this also takes the calls made through a base pointer or reference.
    ui::UiTemplate GetView(TypeKey type, bool isTablet, ui::QuilScreenOrientation orientation) override;

private:
    std::vector<ui::UiTemplate> _windowViewsReplacedTemplates;
};

}  // namespace veltrix::game_services
