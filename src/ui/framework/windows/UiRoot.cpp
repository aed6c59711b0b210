/*
 * Assembles one root node that carries the canvas, its scaler and the windows manager, and hands
 * back the manager.
 */
#include "ui/framework/windows/UiRoot.h"

#include "engine/render/Camera.h"
#include "engine/ui/builder/Containers.h"
#include "engine/ui/canvas/Canvas.h"
#include "ui/framework/windows/DefaultBackButtonListener.h"
#include "ui/framework/windows/layout/CanvasScalerUtil.h"

namespace veltrix::ui {

WindowsManager& CreateUiRoot(const UiRootOptions& options) {
    Element root = Layer(options.sortingOrder)
                       .Name("Windows")
                       .Set<Canvas>([&](Canvas& canvas) { canvas.SetWorldCamera(options.camera); })
                       .With<CanvasScalerUtil>()
                       .With<WindowsManager>();
    if (options.listensToBackKey) root.With<DefaultBackButtonListener>();
    // The manager is returned by reference, so the element must keep the `WindowsManager` added
    // above.
    return *Build<WindowsManager>(nullptr, root);
}

}  // namespace veltrix::ui
