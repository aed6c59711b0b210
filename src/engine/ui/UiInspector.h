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
};

/// What is on the screen, back to front, for tools and tests.
std::vector<UiItem> InspectUi();

}  // namespace veltrix::engine
