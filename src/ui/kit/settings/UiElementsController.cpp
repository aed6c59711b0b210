/*
 * Asks the project context at every call and keeps no pointer of its own.
 */
#include "ui/kit/settings/UiElementsController.h"

#include "core/container/ProjectContext.h"

namespace veltrix::kit {

UiElementsController* UiElementsController::Find() {
    return core::ProjectContext::TryGetInstance<UiElementsController>();
}

}  // namespace veltrix::kit
