/*
 * Links the themed elements to `ThemeManager`: `Resolve` asks its static look-ups, and `Show` puts
 * the value on a target that `ApplyTheme` has already tested.
 */
#include "themes/ThemedElements.h"

#include "themes/ThemeManager.h"

namespace veltrix::themes {

std::optional<Color> ThemedColorData::Resolve(const ThemeKey& key) {
    // Not marked optional, so a missing colour is reported.
    return ThemeManager::GetColorStatic(key);
}

void ThemedColorData::Show(Color color) const {
    target->SetColor(useAlpha ? color : color.WithAlpha(target->Alpha()));
}

std::optional<ThemeSprite> ThemedSpriteData::Resolve(const ThemeKey& key) {
    return ThemeManager::GetSpriteExtendedStatic(key);
}

void ThemedSpriteData::Show(const ThemeSprite& sprite) const {
    target->SetSprite(sprite.sprite);
    // A multiplier of 0 is shown as 1.
    if (usePpu) target->SetPixelsPerUnitMultiplier(sprite.ppuMultiplier == 0 ? 1 : sprite.ppuMultiplier);
    // Follows `SetSprite`, so that the size comes from the new sprite.
    if (isSetNativeSize) target->SetNativeSize();
}

std::optional<bool> ThemedStateData::Resolve(const ThemeKey& key) {
    return ThemeManager::GetStateStatic(key);
}

}  // namespace veltrix::themes
