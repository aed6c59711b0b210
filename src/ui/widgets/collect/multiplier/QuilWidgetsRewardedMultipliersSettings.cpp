/*
 * Supplies the built-in set of reward factors with their pictures and cell gradients, and finds
 * the entry for a factor.
 */
#include "ui/widgets/collect/multiplier/QuilWidgetsRewardedMultipliersSettings.h"

#include <algorithm>

#include "themes/Palette.h"

namespace veltrix::widgets {

std::shared_ptr<const QuilWidgetsRewardedMultipliersSettings> QuilWidgetsRewardedMultipliersSettings::BuiltIn() {
    const auto settings = std::make_shared<QuilWidgetsRewardedMultipliersSettings>();
    settings->multipliers = {{1.5f, "rewarded/x1_5", palette::kBlueTop, palette::kBlueBottom},
                             {2, "rewarded/x2", palette::kPurpleTop, palette::kPurpleBottom},
                             {3, "rewarded/x3", palette::kGold, palette::kOrange}};
    // Each factor here also has an entry above, which is where its cell gets its colours.
    settings->selectorSequence = {1.5f, 2, 3, 2, 1.5f};
    return settings;
}

// Compares with a tolerance, since factors are floats. The pointer leads into `multipliers`, so it
// is valid only while these settings live and that list is unchanged.
const MultiplierSettings* QuilWidgetsRewardedMultipliersSettings::Find(float value) const {
    const auto found =
        std::ranges::find_if(multipliers, [value](const auto& each) { return Approximately(each.value, value); });
    return found == multipliers.end() ? nullptr : &*found;
}

}  // namespace veltrix::widgets
