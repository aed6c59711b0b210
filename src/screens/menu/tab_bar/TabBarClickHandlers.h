#pragma once

#include "ui/kit/tab_bar/TabBarButton.h"

namespace veltrix::ui {
class IWindowsManager;
}

namespace veltrix::screens {

/// What a scene does when a tab is clicked.
class ITabBarClickHandler {
public:
    virtual ~ITabBarClickHandler() = default;

    /// `windows` may be null.
    virtual void HandleTabBarClick(kit::TabBarButtonType buttonType, ui::IWindowsManager* windows) = 0;
};

/// A handler with the scene's windows manager, taken from the container on first use and kept.
class TabBarClickHandlerBase : public ITabBarClickHandler {
protected:
    ui::IWindowsManager& WindowsManager();

private:
    ui::IWindowsManager* _windowsManager = nullptr;
};

/// The Menu scene's: returns to the tab's window, or opens it. Throws `std::out_of_range` for a tab that the game
/// lacks.
class MainMenuTabBarClickHandler final : public TabBarClickHandlerBase {
public:
    void HandleTabBarClick(kit::TabBarButtonType buttonType, ui::IWindowsManager* windows) override;
};

/// The Game scene's: loads the Menu scene, and passes the click on to that scene's handler.
class RedirectTabBarClickHandler final : public TabBarClickHandlerBase {
public:
    void HandleTabBarClick(kit::TabBarButtonType buttonType, ui::IWindowsManager* windows) override;
};

}  // namespace veltrix::screens
