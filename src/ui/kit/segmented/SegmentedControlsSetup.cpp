/*
 * Fills in the data that a segmented control starts from: segments made from bare titles, and a
 * colour palette resolved from theme keys.
 */
#include "ui/kit/segmented/SegmentedControlsSetup.h"

#include "themes/ThemeManager.h"
#include "ui/kit/settings/ThemeKeys.h"

namespace veltrix::kit {

// The badge of each item stays without a value, so these segments start with their badge hidden.
std::vector<SegmentedControlsSetupItemV2> SegmentedControlsSetupV2::FromTitles(const std::vector<std::string>& titles) {
    std::vector<SegmentedControlsSetupItemV2> segments;
    for (const std::string& title : titles) segments.push_back({title});
    return segments;
}

void SegmentedControlsColorSetup::Apply() {
    using enum UiElementsThemeColorKey;
    using themes::ColorOf;
    // With the flag off, `colors` keeps what the owner put there.
    if (!needUpdateColors) return;

    // Positional: the keys must stand in the order of the palette's fields.
    const SegmentedControlsPalette<themes::ThemeKey> defaults{
        segmented_controls_separator, themes::CommonThemeColor::CalloutText, segmented_controls_deselect_text,
        segmented_controls_counter_bg, segmented_controls_counter_text};
    const auto& used = useDefaultKeys ? defaults : keys;
    colors = {ColorOf(used.separator), ColorOf(used.textSelected), ColorOf(used.textDeselected), ColorOf(used.badge),
              ColorOf(used.badgeText)};
}

}  // namespace veltrix::kit
