/*
 * Answers a move whose way is blocked. PlayMistake marks the arrow and what it hit, raises and
 * reports the mistake, then bounces the arrow, and the end of that animation raises
 * MistakeAnimationFinished. ReportBundleMistake plays no bounce, so it raises that event itself.
 */
#include "board/play/ArrowMistakes.h"

#include "board/GameBoard.h"
#include "board/play/MistakeReport.h"
#include "board/setup/BoardLevel.h"
#include "game_services/feedback/SoundManager.h"

namespace veltrix::board {

using levels::Way;
using levels::WayOutcome;

void ArrowMistakes::PlayMistake(int index, ArrowEnd end, const Way& way) {
    const std::optional<int> blocker = way.outcome == WayOutcome::HitsArrow ? way.blocker : std::nullopt;
    if (blocker) HighlightBlocker(*blocker);
    if (way.zone) _level.zones.OnHitFromOutside(*way.zone, way.end.direction);

    ArrowController& arrow = _level.field.Arrow(index);
    // Read before the state changes, so that listeners can tell a repeated mistake from a first
    // one.
    const bool wasMistaken = arrow.State() == ArrowState::Mistake;
    if (!wasMistaken) {
        arrow.SetState(ArrowState::Mistake);
        _level.grid.Refresh();
    }
    _level.sounds->PlayArrowWrong();
    _level.board.ArrowMoveWrong.Raise(index, wasMistaken);
    Report(index, index, end, way, blocker);
    Bounce(index, end, way);
}

void ArrowMistakes::ReportBundleMistake(int reportedIndex, int blockedMember, const Way& way) {
    _level.sounds->PlayArrowWrong();
    _level.board.ArrowMoveWrong.Raise(reportedIndex, false);
    Report(reportedIndex, blockedMember, ArrowEnd::Head, way, way.blocker);
    _level.board.MistakeAnimationFinished.Raise();
}

void ArrowMistakes::HighlightBlocker(int blocker) {
    ArrowController& arrow = _level.field.Arrow(blocker);
    // An arrow that is itself marked as a mistake keeps that state's look.
    if (arrow.State() != ArrowState::Mistake) arrow.HighlightAsCollidedArrow();
}

float ArrowMistakes::MeasureCollisionDistance(const Way& way) const {
    const board_view::ArrowRendererView& view = *_level.views.arrows;
    // Turns cells into board units, less half the line and the part of the head that stands out.
    // With cells of 40, a line of 10 and a head of 5, a way of 3 cells gives 120 - 5 - 5 = 110; a
    // way of 0 cells would give -10 and is held at 0.
    return std::max(0.0f, way.distance * _level.field.CellSize() - view.LineWidth() / 2 - view.HeadStandOut());
}

void ArrowMistakes::Bounce(int index, ArrowEnd end, const Way& way) {
    ArrowController& arrow = _level.field.Arrow(index);
    if (end == ArrowEnd::Tail) arrow.FlipDirection();

    const levels::Ray launch = _level.field.End(index, end);
    const levels::FlightPath path = levels::BuildFlightPath(_level.field.State().Modifiers(), launch);
    const float distance = MeasureCollisionDistance(way);
    const auto onBack = [this, &arrow] {
        // Asks the model rather than the end, so an arrow that has been turned back meanwhile is
        // not flipped again.
        if (arrow.Model().IsFlipped()) arrow.FlipDirection();
        _level.board.MistakeAnimationFinished.Raise();
    };
    // The bounce ends with the arrow, so the reference outlives it.
    arrow.PlayArrowCollision(distance, true, _level.mechanics.PrepareBounce(arrow, path)).OnComplete({this, onBack});
    // Gets the same direction and distance as the bounce, so the two agree.
    _level.zones.PlayKeyMistake(index, launch.direction, distance);
}

void ArrowMistakes::Report(int reportedIndex, int moved, ArrowEnd end, const Way& way, std::optional<int> blocker) {
    // The description is built only when someone listens.
    if (!_level.board.ArrowMistakeReported.HasSubscribers()) return;
    levels::ArrowMistakeReport report = DescribeMistake(_level.field.State(), {moved, end}, way, blocker);
    // For a bundle the two indices can differ: if member 7 is blocked and the bundle is reported
    // as 4, the mistake is described from 7 but carries index 4.
    report.arrowIndex = reportedIndex;
    _level.board.ArrowMistakeReported.Raise(report);
}

}  // namespace veltrix::board
