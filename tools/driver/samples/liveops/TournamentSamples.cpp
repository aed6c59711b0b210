#include "driver/samples/liveops/TournamentSamples.h"

#include <stdexcept>

#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/resources/TournamentsResourceLoader.h"

namespace veltrix::driver {

using tournaments::TournamentsController;

tournaments::TournamentsController& WaitForRunningTournament(Driver& driver) {
    const auto isThere = [] {
        const TournamentsController* controller = TournamentsController::Instance();
        return controller && controller->CurrentTournament() &&
               controller->EventController()->ResourcesLoader().BundleDataController().CurrentBundleData();
    };
    // The module may start after the driver does, and its first answer is on its way then.
    constexpr double kFirstAnswer = 8;
    try {
        driver.WaitUntil(isThere, "the tournament", kFirstAnswer);
    } catch (const std::runtime_error&) {
        // An ended tournament whose banner was showing keeps its bundle until the banner goes; the game's next
        // start lets it go, and takes up the server's tournament anew.
        TournamentsController* controller = TournamentsController::Instance();
        if (controller && controller->EventController() && !controller->CurrentTournament()) {
            controller->EventController()->UnloadResources();
        }
        driver.WaitUntil(isThere, "the tournament");
    }
    return *TournamentsController::Instance();
}

}  // namespace veltrix::driver
