/*
 * Draws the ways of unsolved arrows outside active zones while the grid is on. Each refresh clears
 * the shared line view and builds the grid from scratch, so the hint lines in that view have to be
 * shown again afterwards. Mistaken arrows are collected apart from the rest, and a mistaken way
 * can be left out where an earlier one already covers it.
 */
#include "board/aids/GridLines.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "board/GameBoard.h"
#include "board/setup/BoardLevel.h"
#include "board_view/colors/GameScreenColorsProvider.h"
#include "game_services/feedback/SoundManager.h"
#include "levels/rules/GameBoardHelper.h"
#include "platform/analytics/ErrorAnalytics.h"

namespace veltrix::board {

void GridLines::SetEnabled(bool enabled) {
    // Set before Refresh, which returns at once while the flag is off.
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
    // The lines are shown only at the end of the build, so a failure while they are being made
    // leaves the grid empty. It is reported and goes no further, and the hint lines still come
    // back.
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
    // The field's dots column by column: a mistaken way drawn first hides another mistaken side that starts on it
    // in the same direction, so the order decides which of the two shows.
    std::vector<ArrowController*> arrows = field.Arrows();
    const auto headOf = [&field](const ArrowController* arrow) {
        const Vec2Int head = field.End(arrow->Index()).cell;
        return std::pair(head.x, head.y);
    };
    // Sorts by x, then y: heads at (2,5), (1,7) and (1,3) are handled as (1,3), (1,7), (2,5).
    // Being stable, it keeps the field's order for equal heads.
    std::ranges::stable_sort(arrows, {}, headOf);
    std::set<std::tuple<int, int, int, int>> handled;
    for (const ArrowController* arrow : arrows) {
        const int index = arrow->Index();
        if (field.State().IsSolved(index) || field.State().IsArrowInActiveZone(index)) continue;
        std::vector<levels::Ray> sides{field.End(index)};
        if (arrow->IsTwoSided()) sides.push_back(field.End(index, ArrowEnd::Tail));
        if (arrow->State() != ArrowState::Mistake) {
            // Its hint shows its way already.
            if (arrow->State() == ArrowState::Hint && field.HasColoredArrows()) continue;
            for (const levels::Ray& side : sides) plainWays.Add(side, colors.gridLineColor);
            continue;
        }
        const auto [headX, headY] = headOf(arrow);
        for (const levels::Ray& side : sides) {
            const Vec2Int direction = side.direction;
            // For example, once a mistaken way starting in direction (1,0) has passed cell (4,5),
            // a later mistaken arrow with its head on (4,5) and the same direction adds no line.
            if (handled.contains({headX, headY, direction.x, direction.y})) continue;
            mistakenWays.Add(side, colors.gridMistakeColor);
            // Along the way the arrow would fly, through its turns and portals, up to what blocks it.
            for (levels::GridWalk walk(field.State().Modifiers(), side); walk.Next();) {
                if (levels::IsWall(field.State(), walk.Cell(), index)) break;
                handled.insert({walk.Cell().x, walk.Cell().y, direction.x, direction.y});
            }
        }
    }
    // Shown first, so that the mistaken ways are added over them. Neither set is kept, so these
    // lines are taken off later by clearing the whole view.
    plainWays.Show();
    mistakenWays.Show();
}

}  // namespace veltrix::board
