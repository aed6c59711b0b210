/*
 * Gives the kit one shared easing curve, made at the first call, and a log check under its tag.
 */
#include "ui/kit/settings/Constants.h"

#include "core/diagnostics/KLog.h"
#include "ui/framework/tween/AnimationUtils.h"

namespace veltrix::kit {

const Easing& Constants::DefaultCurve() {
    static const Easing curve = ui::AnimationUtils::StandardCurve();
    return curve;
}

bool Logs::IsLog() {
    return core::KLog::IsLog(kTag);
}

}  // namespace veltrix::kit
