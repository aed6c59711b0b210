#include "app/context/FeatureRequirements.h"

#include <stdexcept>

#include "game_services/features/IAwardsInitializer.h"
#include "game_services/features/IDailyChallengeFacade.h"
#include "game_services/features/IEventsCoreFacade.h"

namespace veltrix::app {

using namespace game_services;

void RequireAwardsFor(const IDailyChallengeFacade& dailyChallenge, const IEventsCoreFacade& events,
                      const IAwardsInitializer& awards) {
    if (awards.AwardsManager()) return;
    // The type tells, not IsEnabled: a real facade waits for the awards even when it is switched off remotely.
    if (!dynamic_cast<const DummyDailyChallengeFacade*>(&dailyChallenge)) {
        throw std::logic_error("VeltrixContext: the daily challenge cannot be switched on without the awards feature");
    }
    if (!dynamic_cast<const DummyEventsCoreFacade*>(&events)) {
        throw std::logic_error("VeltrixContext: the events cannot be switched on without the awards feature");
    }
}

}  // namespace veltrix::app
