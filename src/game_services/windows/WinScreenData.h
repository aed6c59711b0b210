#pragma once

#include <map>
#include <optional>

#include "engine/render/RenderTexture.h"
#include "game_services/features/IRateUs.h"
#include "game_services/modes/GameDataPtr.h"
#include "ui/framework/windows/IWindowsManager.h"

namespace veltrix::game_services {

/// The miniature of the finished board.
struct WinScreenImageAnimationData {
    RenderTexturePtr previewRenderTexture;
    /// Makes the arrows appear on it.
    Action arrowsAppearCallback;
};

/// What the board hands to the game mode when it is time for the win screen.
struct WinScreenOpeningData {
    /// Without one, the current scene's.
    Ref<ui::IWindowsManager> windowsManager;
    GameDataPtr gameData;
    std::optional<WinScreenImageAnimationData> winScreenImageAnimationData;
    ui::TransitionPtr transition;
};

/// What the win screen is opened with.
struct WinScreenConfig {
    RateUsPlacement rateUsPlacement = RateUsPlacement::core;
    std::optional<WinScreenImageAnimationData> winScreenImageAnimationData;
};

enum class WinScreenButtonType : int32_t { Next, Continue, Main };

/// The buttons to show, and what each does.
using WinScreenButtonsConfig = std::map<WinScreenButtonType, Action>;

}  // namespace veltrix::game_services
