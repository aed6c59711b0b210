#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace veltrix::engine {

/// A label, image or control that can be seen.
struct UiItem {
    std::string path;
    /// In points from the top left.
    Rect rect;
    /// As shown; a control has that of its first label.
    std::string text;
    std::string key;
    /// A tap at its centre would reach it, or the control that it is part of.
    bool tappable = false;
    bool truncated = false;
    /// It takes taps itself, and is enabled.
    bool control = false;
    /// For a control that a tap at its centre would miss: the path of what it would reach instead, if anything.
    std::string coveredBy;
    /// It lies in a scroll view, which can bring it into sight.
    bool scrolls = false;
    /// What the masks above it leave of the screen, in points: the whole screen without one.
    Rect clip;
};

/// What is on the screen, back to front, for tools and tests.
std::vector<UiItem> InspectUi();

/// The enabled controls that lie wholly off the screen, with no mask to hide them and no scroll view to bring them
/// in: a layout that does not fit.
std::vector<UiItem> InspectControlsOffScreen();

}  // namespace veltrix::engine
