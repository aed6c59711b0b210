#pragma once

#include "driver/Driver.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::driver {

/// The current scene's windows manager, once the game has started.
ui::WindowsManager& Windows(Driver& driver);

/// The top window's screen id, or empty.
std::string TopScreen();

/// Whether there is a top window and it takes input.
bool IsTopScreenReady();

/// Runs until that window is on top and takes input; throws after that many seconds.
void WaitForScreen(Driver& driver, const std::string& screenId, double seconds = 20);

/// The same for a win screen, closing the rating prompt that a win now and then brings over it.
void WaitForWinScreen(Driver& driver, const std::string& screenId, double seconds = 20);

}  // namespace veltrix::driver
