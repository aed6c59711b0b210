/*
 * Closes the store sheet by sending the window manager back with a closing transition that runs
 * from top to bottom.
 */
#include "screens/store/window/StoreFrontWindowController.h"

#include "ui/kit/transitions/QuilTransition.h"

namespace veltrix::screens {

void StoreFrontWindowController::Close() {
    _manager->Back(std::make_shared<kit::QuilTransitionWithManualAlpha>(kit::QuilTransitionType::Back,
                                                                        kit::QuilTransitionDirection::UpToDown));
}

}  // namespace veltrix::screens
