#pragma once

#include <optional>

#include "engine/base/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "themes/ThemeKey.h"

namespace veltrix::banners {

class BannerBackgroundBase : public Component {
public:
    virtual void Init() {}
    virtual void ApplyBackground() {}
};

/// Applies itself again whenever the theme changes.
class ThemedBannerBackground : public BannerBackgroundBase {
public:
    void Init() override;

protected:
    // The current theme's values; none when the theme lacks the key.
    static std::optional<Color> TryGetColor(const themes::ThemeKey& key);
    static std::optional<bool> TryGetState(const themes::ThemeKey& key);
    static std::shared_ptr<Sprite> TryGetSprite(const themes::ThemeKey& key);
};

/// Colours the `ui::UIGradient` on its node.
class GradientBannerBackground final : public ThemedBannerBackground {
public:
    GradientBannerBackground(themes::ThemeKey topColorKey, themes::ThemeKey downColorKey)
        : _topColorKey(std::move(topColorKey)), _downColorKey(std::move(downColorKey)) {}

    void ApplyBackground() override;

private:
    themes::ThemeKey _topColorKey;
    themes::ThemeKey _downColorKey;
};

}  // namespace veltrix::banners
