#pragma once

#include "core/container/ProjectContext.h"
#include "driver/Interruptions.h"
#include "driver/Windows.h"
#include "game_services/Constants.h"
#include "game_services/modes/GameModeController.h"
#include "game_services/scenes/SceneHelper.h"

namespace veltrix::driver {

/// Long enough for the events' greeting popups, whose packages the local back end serves at once.
constexpr double kGreetingSeconds = 0.5;

/// Loads the Menu scene anew, and runs until its main menu takes input.
inline void OpenMainMenu(Driver& driver) {
    using namespace game_services;
    SceneHelper::LoadScene(ProjectScenes::Menu,
                           [] { core::ProjectContext::Require<GameModeController>().OpenMainScreen(); });
    driver.Step();
    // A live event greets a player over the menu once, as soon as it can; what opens from the menu looks past it.
    const auto onTop = [] { return IsTopScreenReady() && TopScreen() == constants::screen_id::kMainScreen; };
    DismissUntil(driver, constants::screen_id::kMainScreen, onTop);
    driver.Wait(kGreetingSeconds);
    DismissUntil(driver, constants::screen_id::kMainScreen, onTop);
}

}  // namespace veltrix::driver
