#include "engine/host/Presenting.h"

#include <algorithm>

namespace veltrix::engine {
namespace {

using namespace std::chrono_literals;

/// A change within this share of the screen is shown without a swap.
constexpr int64_t kSmallChangeShare = 4;
/// A swap may wait for the display's next refreshes, and would then cover what was put into the window after it.
constexpr auto kSwapSettles = 100ms;

int64_t Area(Vec2Int size) {
    return static_cast<int64_t>(size.x) * size.y;
}

}  // namespace

void Presenting::ShowWhole(bool resized) {
    // The driver learns a window's new size only at a swap, so the first whole frame after a change of size still
    // lands in a buffer of the old size, stale and shifted, which small changes would then only patch. A second swap
    // shows it at the new size.
    _wholeSwapsDue = std::max(_wholeSwapsDue, resized ? 2 : 1);
}

Presenting::Way Presenting::Choose(const PixelBox& changed, Vec2Int screen, bool canShowParts, Moment now) const {
    if (_wholeSwapsDue > 0) return Way::Whole;
    if (changed.IsEmpty()) return Way::Nothing;
    // A small change, such as a countdown's next second, is put into the window alone and shown at once. Anything
    // larger is swapped in whole, in step with the display.
    const bool isSmall =
        canShowParts && now - _lastSwap > kSwapSettles &&
        Area({changed.right - changed.left, changed.top - changed.bottom}) * kSmallChangeShare <= Area(screen);
    return isSmall ? Way::Part : Way::Whole;
}

void Presenting::Swapped(Moment now) {
    _wholeSwapsDue = std::max(_wholeSwapsDue - 1, 0);
    _lastSwap = now;
}

}  // namespace veltrix::engine
