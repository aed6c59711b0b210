#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/base/Color.h"

namespace veltrix::engine {
class Sprite;
}

namespace veltrix::themes {

struct ThemeSprite {
    std::shared_ptr<Sprite> sprite;
    /// As authored; whoever applies it reads 0 as 1.
    float ppuMultiplier = 1;
};

/// One feature's themed values, by case-sensitive key. This engine has no editor assets: the setting kinds keyed by
/// enumerators or by texts, with or without states, all come to this one table read from a theme file, and an
/// enumerator stands for its name (`ThemeKey`).
struct ThemeTable {
    template <class Value>
    using Column = std::unordered_map<std::string, Value>;

    std::string settingName;
    Column<Color> colors;
    Column<ThemeSprite> sprites;
    Column<bool> states;

    template <class Value>
    std::optional<Value> Find(Column<Value> ThemeTable::* column, const std::string& key) const {
        const auto found = (this->*column).find(key);
        return found == (this->*column).end() ? std::nullopt : std::optional(found->second);
    }
};

}  // namespace veltrix::themes
