#pragma once

#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::engine {
class Camera;
}

namespace veltrix::ui {

struct UiRootOptions {
    int sortingOrder = 0;
    /// Without one the canvas is drawn over all cameras.
    Camera* camera = nullptr;
    bool listensToBackKey = true;
};

/// Builds a scene's UI: a canvas in points with its scaler and its windows manager, which the caller gives its
/// settings and then initialises.
WindowsManager& CreateUiRoot(const UiRootOptions& options = {});

}  // namespace veltrix::ui
