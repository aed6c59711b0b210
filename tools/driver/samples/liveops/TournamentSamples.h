#pragma once

#include "driver/Driver.h"

namespace veltrix::tournaments {
class TournamentsController;
}

namespace veltrix::driver {

/// The running game's tournament, once it is there with its bundle. A sample before may have ended it (the ended
/// popup does on screen what it says), so a missing one is asked of the back end again, as the next start would.
tournaments::TournamentsController& WaitForRunningTournament(Driver& driver);

}  // namespace veltrix::driver
