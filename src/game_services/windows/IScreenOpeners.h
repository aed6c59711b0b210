#pragma once

#include "game_services/windows/WinScreenData.h"

namespace veltrix::game_services {

/// Opens the win screen, and names its controller type to those who look for it in a stack.
class IWinScreenOpener {
public:
    virtual ~IWinScreenOpener() = default;

    virtual TypeKey WindowType() const = 0;
    virtual void Open(ui::IWindowsManager& windows, WinScreenConfig config, ui::TransitionPtr transition) = 0;
};

/// The same for the main menu.
class IMainScreenOpener {
public:
    virtual ~IMainScreenOpener() = default;

    virtual TypeKey WindowType() const = 0;
    virtual void Open(ui::IWindowsManager& windows) = 0;
};

}  // namespace veltrix::game_services
