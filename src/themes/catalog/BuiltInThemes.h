#pragma once

#include <functional>

#include "themes/catalog/ThemesCatalog.h"

namespace veltrix::themes {

/// Reads one feature's file, named by its "settingName" or else by `settingName`. Throws on a malformed one.
///
///     {"settingName": "QuilKit",
///      "colors":  {"Title": "@Ink", "Dimming": "@Ink 0.5", "Spark": "#FFE9A8"},
///      "sprites": {"Coin": "store/coin", "Gear": "icon:settings", "Card": {"name": "kit/card", "ppu": 2}},
///      "states":  {"ShowsShadow": true}}
ThemeTable ParseThemeTable(std::string settingName, std::string_view json);

/// The shipped catalogue. Theme 0 is the files of assets/themes/light, one for each feature; they share one space of
/// keys, so a key that two of them define is reported as a problem. `adjust` may replace a feature's setting, as the
/// game does with its overrides of a module's, before that check.
std::shared_ptr<ThemesCatalog> LoadBuiltInThemes(const std::function<void(ThemeSettings&)>& adjust = {});

}  // namespace veltrix::themes
