#pragma once

#include <functional>
#include <span>

#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::driver {

/// A window of the kit's that a sample opens, and that the gallery offers a button for.
struct KitShowcase {
    const char* label;
    /// Of the window on top once it has opened.
    const char* screenId;
    /// Opens it over whatever is on top.
    std::function<void(ui::WindowsManager&)> open;
};

/// The popups, the bars, the loading screens and the faces.
std::span<const KitShowcase> KitShowcases();

void OpenFaces(ui::WindowsManager& windows);

}  // namespace veltrix::driver
