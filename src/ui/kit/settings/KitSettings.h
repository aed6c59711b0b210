/*
 * Holds the kit's look as plain data, shared through pointers to const, so one set can serve many
 * controls. The look-ups go from an enum value to a layout, style or badge. Above them, a
 * controller maps a theme to a whole set and falls back to the default one.
 */
#pragma once

#include <memory>
#include <vector>

#include "ui/kit/badges/QuilBadgeStyle.h"
#include "ui/kit/buttons/QuilButtonLayout.h"
#include "ui/kit/buttons/QuilButtonStyle.h"

namespace veltrix::kit {

// Declared only, which is enough for a shared pointer; code that reads the emojis must include
// their full definition.
struct UiElementsEmojisScriptableSettings;

struct UiElementsQuilBadgeScriptableSettings {
    std::vector<QuilBadgeStylePtr> badgeStyles;

    QuilBadgeStylePtr GetBadgeStyle(QuilBadgeStyle::StyleName name) const;
};

/// The sizes and styles of the kit's controls. Each look-up gives the first match, or null.
struct UiElementsControllerScriptableSettings {
    UiElementsQuilBadgeScriptableSettings badges;
    std::shared_ptr<const UiElementsEmojisScriptableSettings> emojis;
    std::vector<QuilButtonLayoutPtr> buttonLayouts;
    std::vector<QuilButtonStylePtr> buttonStyles;
    // Read at each press of a segment, and only decides whether its title shrinks.
    bool enableSegmentedControlsScaleAnimation = true;

    QuilButtonLayoutPtr GetButtonLayouts(ButtonLayoutType type) const;
    QuilButtonStylePtr GetButtonStyle(ButtonStyle style) const;
    QuilBadgeStylePtr GetBadgeStyle(QuilBadgeStyle::StyleName name) const { return badges.GetBadgeStyle(name); }
};

using KitSettingsPtr = std::shared_ptr<const UiElementsControllerScriptableSettings>;

/// The settings that the game ships with.
KitSettingsPtr BuiltInKitSettings();

// `theme` is compared with the current theme's number; for duplicates the first entry wins.
struct ThemedUiElementsSettingsContainer {
    int theme = 0;
    KitSettingsPtr settings;
};

struct ThemedUiElementsControllerScriptableSettings {
    // Returned for a theme without an entry. If this is null, so is the result.
    KitSettingsPtr defaultSettings;
    std::vector<ThemedUiElementsSettingsContainer> themedSettings;
};

/// Picks the kit settings of the current theme.
class ThemedUiElementsSettingsController : public Object {
public:
    explicit ThemedUiElementsSettingsController(ThemedUiElementsControllerScriptableSettings settings)
        : _settings(std::move(settings)) {}

    const ThemedUiElementsControllerScriptableSettings& Settings() const { return _settings; }
    KitSettingsPtr GetSettings() const;

private:
    ThemedUiElementsControllerScriptableSettings _settings;
};

}  // namespace veltrix::kit
