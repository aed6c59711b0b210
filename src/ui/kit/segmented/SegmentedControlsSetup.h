#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "themes/ThemeKey.h"

namespace veltrix::kit {

struct SegmentedControlsSetupItemV2 {
    /// Unshaped text, not a key.
    std::string title;
    /// The empty text is an empty badge.
    std::optional<std::string> badge;
};

struct SegmentedControlsSetupV2 {
    std::vector<SegmentedControlsSetupItemV2> segments;
    /// With the index of the tapped segment.
    Callback<int> onClick;
    int selection = 0;
    /// Taps reach `onClick` only while this is set.
    bool subscribed = false;

    static std::vector<SegmentedControlsSetupItemV2> FromTitles(const std::vector<std::string>& titles);
};

template <class T>
struct SegmentedControlsPalette {
    T separator;
    T textSelected;
    T textDeselected;
    T badge;
    T badgeText;
};

struct SegmentedControlsColorSetup {
    /// The colours are read from the theme at every `Init`: under the kit's keys, or else under `keys`.
    bool needUpdateColors = true;
    bool useDefaultKeys = true;
    SegmentedControlsPalette<Color> colors;
    SegmentedControlsPalette<themes::ThemeKey> keys;

    void Apply();
};

}  // namespace veltrix::kit
