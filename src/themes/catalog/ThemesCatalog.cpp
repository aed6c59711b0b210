/*
 * Answers lookups by theme id with two fallbacks: a missing entry is replaced by the default
 * theme, and a key that a theme lacks is sought in the default one. Pick does the first and serves
 * names and status bar styles directly; GetValue adds the second for colours, sprites and states.
 */
#include "themes/catalog/ThemesCatalog.h"

namespace veltrix::themes {

ThemesCatalog::ThemesCatalog(std::vector<std::optional<ThemeSettings>> themes, int defaultThemeIndex)
    : _themes(std::move(themes)), _defaultThemeIndex(defaultThemeIndex) {}

// The retry passes the default index, so it can happen only once: a default that is missing too
// gives null.
const ThemeSettings* ThemesCatalog::Pick(int themeId) const {
    if (themeId < 0 || themeId >= Count()) return nullptr;
    if (_themes[themeId]) return &*_themes[themeId];
    // A catalogue's default is meant to be one of its entries; one that is not is a missing default, not a crash.
    return themeId != _defaultThemeIndex ? Pick(_defaultThemeIndex) : nullptr;
}

template <class Value>
std::optional<Value> ThemesCatalog::GetValue(int themeId, ThemeTable::Column<Value> ThemeTable::* column,
                                             const std::string& key) const {
    const ThemeSettings* theme = Pick(themeId);
    if (!theme) return std::nullopt;
    for (const ThemeTable& table : theme->settings) {
        if (auto value = table.Find(column, key)) return value;
    }
    // Common states are passed over even if a file defines them, and the search moves on to the
    // default theme.
    if (auto value = theme->common.Find(column, key); value && !std::is_same_v<Value, bool>) return value;
    // Comparing the picked themes, not the ids, spares a repeated search: with default 0 and entry
    // 2 missing, id 2 has already searched theme 0.
    return theme == Pick(_defaultThemeIndex) ? std::nullopt : GetValue(_defaultThemeIndex, column, key);
}

std::optional<std::string> ThemesCatalog::GetThemeName(int themeId) const {
    const ThemeSettings* theme = Pick(themeId);
    return theme ? std::optional(theme->themeName) : std::nullopt;
}

std::optional<Color> ThemesCatalog::GetColor(int themeId, const std::string& key) const {
    return GetValue(themeId, &ThemeTable::colors, key);
}

std::optional<ThemeSprite> ThemesCatalog::GetSpriteExtended(int themeId, const std::string& key) const {
    return GetValue(themeId, &ThemeTable::sprites, key);
}

std::optional<bool> ThemesCatalog::GetState(int themeId, const std::string& key) const {
    return GetValue(themeId, &ThemeTable::states, key);
}

std::optional<core::StatusBarStyle> ThemesCatalog::GetStatusBarStyle(int themeId, bool useDefault) const {
    const ThemeSettings* theme = Pick(themeId);
    if (!theme) return std::nullopt;
    return useDefault ? theme->defaultStatusBarStyle : theme->alternativeStatusBarStyle;
}

}  // namespace veltrix::themes
