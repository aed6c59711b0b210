#pragma once

#include "game_services/modes/IGameModeStrategy.h"

namespace veltrix::app {

/// Makes a `Strategy`, which finds its services in the container.
template <class Strategy>
class GameModeStrategyProvider final : public game_services::GameModeStrategyProviderBase {
public:
    std::shared_ptr<game_services::IGameModeStrategy> ProvideStrategy(
        game_services::RequestLevelStartDelegate requestLevelStart) override {
        return std::make_shared<Strategy>(std::move(requestLevelStart));
    }
};

}  // namespace veltrix::app
