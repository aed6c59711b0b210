#pragma once

#include <vector>

#include "game_data/inventory/BoosterType.h"

namespace veltrix::game_services {

/// The boosters that the game screen has buttons for. The Game scene binds its booster settings under it.
class IBoosterButtonsSource {
public:
    virtual ~IBoosterButtonsSource() = default;

    /// In screen order, whatever the composition allows.
    virtual std::vector<game_data::BoosterType> GetBoosters(bool isInApp) const = 0;
};

}  // namespace veltrix::game_services
