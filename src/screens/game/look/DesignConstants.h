#pragma once

#include "game_services/AnimationConstants.h"

namespace veltrix::screens {

/// The curves of the splash screen's icon.
struct DesignConstants {
    static const Curve& CurveSplashScreenIconStart() { return game_services::curves::DefaultCurve(); }
    static const Curve& CurveSplashScreenIconFadeOut() { return game_services::curves::DefaultCurve(); }
};

}  // namespace veltrix::screens
