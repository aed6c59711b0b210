/*
 * Carries the save's remaining moves to the view: a plain write on init, then an animated change
 * on each signal while subscribed. Signals are missed while unsubscribed, so subscribing compares
 * the save with the view's count and plays the difference.
 */
#include "screens/game/stats/moves/GameWindowMovesContentController.h"

#include "game_services/Constants.h"

namespace veltrix::screens {

void GameWindowMovesContentController::OnInit(Data data) {
    AbstractWindowContentController::OnInit(std::move(data));
    _view->InitCount(_model.startMovesCount, MovesRemaining());
    UpdateLastMovesState();
}

void GameWindowMovesContentController::OnSubscribe() {
    AbstractWindowContentController::OnSubscribe();
    _model.saveManager->MovesRemainingChanged.Subscribe(this,
                                                        &GameWindowMovesContentController::OnMovesRemainingChanged);
    // A view left at 3 with a save at 8 counts up from 3 to 8. A lower save takes the ordinary
    // change path, and equal counts play nothing.
    if (MovesRemaining() > _view->Count()) {
        _view->AnimateMovesAdded(_view->Count(), MovesRemaining());
        UpdateLastMovesState();
    } else if (MovesRemaining() < _view->Count()) {
        OnMovesRemainingChanged();
    }
}

void GameWindowMovesContentController::OnUnsubscribe() {
    AbstractWindowContentController::OnUnsubscribe();
    if (_model.saveManager) _model.saveManager->MovesRemainingChanged.UnsubscribeAll(this);
}

void GameWindowMovesContentController::OnMovesRemainingChanged() {
    _view->AnimateCountChange(MovesRemaining());
    UpdateLastMovesState();
}

void GameWindowMovesContentController::UpdateLastMovesState() {
    _view->SetLastMovesState(MovesRemaining() <= game_services::constants::moves::kLastMovesHighlightThreshold);
}

}  // namespace veltrix::screens
