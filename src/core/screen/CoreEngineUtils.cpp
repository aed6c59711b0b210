/*
 * Derives the status bar's height from the safe area's upper edge, and pixels from points by the
 * screen's scale.
 */
#include "core/screen/CoreEngineUtils.h"

#include "engine/scene/Screen.h"

namespace veltrix::core {

int CoreEngineUtils::GetStatusBarHeight() const {
    // Y counts from the bottom: a height of 2400 with a safe area ending at 2300 gives 100.
    return Screen::Height() - RoundToInt(Screen::SafeArea().Max().y);
}

int CoreEngineUtils::PointsToPixels(int points) const {
    return RoundToInt(points * Screen::Scale());
}

}  // namespace veltrix::core
