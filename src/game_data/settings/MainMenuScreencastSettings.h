#pragma once

namespace veltrix::game_data {

/// How the main menu looks while a screencast is recorded.
struct MainMenuScreencastSettings {
    bool showContinue = false;
};

}  // namespace veltrix::game_data
