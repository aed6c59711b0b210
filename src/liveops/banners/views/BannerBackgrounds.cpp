/*
 * Paints banner backgrounds from the current theme. Init subscribes the virtual ApplyBackground,
 * so a theme change reaches the derived class's version, which looks up its keys and colours its
 * node.
 */
#include "liveops/banners/views/BannerBackgrounds.h"

#include "engine/scene/Node.h"
#include "themes/ThemeManager.h"
#include "ui/framework/effects/gradients/UIGradient.h"

namespace veltrix::banners {

using themes::ThemeManager;

void ThemedBannerBackground::Init() {
    ThemeManager::OnThemeChanged().Subscribe(this, &ThemedBannerBackground::ApplyBackground);
}

// Tries: a key that the theme lacks leaves the background as it is, which is no problem to report.
std::optional<Color> ThemedBannerBackground::TryGetColor(const themes::ThemeKey& key) {
    return ThemeManager::GetColorStatic(key, true);
}

// An empty answer keeps a missing key apart from a state that is false.
std::optional<bool> ThemedBannerBackground::TryGetState(const themes::ThemeKey& key) {
    return ThemeManager::GetStateStatic(key);
}

std::shared_ptr<Sprite> ThemedBannerBackground::TryGetSprite(const themes::ThemeKey& key) {
    return ThemeManager::GetSpriteStatic(key, true);
}

void GradientBannerBackground::ApplyBackground() {
    const auto top = TryGetColor(_topColorKey);
    const auto down = TryGetColor(_downColorKey);
    auto* gradient = GetNode()->GetComponent<ui::UIGradient>();
    // Both colours must be found before either is written, so the gradient never mixes an old one
    // with a new one.
    if (!top || !down || !gradient) return;
    gradient->color1 = *top;
    gradient->color2 = *down;
    gradient->ManualUpdate();
}

}  // namespace veltrix::banners
