#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "themes/IThemeProvider.h"

namespace veltrix::test {

/// An event's own theme: one colour per key, the states it is given, and a name that follows the app's theme.
struct FixedTheme : themes::IThemeProvider {
    explicit FixedTheme(std::map<std::string, Color> colors) : colors(std::move(colors)) {}
    std::optional<Color> GetColor(const std::string& key) const override {
        const auto found = colors.find(key);
        return found == colors.end() ? std::nullopt : std::optional(found->second);
    }
    std::optional<themes::ThemeSprite> GetSpriteExtended(const std::string&) const override { return {}; }
    std::optional<bool> GetState(const std::string& key) const override {
        const auto found = states.find(key);
        return found == states.end() ? std::nullopt : std::optional(found->second);
    }
    void ThemeChanged(const std::string& name) override { themeName = name; }

    std::map<std::string, Color> colors;
    std::map<std::string, bool> states;
    std::string themeName = "unset";
};

/// A distinct shade for each key, 0x101010 apart from the first.
inline std::map<std::string, Color> Shades(std::initializer_list<std::string_view> keys, uint32_t first = 0x101010) {
    std::map<std::string, Color> colors;
    for (const std::string_view key : keys) {
        colors[std::string(key)] = Color::Hex(first);
        first += 0x101010;
    }
    return colors;
}

}  // namespace veltrix::test
