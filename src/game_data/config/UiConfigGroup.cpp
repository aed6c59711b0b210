/*
 * Binds the screen variants and picks the placement id that goes with the progress bar.
 */
#include "game_data/config/UiConfigGroup.h"

#include <fmt/format.h>

#include "engine/base/Enum.h"

namespace veltrix::game_data {

std::string UiConfigGroup::SecondChancePlacementId() const {
    switch (ProgressBarType()) {
        case ProgressBarType::V3: return "second_chance_progressbar_v3";
        case ProgressBarType::V4: return "second_chance_progressbar_v4";
        // None, V1 and V2 share this id, as does any undefined number before Validate.
        default: return "second_chance";
    }
}

std::vector<ConfigParameter> UiConfigGroup::Parameters() {
    return {{"game_screen_theme", &_gameScreenTheme}, {"progress_bar_type", &_progressBarType}};
}

// The theme text needs no check, since GameScreenTheme() returns white without reading it. A
// progress bar type of 9 is reported and becomes 0, None.
void UiConfigGroup::Validate() {
    if (IsEnumDefined(ProgressBarType())) return;
    ReportInvalidValue(fmt::format("progress_bar_type = {}", _progressBarType));
    _progressBarType = 0;
}

std::string UiConfigGroup::ToString() const {
    return fmt::format("GameScreenTheme: {}, ProgressBarType: {}", EnumName(GameScreenTheme()),
                       EnumName(ProgressBarType()));
}

}  // namespace veltrix::game_data
