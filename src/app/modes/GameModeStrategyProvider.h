#pragma once

#include "game_services/modes/IGameModeStrategy.h"

namespace veltrix::app {

/// Makes a `Strategy`, which finds its services in the container. The profiles, rate-us, the rewarded ads, the widgets
/// registry and the daily challenge's facade are root services that live for the whole run, so a strategy that looks
/// them up where it uses them meets the same objects that a provider holding them would hand it.
template <class Strategy>
class GameModeStrategyProvider final : public game_services::GameModeStrategyProviderBase {
public:
    std::shared_ptr<game_services::IGameModeStrategy> ProvideStrategy(
        game_services::RequestLevelStartDelegate requestLevelStart) override {
        return std::make_shared<Strategy>(std::move(requestLevelStart));
    }
};

}  // namespace veltrix::app
