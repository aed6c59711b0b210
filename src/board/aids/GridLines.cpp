#include "board/aids/GridLines.h"

#include <fmt/format.h>

#include "board/GameBoard.h"
#include "board/setup/BoardLevel.h"
#include "board_view/colors/GameScreenColorsProvider.h"
#include "game_services/feedback/SoundManager.h"
#include "platform/analytics/ErrorAnalytics.h"

namespace veltrix::board {

void GridLines::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    if (enabled) {
        _level.sounds->PlayGridToggle();
        Refresh();
        return;
    }
    _level.views.lines->Clear();
    _level.hints.RestoreHintPathLines();
    _level.board.GridDisabled.Raise();
}

void GridLines::Refresh() {
    if (!_isEnabled) return;
    _level.views.lines->Clear();
    try {
        PlaceAllGridLines();
    } catch (const std::exception& failure) {
        platform::ErrorAnalytics::SendHandledException("GameBoard", platform::HandledExceptionReason::logic_error,
                                                       "grid_lines",
                                                       fmt::format("grid lines build failed: {}", failure.what()));
    }
    _level.hints.RestoreHintPathLines();
}

void GridLines::PlaceAllGridLines() {
    const BoardField& field = _level.field;
    const board_view::GameScreenColorsData& colors = board_view::GameScreenColorsProvider::Data();
    WayLines plainWays(_level);
    WayLines mistakenWays(_level);
    for (const ArrowController* arrow : field.Arrows()) {
        const int index = arrow->Index();
        if (field.State().IsSolved(index) || field.State().IsArrowInActiveZone(index)) continue;
        // Its hint shows its way already.
        if (arrow->State() == ArrowState::Hint && field.HasColoredArrows()) continue;

        const bool isMistaken = arrow->State() == ArrowState::Mistake;
        WayLines& ways = isMistaken ? mistakenWays : plainWays;
        const Color color = isMistaken ? colors.gridMistakeColor : colors.gridLineColor;
        ways.Add(field.End(index), color);
        if (arrow->IsTwoSided()) ways.Add(field.End(index, ArrowEnd::Tail), color);
    }
    plainWays.Show();
    mistakenWays.Show();
}

}  // namespace veltrix::board
