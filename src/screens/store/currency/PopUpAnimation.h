#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace veltrix::screens {

/// Activates the group's node, and after the delay fades it in while it springs up from half its size. The spring is
/// cut off once the group has been opaque for `hold` seconds.
Sequence PlayPopUp(CanvasGroup& group, float delay, const Curve& spring, float hold);

}  // namespace veltrix::screens
