#pragma once

#include <optional>
#include <string>

#include "themes/catalog/ThemeTable.h"

namespace veltrix::themes {

/// Answers what the catalogue does not, such as the colours of a downloaded event.
class IThemeProvider {
public:
    virtual ~IThemeProvider() = default;

    virtual std::optional<Color> GetColor(const std::string& key) const = 0;
    /// Also the plain sprite look-up, which only leaves out the multiplier.
    virtual std::optional<ThemeSprite> GetSpriteExtended(const std::string& key) const = 0;
    virtual std::optional<bool> GetState(const std::string& key) const = 0;
    virtual void ThemeChanged(const std::string& themeName) = 0;
};

}  // namespace veltrix::themes
