#pragma once

#include "screens/win/rate_us/windows/RateUsWindowBase.h"

namespace veltrix::app {

/// The game's side of the rate-us module: the windows manager of whichever scene is current, looked up at each use.
class RateUsUIAdapter {
public:
    ui::IWindowsManager& WindowsManager() const;
    /// The module asks for its windows manager by calling its adapter.
    ui::IWindowsManager& operator()() const { return WindowsManager(); }

    void OpenPopup(screens::RateUsWindowSettings settings) const;
    void OpenFilteredPopup(screens::RateUsWindowSettings settings) const;
    /// Closes the plain window only, showing again what was under it.
    void ClosePopup() const;
};

}  // namespace veltrix::app
