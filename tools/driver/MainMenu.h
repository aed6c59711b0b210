#pragma once

#include "core/container/ProjectContext.h"
#include "driver/Windows.h"
#include "game_services/Constants.h"
#include "game_services/modes/GameModeController.h"
#include "game_services/scenes/SceneHelper.h"

namespace veltrix::driver {

/// Loads the Menu scene anew, and runs until its main menu takes input.
inline void OpenMainMenu(Driver& driver) {
    using namespace game_services;
    SceneHelper::LoadScene(ProjectScenes::Menu,
                           [] { core::ProjectContext::Require<GameModeController>().OpenMainScreen(); });
    driver.Step();
    WaitForScreen(driver, constants::screen_id::kMainScreen);
}

}  // namespace veltrix::driver
