/*
 * Renders a level's mode, by name, with its difficulty and number as one line of text.
 */
#include "game_services/modes/MovesLevelContext.h"

#include <fmt/format.h>

#include "engine/base/Enum.h"

namespace veltrix::game_services {

std::string MovesLevelContext::ToString() const {
    return fmt::format("{}, difficulty {}, level {}", EnumName(_gameMode), _difficulty, _levelNumber);
}

}  // namespace veltrix::game_services
