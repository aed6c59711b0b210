#pragma once

#include <optional>

#include "core/container/ProjectContext.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_services/features/IRateUs.h"
#include "game_services/features/IRewardedFacade.h"
#include "game_services/modes/IGameModeStrategy.h"
#include "game_services/widgets/WinScreenWidgetsProvidersRegistry.h"

namespace veltrix::app {

/// Makes a `Strategy` over the root services that every mode is made with: the profiles, rate-us, the rewarded ads
/// and the widgets registry, in the order its constructor takes them. A provider made with the four keeps them, as the
/// events facade's are, made once all four are bound. The core mode's provider is made with the controller, before the
/// profiles are bound, so one made without them takes the four from the container when it makes its first strategy,
/// and keeps them; the controller waits for all four before it makes its first.
template <class Strategy>
class GameModeStrategyProvider final : public game_services::GameModeStrategyProviderBase {
public:
    GameModeStrategyProvider() = default;
    GameModeStrategyProvider(game_data::GameProfileManager& gameProfileManager,
                             game_services::IRateUs& rateUsController, game_services::IRewardedFacade& rewardedFacade,
                             game_services::WinScreenWidgetsProvidersRegistry& widgetsProviders)
        : _services(Services{gameProfileManager, rateUsController, rewardedFacade, widgetsProviders}) {}

    std::shared_ptr<game_services::IGameModeStrategy> ProvideStrategy(
        game_services::RequestLevelStartDelegate requestLevelStart) override {
        if (!_services) _services = Services::FromContainer();
        return std::make_shared<Strategy>(*_services->gameProfileManager, *_services->rateUsController,
                                          *_services->rewardedFacade, *_services->widgetsProviders,
                                          std::move(requestLevelStart));
    }

private:
    struct Services {
        Ref<game_data::GameProfileManager> gameProfileManager;
        Ref<game_services::IRateUs> rateUsController;
        Ref<game_services::IRewardedFacade> rewardedFacade;
        Ref<game_services::WinScreenWidgetsProvidersRegistry> widgetsProviders;

        static Services FromContainer() {
            using core::ProjectContext;
            return {ProjectContext::Require<game_data::GameProfileManager>(),
                    ProjectContext::Require<game_services::IRateUs>(),
                    ProjectContext::Require<game_services::IRewardedFacade>(),
                    ProjectContext::Require<game_services::WinScreenWidgetsProvidersRegistry>()};
        }
    };

    std::optional<Services> _services;
};

}  // namespace veltrix::app
