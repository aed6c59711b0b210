#pragma once

#include "engine/base/Color.h"

namespace veltrix::game_services {

/// The colour that "#RRGGBB" or a colour's name stands for; a glaring magenta for any other text.
inline Color HexColor(std::string_view text) {
    return Color::Parse(text).value_or(Color{1, 0, 1, 1});
}

}  // namespace veltrix::game_services
