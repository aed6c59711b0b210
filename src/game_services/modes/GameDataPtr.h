#pragma once

#include <memory>

#include "game_data/IGameData.h"

namespace veltrix::game_services {

using GameDataPtr = std::shared_ptr<game_data::IGameData>;

}  // namespace veltrix::game_services
