#pragma once

#include <vector>

#include "engine/ui/builder/Element.h"
#include "game_data/config/UiConfigGroup.h"
#include "ui/framework/windows/settings/UiSceneSettingsBase.h"

namespace veltrix::screens {

enum class GameWindowBackgroundType : int32_t { SingleColor, EllipseGradient, LinearGradient };
/// The fades come in the same kinds as the backgrounds that they blend into.
using GameWindowBackgroundFadeType = GameWindowBackgroundType;

/// What a game-screen theme asks for. An unknown theme throws `std::out_of_range`.
class GameScreenThemeExtension {
public:
    static game_data::GameScreenTheme Current();
    static GameWindowBackgroundType GetBackgroundType(game_data::GameScreenTheme theme);
    static GameWindowBackgroundFadeType GetFadeType(game_data::GameScreenTheme theme) {
        return GetBackgroundType(theme);
    }
    /// The global fade's own rule, so that the camera behind the game and the fade over it agree.
    static bool UseLinearGradientGlobalFade(game_data::GameScreenTheme theme);
};

/// A template for each kind of background.
struct ThemeTemplates {
    struct Item {
        GameWindowBackgroundType type;
        ui::Element element;
    };

    ui::Element defaultTemplate;
    std::vector<Item> items;

    /// The first item of that type, else the default.
    ui::Element GetTemplate(GameWindowBackgroundType type) const;
    ui::Element GetBackgroundTemplate() const;
    ui::Element GetFadeTemplate() const;
};

/// The scene settings that go with a game-screen theme.
struct GameSceneUiSettingsContainer {
    game_data::GameScreenTheme theme = game_data::GameScreenTheme::white;
    ui::UiSceneSettingsPtr settings;
};

}  // namespace veltrix::screens
