/*
 * Brings a lives view in line with the save. The count is set without animation at the start, and
 * later differences are played out as single gains and losses.
 */
#include "screens/game/stats/lives/GameWindowLivesContentController.h"

namespace veltrix::screens {

void GameWindowLivesContentController::OnInit(Data data) {
    AbstractWindowContentController::OnInit(std::move(data));
    _view->SetLivesCount(_model.saveManager->LivesRemaining());
}

void GameWindowLivesContentController::OnSubscribe() {
    AbstractWindowContentController::OnSubscribe();
    _model.saveManager->LivesRemainingChanged.Subscribe(this, &GameWindowLivesContentController::AnimateChange);
    // Catches up with changes made while the controller was not subscribed, for which no event
    // reached it.
    AnimateChange();
}

void GameWindowLivesContentController::OnUnsubscribe() {
    AbstractWindowContentController::OnUnsubscribe();
    if (_model.saveManager) _model.saveManager->LivesRemainingChanged.UnsubscribeAll(this);
}

// Each animate call has to change LivesCount by one before it returns, whatever its tween does
// later, or these loops would not end. From 3 shown to 1 remaining, AnimateLosingHeart runs twice.
void GameWindowLivesContentController::AnimateChange() {
    const int remaining = _model.saveManager->LivesRemaining();
    while (_view->LivesCount() > remaining) _view->AnimateLosingHeart();
    while (_view->LivesCount() < remaining) _view->AnimateAddingHeart();
}

}  // namespace veltrix::screens
