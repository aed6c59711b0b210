/*
 * Raises one event per late update if the node's world corners differ from those kept last or it
 * was marked dirty.
 */
#include "ui/kit/layout/AnchorPoint.h"

namespace veltrix::kit {

void AnchorPoint::LateUpdate() {
    const std::array<Vec2, 4> corners = GetNode()->WorldCorners();
    if (std::exchange(_corners, corners) != corners) _isDirty = true;
    if (std::exchange(_isDirty, false)) HasChanged.Raise();
}

}  // namespace veltrix::kit
