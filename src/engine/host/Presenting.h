#pragma once

#include <chrono>

#include "engine/base/Math.h"
#include "engine/render/Recording.h"

namespace veltrix::engine {

/// Chooses how each frame reaches a window: not at all, as a small part put into the window itself, or swapped in
/// whole.
class Presenting {
public:
    using Moment = std::chrono::steady_clock::time_point;
    enum class Way { Nothing, Part, Whole };

    /// All of the window is shown again, as after it was uncovered or changed size.
    void ShowWhole(bool resized);
    /// Whether a frame is due even if nothing changed on the screen.
    bool IsDue() const { return _wholeSwapsDue > 0; }
    /// `changed` is what the screen drew since it was last shown, in its pixels.
    Way Choose(const PixelBox& changed, Vec2Int screen, bool canShowParts, Moment now) const;
    void Swapped(Moment now);

private:
    int _wholeSwapsDue = 1;
    Moment _lastSwap;
};

}  // namespace veltrix::engine
