#include "game_services/modes/MovesLevelContext.h"

#include <fmt/format.h>

#include "engine/base/Enum.h"

namespace veltrix::game_services {

std::string MovesLevelContext::ToString() const {
    return fmt::format("{}, difficulty {}, level {}", EnumName(gameMode), difficulty, levelNumber);
}

}  // namespace veltrix::game_services
