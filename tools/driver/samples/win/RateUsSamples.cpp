/*
 * Defines three samples that open the rate window, its filtered form and the feedback window
 * through one shared controller.
 */
#include "core/container/ProjectContext.h"
#include "driver/Sample.h"
#include "screens/win/rate_us/RateUsController.h"

namespace veltrix::driver {
namespace {

using game_services::RateUsPlacement;

// Looked up on each call, so the controller is needed only when a sample runs, not when the
// constants below are built.
screens::RateUsController& RateUs() {
    return core::ProjectContext::Require<screens::RateUsController>();
}

const Sample kPlain("rate_us", [](Driver&) { RateUs().OpenRateWindow(RateUsPlacement::core); });

const Sample kFiltered("rate_us_filtered", [](Driver&) {
    RateUs().OpenFilteredRateWindow(RateUsPlacement::core, screens::RateUsNoButtonMode::OpenFeedbackPopup);
});

const Sample kFeedback("rate_us_feedback", [](Driver&) { RateUs().OpenFeedbackWindow(); });

}  // namespace
}  // namespace veltrix::driver
