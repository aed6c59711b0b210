/*
 * Shows lives as mistakes made out of three, in a chip with a red cross.
 */
#include "screens/game/stats/lives/GameWindowErrorsContentView.h"

#include "screens/game/stats/StatsStyle.h"
#include "themes/Palette.h"

namespace veltrix::screens {

ui::Element GameWindowErrorsContentView::Compose() {
    return ui::Row({.spacing = 4, .padding = {10, 0, 14, 0}}, ui::Icon("cancel", 18, palette::kRed),
                   ui::Text("", StatsTextStyle()).MinWidth(28).Into(_label))
        .Background(StatsChipLook())
        .Height(kStatsChipHeight);
}

void GameWindowErrorsContentView::SetLivesCount(int count) {
    _livesCount = count;
    // With 2 lives left this reads 1/3. More than three lives would give a negative number, so the
    // count of mistakes stops at 0.
    _label->SetText(std::to_string(std::max(kMaxErrors - count, 0)) + "/" + std::to_string(kMaxErrors));
}

}  // namespace veltrix::screens
