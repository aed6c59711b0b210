/*
 * Feeds the counter and the progress bar from the arrows in the save. ShowLogic writes the present
 * state at once, while OnModelChanged recounts and animates only when the figure shown has to
 * move. The arrows are counted afresh each time, so no running total can drift from the save.
 */
#include "screens/game/stats/counter/CounterControllers.h"

#include <algorithm>
#include <utility>

#include "levels/model/LevelData.h"
#include "screens/game/stats/counter/ArrowTally.h"

namespace veltrix::screens {

void GameWindowArrowCounterContentController::ShowLogic() {
    LevelModelContentController::ShowLogic();
    // Written whatever it was: the label starts blank, and a first count of 0 would otherwise leave it so.
    TakeCount();
    _view->SetCount(_count);
}

void GameWindowArrowCounterContentController::OnModelChanged() {
    if (TakeCount()) _view->AnimateCountChange(_count);
}

bool GameWindowArrowCounterContentController::TakeCount() {
    const ArrowTally tally = CountArrows(*_save);
    const int unsolved = tally.total - tally.solved;
    // Stores the new count and compares it with the old one in one step, so a model change that
    // solves nothing starts no animation.
    return std::exchange(_count, unsolved) != unsolved;
}

void GameWindowProgressBarContentController::ShowLogic() {
    LevelModelContentController::ShowLogic();
    const ArrowTally tally = CountArrows(*_save);
    _view->SetProgress(tally.QuantisedProgress());
    _view->SetRawProgress(tally.Progress());
}

void GameWindowProgressBarContentController::OnModelChanged() {
    const ArrowTally tally = CountArrows(*_save);
    // This may be a value midway through an earlier move, and the new move then goes on from there
    // without a jump.
    const float from = _view->CurrentProgress();
    if (tally.QuantisedProgress() <= from) return;
    _view->AnimateProgress(from, tally.QuantisedProgress(), GameWindowProgressBarContentView::kProgressUpdateDuration)
        .OnComplete({_view, [view = _view, tally] { view->SetRawProgress(tally.Progress()); }});
}

}  // namespace veltrix::screens
