#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace veltrix::screens {

/// Appends to the sequence a swell of the label and its way back. A mirrored label stays mirrored.
void InsertCountPulse(const Sequence& sequence, Node& label, float swellDuration);

/// The pulse of a count that changes; `writeCount` runs just after it has begun.
Sequence PlayCountChange(Owner owner, Node& label, Action writeCount);

}  // namespace veltrix::screens
