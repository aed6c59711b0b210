/*
 * Sends a free arrow off and settles where it ends. Without a stop cell on its path, the arrow
 * counts as solved in the state as soon as it is launched. With one, its future body waits in
 * _landings, and the state changes only when the arrow reports its stop. WouldLandOnFlyingArrow
 * compares a planned move with those waiting bodies.
 */
#include "board/play/ArrowFlights.h"

#include <algorithm>

#include "board/GameBoard.h"
#include "board/setup/BoardLevel.h"
#include "game_data/saves/GameSaveDataManager.h"
#include "game_services/feedback/SoundManager.h"

namespace veltrix::board {

using levels::ArrowBody;
using levels::FlightPath;

void ArrowFlights::Release(int index, ArrowEnd end, ReleaseOptions options) {
    BoardField& field = _level.field;
    ArrowController& arrow = field.Arrow(index);
    arrow.AbortCollisionAnimation();
    if (end == ArrowEnd::Tail) arrow.FlipDirection();

    const FlightPath path = levels::BuildFlightPath(field.State().Modifiers(), field.End(index, end));
    const MechanicViews::Flight flight = _level.mechanics.PrepareFlight(arrow, path);
    if (path.stopCell) {
        // The entry and the subscription are both in place before LaunchArrow, so even a stop
        // raised during the launch would be handled.
        _landings[index] = BodyAfter(index, end, path);
        // The arrow raises its own event, so it is alive here.
        arrow.OnStoppedAt.Subscribe(this, [this, stopped = &arrow, index, end, path, finish = flight.finish](Vec2Int) {
            // The subscription serves one flight; left in place, it would run this landing again
            // at the arrow's next stop.
            stopped->OnStoppedAt.UnsubscribeAll(this);
            finish();
            OnArrowStoppedAtPoint(index, end, path);
        });
    }
    arrow.LaunchArrow(options.playSolvedEffect, flight.launch);

    if (!path.stopCell) {
        arrow.SetState(ArrowState::Solved);
        // Comes before the announcement, which reads the number of remaining arrows from the
        // state.
        field.State().Solve(index);
        AnnounceSolved(index);
    }
    _level.grid.SetEnabled(false);
    _level.eraser.SetEnabled(false, true);
    if (options.countAsMove) _level.sounds->PlayArrowClick();
}

void ArrowFlights::AnnounceSolved(int index) {
    const levels::BoardState& state = _level.field.State();
    _level.zones.OnArrowSolved(index);
    _level.board.ArrowMoveCorrect.Raise({index, state.RemainingArrows(), state.TotalArrows(), _level.levelId});
}

bool ArrowFlights::WouldLandOnFlyingArrow(int index, ArrowEnd end) const {
    const levels::BoardState& state = _level.field.State();
    // Only a move that ends at a stop point can clash with a landing, and with no landings the
    // search for a way is spared.
    if (_landings.empty() || levels::FindWay(state, index, end).outcome != levels::WayOutcome::Stops) return false;

    const ArrowBody body = BodyAfter(index, end, BuildFlightPath(state.Modifiers(), _level.field.End(index, end)));
    return std::ranges::any_of(_landings, [&](const auto& landing) {
        return std::ranges::find_first_of(body.Cells(), landing.second.Cells()) != body.Cells().end();
    });
}

ArrowBody ArrowFlights::BodyAfter(int index, ArrowEnd end, const FlightPath& path) const {
    const ArrowBody& body = _level.field.State().Body(index);
    return end == ArrowEnd::Tail ? body.Flipped().Advanced(path) : body.Advanced(path);
}

void ArrowFlights::OnArrowStoppedAtPoint(int index, ArrowEnd end, const FlightPath& path) {
    // Erased first, so that HasArrowFlyingToStopPoint no longer counts this arrow when the
    // deferred tap is replayed.
    _landings.erase(index);
    // An arrow that was solved in the state during its flight is neither laid anew nor saved, but
    // the stop points and the deferred tap are still seen to.
    if (!_level.field.State().IsSolved(index)) {
        _level.field.LayAnew(index, end, path);
        _level.zones.OnArrowMoved(index);
        // Must follow LayAnew, as it copies the body that the state holds by now.
        StoreInSave(index);
        _level.board.ArrowStopped.Raise();
    }
    _level.mechanics.RestoreFreedStopPoints();
    _level.taps.ReplayDeferredTap();
}

void ArrowFlights::StoreInSave(int index) {
    const game_data::GameSaveDataManager* save = _level.board.GameSave();
    const auto model = save ? save->Model() : nullptr;
    if (!model || index >= std::ssize(model->arrows)) return;
    model->arrows[index].positions = _level.field.State().Body(index).ToPositions();
    model->arrows[index].state = _level.field.Arrow(index).State();
}

}  // namespace veltrix::board
