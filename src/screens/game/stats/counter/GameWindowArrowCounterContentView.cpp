/*
 * Builds the chip with an arrow icon and a count, and writes the count either at once or through a
 * pulse. Both ways stop the sequence that is under way first. Once enabled, the chip takes the
 * width it was laid out with as its minimum.
 */
#include "screens/game/stats/counter/GameWindowArrowCounterContentView.h"

#include "game_data/theme/GameColorsKey.h"
#include "screens/game/stats/CountPulse.h"
#include "screens/game/stats/StatsStyle.h"
#include "screens/game/stats/counter/CounterControllers.h"
#include "themes/Themed.h"
#include "ui/kit/utils/RoutineUtils.h"

namespace veltrix::screens {

ui::Element GameWindowArrowCounterContentView::Compose() {
    const ui::Ink arrowInk = ui::Themed(game_data::GameColorsKey::game_gamescreen_stats_arrow_color);
    return ui::Row({.spacing = 6, .padding = {10, 0, 14, 0}}, ui::Icon("arrow_upward", 18, arrowInk),
                   ui::Text("", StatsTextStyle()).Name("Count").Into(_label))
        .Background(StatsChipLook())
        .Height(kStatsChipHeight)
        .Into(_layoutElement);
}

ContentControllerPtr GameWindowArrowCounterContentView::CreateController() {
    return MakeContentController<GameWindowArrowCounterContentController>(this);
}

void GameWindowArrowCounterContentView::SetCount(int count) {
    // A change still playing is stopped first, so that it does not go on over the count set here.
    _sequence.Kill();
    _label->SetText(std::to_string(count));
}

void GameWindowArrowCounterContentView::AnimateCountChange(int count) {
    _sequence.Kill();
    // The count is captured by value, because the text is written from a callback and not by this
    // call.
    const auto write = [this, count] { _label->SetText(std::to_string(count)); };
    _sequence = PlayCountChange(this, *_label->GetNode(), {this, write});
}

void GameWindowArrowCounterContentView::OnEnable() {
    // The width is read after the frame, when the row has been laid out around its text.
    kit::RoutineUtils::DoAfterFrame(this, {this, &GameWindowArrowCounterContentView::FreezeWidth});
}

// The count only falls, so the chip keeps its first width and does not twitch with the digits.
void GameWindowArrowCounterContentView::FreezeWidth() {
    _layoutElement->SetMinWidth(GetNode()->Width());
}

}  // namespace veltrix::screens
