#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game_data/config/UiConfigGroup.h"

namespace veltrix::screens {

/// On a camera: paints the linear gradient behind everything, in the themes that ask for it.
class GradientCameraBackground final : public Component {
public:
    void Apply();
    void SetGradientOn(bool isOn);

private:
    void OnDestroy() override;

    /// Null while off.
    Ref<Node> _gradient;
};

/// On a camera: gives it the background colour of the game-screen theme.
class GameScreenThemeCameraColorSetter final : public Component {
public:
    struct ThemeColorEntry {
        game_data::GameScreenTheme theme;
        Color color;
    };

    explicit GameScreenThemeCameraColorSetter(std::vector<ThemeColorEntry> themeColors,
                                              Color defaultColor = Color::Hex(0x000000))
        : _themeColors(std::move(themeColors)), _defaultColor(defaultColor) {}

private:
    void Awake() override;

    std::vector<ThemeColorEntry> _themeColors;
    Color _defaultColor;
};

/// Lives for the whole run, and applies the theme to each scene's main camera once the configuration is known.
class CameraController final : public Component {
public:
    static CameraController* Create();

    void OnConfigGroupsInitialized();

private:
    void Awake() override;
    void Apply() const;

    bool _isInitialized = false;
};

}  // namespace veltrix::screens
