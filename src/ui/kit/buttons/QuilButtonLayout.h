/*
 * Describes one size of button and how its background gets a sprite. A layout holds plain
 * measurements and shares a const sprite object, which writes to the image handed to it and keeps
 * no reference to that image. Dressing happens in ApplyButtonSprite, and a theme change repeats it
 * only for the sprite that comes from the theme.
 */
#pragma once

#include <memory>

#include "engine/ui/graphics/Image.h"
#include "localization/fonts/ProjectFontStyle.h"
#include "themes/ThemeKey.h"

namespace veltrix::kit {

/// Dresses a button's background in a sprite.
class QuilButtonSpriteBase {
public:
    virtual ~QuilButtonSpriteBase() = default;

    /// These accept null.
    virtual void ApplyButtonSprite(Image* image) const = 0;
    // Does nothing by default, since a sprite that does not depend on the theme stays right when
    // the theme changes.
    virtual void OnThemeChanged(Image*) const {}
};

/// A fixed, sliced sprite.
class QuilButtonSprite : public QuilButtonSpriteBase {
public:
    explicit QuilButtonSprite(SpritePtr sprite) : _sprite(std::move(sprite)) {}

    void ApplyButtonSprite(Image* image) const override;

private:
    SpritePtr _sprite;
};

/// A sprite of the theme.
class QuilButtonThemeSprite : public QuilButtonSpriteBase {
public:
    explicit QuilButtonThemeSprite(themes::ThemeKey key, bool overridePpu = false)
        : _keySprite(std::move(key)), _overridePpu(overridePpu) {}

    void ApplyButtonSprite(Image* image) const override;
    void OnThemeChanged(Image* image) const override { ApplyButtonSprite(image); }

private:
    themes::ThemeKey _keySprite;
    bool _overridePpu;
};

enum class ButtonLayoutType { None, Small, Medium, Large };

/// One size of button.
struct QuilButtonLayout {
    ButtonLayoutType layout = ButtonLayoutType::Large;
    int height = 50;
    int textHeight = 22;
    int textPadding = 24;
    float backgroundPixelPerUnitMultiplier = 1;
    float shadowPixelPerUnitMultiplier = 1;
    // Null until set, so a layout left at its defaults has no sprite to apply.
    std::shared_ptr<const QuilButtonSpriteBase> buttonSpriteSettings;
    localization::ProjectFontStyle fontStyle = localization::ProjectFontStyle::BodyBlack;
};

using QuilButtonLayoutPtr = std::shared_ptr<const QuilButtonLayout>;

}  // namespace veltrix::kit
