/*
 * Answers a hold on the board by finding the closest arrow, testing whether the chosen end can go,
 * and drawing the ways of that arrow and its bundle. Nothing is drawn while the mode is off or the
 * grid is on.
 */
#include "board/aids/LongTapTrajectoryHighlight.h"

#include "board/setup/BoardLevel.h"
#include "board_view/colors/GameScreenColorsProvider.h"
#include "core/container/ProjectContext.h"
#include "game_data/config/ConfigGroups.h"
#include "game_services/feedback/HapticController.h"

namespace veltrix::board {

using game_data::LongTapMode;

LongTapTrajectoryHighlight::LongTapTrajectoryHighlight(BoardLevel& level)
    : _level(level),
      _grayLineColor(board_view::GameScreenColorsProvider::Data().gridLineColor),
      _redArrowColor(board_view::GameScreenColorsProvider::Data().gridMistakeColor),
      _lines(level) {}

void LongTapTrajectoryHighlight::OnHoldOnBoard(Vec2 point) {
    const LongTapMode mode = _level.config->ArrowsMechanics().LongTapMode();
    if (mode == LongTapMode::Off || _level.grid.IsEnabled()) return;
    const std::optional<int> held = _level.taps.FindClosestArrow(point);
    if (!held) return;

    const BoardField& field = _level.field;
    const std::vector<int> arrows = field.WithBundle(*held);
    // A bundle is shown from its heads, whichever end is held; an arrow on its own uses the end
    // nearest the hold as the field judges it.
    const ArrowEnd end = arrows.size() > 1 ? ArrowEnd::Head : field.TappedEnd(*held, point);
    // Tested for the held arrow alone, and its verdict colours the whole bundle.
    const bool isFree = levels::IsArrowSideTappable(field.State(), *held, end);
    const Color verdictColor = isFree ? kFreeWayColor : _redArrowColor;

    // Add appends, so the lines of an earlier hold would otherwise be shown again.
    _lines.Remove();
    for (const int arrow : arrows) {
        _lines.Add(field.End(arrow, end), mode == LongTapMode::PathGray ? _grayLineColor : verdictColor);
    }
    _lines.Show();

    if (mode == LongTapMode::PathColored && !isFree) {
        core::ProjectContext::Require<game_services::HapticController>().Play(platform::HapticPattern::Failure);
    }
}

}  // namespace veltrix::board
