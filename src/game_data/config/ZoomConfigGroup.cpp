/*
 * Binds and prints a switch that Validate limits to 0 or 1.
 */
#include "game_data/config/ZoomConfigGroup.h"

#include <algorithm>

#include <fmt/format.h>

namespace veltrix::game_data {

std::vector<ConfigParameter> ZoomConfigGroup::Parameters() {
    return {{"fullzoom_enable", &_fullzoomEnable}};
}

void ZoomConfigGroup::Validate() {
    // The getter tests for exactly 1, so 5 switches on only after this.
    _fullzoomEnable = std::clamp(_fullzoomEnable, 0, 1);
}

std::string ZoomConfigGroup::ToString() const {
    return fmt::format("FullzoomEnable: {}", _fullzoomEnable);
}

}  // namespace veltrix::game_data
