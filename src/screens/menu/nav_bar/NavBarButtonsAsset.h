#pragma once

#include "screens/menu/nav_bar/NavBarConfig.h"

namespace veltrix::screens {

/// What a button of the navigation bar shows: an icon of the icon font, or else a string.
struct NavBarButtonTemplate {
    NavBarButtonType type = NavBarButtonType::Undefined;
    std::string icon;
    std::string textKey;
    float minWidth = 44;
};

/// The buttons that a navigation bar can make.
struct NavBarButtonsAsset {
    /// One of every type but `Undefined`.
    static const NavBarButtonsAsset& Default();

    /// The first of that type, or null.
    const NavBarButtonTemplate* TryGetButton(NavBarButtonType type) const;

    std::vector<NavBarButtonTemplate> buttons;
};

}  // namespace veltrix::screens
