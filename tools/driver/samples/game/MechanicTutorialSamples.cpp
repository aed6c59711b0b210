/*
 * Registers driver samples that show a mechanic's tutorial popup on top of an opened level. The
 * table pairs a sample name with an opener that holds its mechanic by value, so the opener can run
 * long after the table is built.
 */
#include "driver/BoardPlay.h"
#include "driver/Sample.h"
#include "driver/Windows.h"
#include "game_services/analytics/AnalyticsHelper.h"
#include "screens/game/tutorials/MechanicTutorialWindowController.h"

namespace veltrix::driver {
namespace {

using levels::ArrowMechanic;

/// Over a level, as the game shows it, but without marking the tutorial as seen.
Sample::Opener Tutorial(ArrowMechanic mechanic) {
    return [mechanic](Driver& driver) {
        OpenLevel(driver);
        // A mechanic for which no window opens ends in an exception, so the sample fails instead
        // of leaving a bare level on screen.
        if (!screens::MechanicTutorialWindowController::TryOpen(&Windows(driver), mechanic, {}, false)) {
            throw std::runtime_error("no tutorial for that mechanic");
        }
    };
}

std::string IdOf(ArrowMechanic mechanic) {
    return "mechanic_tutorial_popup_" + game_services::AnalyticsHelper::GetMechanicName(mechanic);
}

// Portal has the plain name without a suffix, so its row does not go through IdOf.
const Sample kSamples[] = {
    {"mechanic_tutorial_popup", Tutorial(ArrowMechanic::Portal)},
    {IdOf(ArrowMechanic::StopPoint), Tutorial(ArrowMechanic::StopPoint)},
    {IdOf(ArrowMechanic::RedirectZone), Tutorial(ArrowMechanic::RedirectZone)},
    {IdOf(ArrowMechanic::LockedZone), Tutorial(ArrowMechanic::LockedZone)},
    {IdOf(ArrowMechanic::TwoSidedArrow), Tutorial(ArrowMechanic::TwoSidedArrow)},
    {IdOf(ArrowMechanic::BindedArrows), Tutorial(ArrowMechanic::BindedArrows)},
};

}  // namespace
}  // namespace veltrix::driver
