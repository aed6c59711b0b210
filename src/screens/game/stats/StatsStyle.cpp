/*
 * Gives the chips of the stats bar one shared look, a fully rounded panel and bold text on a
 * single line, with both colours taken from theme keys.
 */
#include "screens/game/stats/StatsStyle.h"

#include "game_data/theme/GameColorsKey.h"
#include "themes/Themed.h"

namespace veltrix::screens {

using game_data::GameColorsKey;

ui::PanelOptions StatsChipLook() {
    return {.color = ui::Themed(GameColorsKey::game_gamescreen_stats_background_color), .radius = ui::kRound};
}

ui::TextOptions StatsTextStyle(float size) {
    return {.size = size,
            .weight = FontWeight::Bold,
            .color = ui::Themed(GameColorsKey::game_gamescreen_stats_text_color),
            .wrap = false};
}

}  // namespace veltrix::screens
