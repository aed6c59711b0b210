/*
 * Shows a localised difficulty name and tints both the text and the pill behind it by the ending
 * of its key.
 */
#include "screens/game/stats/DifficultyChip.h"

#include "localization/Localized.h"
#include "screens/game/stats/StatsStyle.h"
#include "themes/Palette.h"

namespace veltrix::screens {
namespace {

constexpr float kBackgroundAlpha = 0.12f;

// Matching the ending lets long and short keys share a colour: "game_screen_difficulty_hard" and
// "game_screen_hard" both give purple. A key with no listed ending, such as a normal one, gives
// blue.
Color ColorOfDifficulty(const std::string& key) {
    if (key.ends_with("_hard")) return palette::kPurple;
    if (key.ends_with("_expert")) return Color::Hex(0xD96A00);
    if (key.ends_with("_master")) return palette::kRed;
    return palette::kBlue;
}

}  // namespace

ui::Element DifficultyChip::Compose() {
    // Beside the hearts of a small phone, the longest names need all but 12 points of the chip's ends.
    return ui::Row({.padding = {12, 0}},
                   ui::Text("", {.size = 15, .weight = FontWeight::Bold, .wrap = false}).Into(_label))
        .Background({.radius = ui::kRound})
        .Into(_background)
        .Height(kStatsChipHeight)
        .HugWidth();
}

void DifficultyChip::SetKey(const std::string& key) {
    GetNode()->SetActive(!key.empty());
    // The hidden chip keeps its last text and colours until the next key that is not empty.
    if (key.empty()) return;
    localization::ShowLocalized(_label, key);
    const Color color = ColorOfDifficulty(key);
    _label->SetColor(color);
    _background->SetColor(color.WithAlpha(kBackgroundAlpha));
}

}  // namespace veltrix::screens
