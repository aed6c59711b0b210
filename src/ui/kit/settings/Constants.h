#pragma once

#include "engine/tween/Ease.h"

namespace veltrix::kit {

/// What all of the kit's controls share.
struct Constants {
    static constexpr Ease kQuilBoth = Ease::InOutSine;
    static constexpr Ease kQuilIn = Ease::InQuad;
    static constexpr Ease kQuilOut = Ease::OutQuad;
    /// On a booster's badge, when a video would give more.
    static constexpr const char* kAd = "Ad";

    struct Localization {
        static constexpr const char* kCounterMask = "um_counter_mask";
        static constexpr const char* kCounterK = "um_counter_k";
        static constexpr const char* kCounterM = "um_counter_m";
    };

    /// The standard ease.
    static const Easing& DefaultCurve();
};

struct Logs {
    static constexpr const char* kTag = "[Ui.Elements]";

    static bool IsLog();
};

}  // namespace veltrix::kit
