#pragma once

#include "core/container/ProjectContext.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_services/features/IRateUs.h"
#include "game_services/features/IRewardedFacade.h"
#include "game_services/modes/IGameModeStrategy.h"
#include "game_services/widgets/WinScreenWidgetsProvidersRegistry.h"

namespace veltrix::app {

/// Makes a `Strategy` over the root services that every mode is made with: the profiles, rate-us, the rewarded ads
/// and the widgets registry, in the order its constructor takes them. The core mode's provider is made with the
/// controller, before the profiles are bound, so a provider takes the four from the container when it makes a
/// strategy rather than when it is made itself; the controller waits for all four before it makes its first. They live
/// for the whole run, so a provider holding them would hand the same objects on.
template <class Strategy>
class GameModeStrategyProvider final : public game_services::GameModeStrategyProviderBase {
public:
    std::shared_ptr<game_services::IGameModeStrategy> ProvideStrategy(
        game_services::RequestLevelStartDelegate requestLevelStart) override {
        using core::ProjectContext;
        return std::make_shared<Strategy>(
            ProjectContext::Require<game_data::GameProfileManager>(), ProjectContext::Require<game_services::IRateUs>(),
            ProjectContext::Require<game_services::IRewardedFacade>(),
            ProjectContext::Require<game_services::WinScreenWidgetsProvidersRegistry>(), std::move(requestLevelStart));
    }
};

}  // namespace veltrix::app
