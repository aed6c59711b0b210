#pragma once

#include "game_data/inventory/BoosterType.h"
#include "screens/game/boosters/BoosterControllerBase.h"

namespace veltrix::screens {

/// What the get-booster popup is opened with: the booster, and the controller that uses one after a video.
struct GetBoosterPopupSettings {
    game_data::BoosterType boosterType = game_data::BoosterType::None;
    Ref<IGameWindowBoosterController> controller;
};

}  // namespace veltrix::screens
