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

/// The Menu scene's: returns to the tab's window, or opens it. Throws `std::out_of_range` for a tab that the game
/// lacks.
class MainMenuTabBarClickHandler final : public ITabBarClickHandler {
public:
    void HandleTabBarClick(kit::TabBarButtonType buttonType, ui::IWindowsManager* windows) override;
};

/// The Game scene's: loads the Menu scene, and passes the click on to that scene's handler.
class RedirectTabBarClickHandler final : public ITabBarClickHandler {
public:
    void HandleTabBarClick(kit::TabBarButtonType buttonType, ui::IWindowsManager* windows) override;
};

}  // namespace veltrix::screens
