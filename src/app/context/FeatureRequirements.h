#pragma once

namespace veltrix::game_services {
class IAwardsInitializer;
class IDailyChallengeFacade;
class IEventsCoreFacade;
}  // namespace veltrix::game_services

namespace veltrix::app {

/// Throws `std::logic_error` when the daily challenge or the events are built in without the awards. Both wait for the
/// awards manager, so start-up would otherwise hang before the splash with nothing to say why.
void RequireAwardsFor(const game_services::IDailyChallengeFacade& dailyChallenge,
                      const game_services::IEventsCoreFacade& events, const game_services::IAwardsInitializer& awards);

}  // namespace veltrix::app
