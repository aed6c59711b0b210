#pragma once

#include <memory>
#include <vector>

#include "engine/ui/builder/Styles.h"

namespace veltrix::widgets {

/// The factors by which a video can boost a reward, and their looks.
struct QuilWidgetsRewardedMultipliersSettings {
    struct MultiplierSettings {
        float value = 0;
        ui::Art sprite;
        /// Of its cell in the selector.
        Color gradientColorTop = Color::White();
        Color gradientColorBottom = Color::White();
    };

    static std::shared_ptr<const QuilWidgetsRewardedMultipliersSettings> BuiltIn();

    /// The first with that value, or null.
    const MultiplierSettings* Find(float value) const;

    std::vector<MultiplierSettings> multipliers;
    /// The factors of the selector's cells, from left to right.
    std::vector<float> selectorSequence;
};

using MultiplierSettings = QuilWidgetsRewardedMultipliersSettings::MultiplierSettings;

}  // namespace veltrix::widgets
