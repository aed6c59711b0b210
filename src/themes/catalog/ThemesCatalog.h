#pragma once

#include <vector>

#include "core/app/StatusBarStyle.h"
#include "engine/base/Object.h"
#include "themes/catalog/ThemeTable.h"

namespace veltrix::themes {

/// One theme.
struct ThemeSettings {
    std::string themeName;
    core::StatusBarStyle defaultStatusBarStyle = core::StatusBarStyle::Default;
    core::StatusBarStyle alternativeStatusBarStyle = core::StatusBarStyle::Default;
    /// Searched in order, before the common values.
    std::vector<ThemeTable> settings;
    /// Colours and sprites only: there are no common states.
    ThemeTable common;
};

/// The themes by id. What a theme lacks, the default theme answers; an id outside the list finds nothing.
class ThemesCatalog : public Object {
public:
    /// An entry may be missing.
    explicit ThemesCatalog(std::vector<std::optional<ThemeSettings>> themes, int defaultThemeIndex = 0);

    int Count() const { return static_cast<int>(_themes.size()); }
    /// A missing entry goes by the default theme's name.
    std::optional<std::string> GetThemeName(int themeId) const;

    std::optional<Color> GetColor(int themeId, const std::string& key) const;
    std::optional<ThemeSprite> GetSpriteExtended(int themeId, const std::string& key) const;
    std::optional<bool> GetState(int themeId, const std::string& key) const;
    std::optional<core::StatusBarStyle> GetStatusBarStyle(int themeId, bool useDefault) const;

private:
    const ThemeSettings* Pick(int themeId) const;
    template <class Value>
    std::optional<Value> GetValue(int themeId, ThemeTable::Column<Value> ThemeTable::* column,
                                  const std::string& key) const;

    std::vector<std::optional<ThemeSettings>> _themes;
    int _defaultThemeIndex;
};

}  // namespace veltrix::themes
