/*
 * Carries plain values from the game window's controller to its view, so that the view needs no
 * access to the game mode or the saves.
 */
#pragma once

#include <string>
#include <vector>

#include "game_data/inventory/BoosterType.h"
#include "screens/menu/nav_bar/NavBarConfig.h"

namespace veltrix::screens {

/// What the game window shows around one level.
struct GameDisplayConfig {
    NavBarButtonTypes navBarButtonsLeft;
    NavBarButtonTypes navBarButtonsRight;
    std::string navBarTitleText;
    std::string difficultyKey;
    bool isMovesLevel = false;
    std::vector<game_data::BoosterType> boosterButtons;
    bool hasBoosterTutorial = false;
    // Filled from the in-app settings of the config groups, not from the level.
    bool hasNoAdsPromoteButton = false;
    bool showProgressBar = false;
};

}  // namespace veltrix::screens
