/*
 * Reads the type of the second booster from the configuration and falls back to the default when
 * the number is unknown.
 */
#include "game_data/config/BoosterButtonsConfigGroup.h"

#include <fmt/format.h>

#include "engine/base/Enum.h"

namespace veltrix::game_data {

std::vector<ConfigParameter> BoosterButtonsConfigGroup::Parameters() {
    return {{"booster2_type", &_booster2Type}};
}

void BoosterButtonsConfigGroup::Validate() {
    if (IsEnumDefined(Booster2Type())) return;
    ReportInvalidValue(fmt::format("booster2_type = {} is not a valid Booster2Type", _booster2Type));
    // Zero is assigned after the report, so that the message still shows the rejected number.
    _booster2Type = 0;
}

std::string BoosterButtonsConfigGroup::ToString() const {
    return "booster2_type: " + EnumName(Booster2Type());
}

}  // namespace veltrix::game_data
