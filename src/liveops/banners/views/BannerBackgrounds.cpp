#include "liveops/banners/views/BannerBackgrounds.h"

#include "engine/scene/Node.h"
#include "themes/ThemeManager.h"
#include "ui/framework/effects/gradients/UIGradient.h"

namespace veltrix::banners {

using themes::ThemeManager;

void ThemedBannerBackground::Init() {
    ThemeManager::OnThemeChanged().Subscribe(this, &ThemedBannerBackground::ApplyBackground);
}

void GradientBannerBackground::ApplyBackground() {
    const auto top = ThemeManager::GetColorStatic(_topColorKey);
    const auto down = ThemeManager::GetColorStatic(_downColorKey);
    auto* gradient = GetNode()->GetComponent<ui::UIGradient>();
    if (!top || !down || !gradient) return;
    gradient->color1 = *top;
    gradient->color2 = *down;
    gradient->ManualUpdate();
}

}  // namespace veltrix::banners
