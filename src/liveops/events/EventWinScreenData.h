#pragma once

#include "engine/base/Color.h"

namespace veltrix::events {

/// The colours in which an event dresses the win screen.
struct EventWinScreenData {
    Color gradientTop;
    Color gradientCenter;
    Color gradientBottom;
    Color overlayTop;
    Color overlayBottom;
    Color shadow;
    Color buttonFill;
};

}  // namespace veltrix::events
