#pragma once

#include "engine/base/Event.h"
#include "themes/IThemeProvider.h"
#include "themes/ThemeKey.h"
#include "themes/ThemesDataController.h"
#include "themes/ThemesLog.h"
#include "themes/catalog/ThemesCatalog.h"

namespace veltrix::themes {

/// The current theme. Screens use the static operations, which find nothing until a manager has had its `Init`.
class ThemeManager : public Object {
public:
    ThemeManager();

    /// Loads the stored theme id and makes this the instance, without raising an event.
    void Init(std::shared_ptr<const ThemesCatalog> catalog, core::IDataProvider* migrationSource = nullptr);
    static ThemeManager* Instance();

    int Theme() const { return _dataController.CurrentTheme(); }
    /// Any id is taken; one outside the catalogue leaves every look-up to the providers.
    void SetTheme(int themeId) { _dataController.SetCurrentTheme(themeId); }
    std::vector<std::string> GetThemeNames() const;

    /// From the catalogue alone.
    std::optional<Color> GetColor(const ThemeKey& key) const;
    std::shared_ptr<Sprite> GetSprite(const ThemeKey& key) const;
    std::optional<ThemeSprite> GetSpriteExtended(const ThemeKey& key) const;
    std::optional<bool> GetState(const ThemeKey& key) const;

    /// The catalogue given to `Init`, or null before it.
    const std::shared_ptr<const ThemesCatalog>& Catalog() const { return _catalog; }
    const ThemesDataController& DataController() const { return _dataController; }

    /// -1 without an instance.
    static int ThemeStatic();
    static void SetThemeStatic(int themeId);
    static int ThemeCount();
    static std::optional<std::string> ThemeName();

    /// From the catalogue, then from each provider. A colour or sprite that none has is reported as a problem,
    /// unless the caller has a fallback and says that it is optional.
    static std::optional<Color> GetColorStatic(const ThemeKey& key, bool isOptional = false);
    static std::shared_ptr<Sprite> GetSpriteStatic(const ThemeKey& key, bool isOptional = false);
    static std::optional<ThemeSprite> GetSpriteExtendedStatic(const ThemeKey& key, bool isOptional = false);
    static std::optional<bool> GetStateStatic(const ThemeKey& key);

    static void RegisterThemeProvider(IThemeProvider* provider);
    static bool UnregisterThemeProvider(IThemeProvider* provider);

    static Event<>& OnThemeChanged();
    virtual void InvokeThemeChange() const { OnThemeChanged().Raise(); }

private:
    void ThemeChanged(int themeId);

    std::shared_ptr<const ThemesCatalog> _catalog;
    ThemesDataController _dataController;
};

/// The colour for a key, or transparent black.
inline Color ColorOf(const ThemeKey& key) {
    return ThemeManager::GetColorStatic(key).value_or(Color::Clear());
}

}  // namespace veltrix::themes
