#pragma once

#include "ui/kit/utils/EmptyTransition.h"

namespace veltrix::preparation {

/// A window transition that completes at once and does nothing else: it closes a promo popup under a finished event,
/// and the event screen goes back through it before opening the start screen.
using EventPreparationEmptyTransition = kit::EmptyTransition;

}  // namespace veltrix::preparation
