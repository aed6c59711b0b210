/*
 * Binds two settings for board aids to their JSON keys, and turns each of them off when its value
 * is out of range.
 */
#include "game_data/config/ArrowsMechanicsConfigGroup.h"

#include <fmt/format.h>

#include "engine/base/Enum.h"

namespace veltrix::game_data {

std::vector<ConfigParameter> ArrowsMechanicsConfigGroup::Parameters() {
    return {{"auto_release_mistaken", &_autoReleaseMistaken}, {"longtap_mode", &_longTapMode}};
}

void ArrowsMechanicsConfigGroup::Validate() {
    // The flag arrives as a number, and a value such as 2 is reset to off rather than taken as on.
    if (_autoReleaseMistaken < 0 || _autoReleaseMistaken > 1) {
        ReportInvalidValue(fmt::format("auto_release_mistaken = {} is not in range [0,1]", _autoReleaseMistaken));
        _autoReleaseMistaken = 0;
    }
    // The getter only casts, so an undefined number reaches this test unchanged.
    if (!IsEnumDefined(LongTapMode())) {
        ReportInvalidValue(fmt::format("longtap_mode = {} is not a valid LongTapMode", _longTapMode));
        _longTapMode = 0;
    }
}

std::string ArrowsMechanicsConfigGroup::ToString() const {
    return fmt::format("AutoReleaseMistaken: {}, LongTapMode: {}", AutoReleaseMistaken() ? "True" : "False",
                       EnumName(LongTapMode()));
}

}  // namespace veltrix::game_data
