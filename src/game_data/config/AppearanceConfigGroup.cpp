/*
 * Maps the appearance settings to their JSON keys, repairs values that cannot be drawn with and
 * describes the result for the log. The reader fills the fields through Parameters, then calls
 * Validate.
 */
#include "game_data/config/AppearanceConfigGroup.h"

#include <fmt/format.h>

#include "engine/base/Enum.h"

namespace veltrix::game_data {

// The pointers lead into this object, so the list must not outlive it.
std::vector<ConfigParameter> AppearanceConfigGroup::Parameters() {
    return {
        {"arrow_line_thickness", &_arrowLineThickness},
        {"arrow_head_type", &_arrowHeadType},
        {"field_density", &_density},
    };
}

void AppearanceConfigGroup::Validate() {
    if (_arrowLineThickness <= 0) {
        ReportInvalidValue(fmt::format("arrow_line_thickness = {} is not positive", _arrowLineThickness));
        _arrowLineThickness = kDefaultArrowLineThickness;
    }
    if (!IsEnumDefined(ArrowHeadType())) {
        ReportInvalidValue(fmt::format("arrow_head_type = {} is not a valid ArrowHeadType", _arrowHeadType));
        _arrowHeadType = 0;
    }
    // The cell size is 100 / density, so zero would divide by zero.
    if (_density <= 0) {
        ReportInvalidValue(fmt::format("density = {} is not positive", _density));
        _density = kDefaultDensity;
    }
}

std::string AppearanceConfigGroup::ToString() const {
    return fmt::format("ArrowLineThickness: {}, ArrowHeadType: {}, Density: {}", _arrowLineThickness,
                       EnumName(ArrowHeadType()), _density);
}

}  // namespace veltrix::game_data
