/*
 * Answers look-ups in the kit's settings by a linear search, and chooses between whole sets of
 * settings by theme.
 */
#include "ui/kit/settings/KitSettings.h"

#include "themes/ThemeManager.h"

namespace veltrix::kit {
namespace {

template <class Pointer, class Value, class Field>
Pointer FindFirst(const std::vector<Pointer>& list, Value value, Field field) {
    // The field is a pointer to member, which the search applies through each smart pointer, so
    // the lists must hold no null entries.
    const auto found = std::ranges::find(list, value, field);
    return found == list.end() ? nullptr : *found;
}

}  // namespace

QuilBadgeStylePtr UiElementsQuilBadgeScriptableSettings::GetBadgeStyle(QuilBadgeStyle::StyleName name) const {
    return FindFirst(badgeStyles, name, &QuilBadgeStyle::name);
}

QuilButtonLayoutPtr UiElementsControllerScriptableSettings::GetButtonLayouts(ButtonLayoutType type) const {
    return FindFirst(buttonLayouts, type, &QuilButtonLayout::layout);
}

QuilButtonStylePtr UiElementsControllerScriptableSettings::GetButtonStyle(ButtonStyle style) const {
    return FindFirst(buttonStyles, style, &QuilButtonStyle::style);
}

KitSettingsPtr ThemedUiElementsSettingsController::GetSettings() const {
    for (const auto& [theme, settings] : _settings.themedSettings) {
        // The theme is asked for at every call, so a caller that keeps the result does not follow
        // a later change of theme.
        if (theme == themes::ThemeManager::ThemeStatic()) return settings;
    }
    return _settings.defaultSettings;
}

}  // namespace veltrix::kit
