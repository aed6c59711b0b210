#include "screens/game/stats/counter/CounterControllers.h"

#include <algorithm>
#include <utility>

#include "levels/model/LevelData.h"

namespace veltrix::screens {
namespace {

struct ArrowTally {
    int solved = 0;
    int total = 0;

    float Progress() const { return total == 0 ? 0 : static_cast<float>(solved) / total; }
    float QuantisedProgress() const { return total == 0 ? 0 : static_cast<float>(solved * 100 / total) / 100; }
};

ArrowTally CountArrows(const game_data::GameSaveDataManager& save) {
    if (!save.Model()) return {};
    const auto& arrows = save.Model()->arrows;
    const auto solved = std::ranges::count(arrows, levels::ArrowState::Solved, &levels::ArrowData::state);
    return {static_cast<int>(solved), static_cast<int>(arrows.size())};
}

}  // namespace

void GameWindowArrowCounterContentController::ShowLogic() {
    LevelModelContentController::ShowLogic();
    if (TakeCount()) _view->SetCount(_count);
}

void GameWindowArrowCounterContentController::OnModelChanged() {
    if (TakeCount()) _view->AnimateCountChange(_count);
}

bool GameWindowArrowCounterContentController::TakeCount() {
    const ArrowTally tally = CountArrows(*_save);
    const int unsolved = tally.total - tally.solved;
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
    const float from = _view->CurrentProgress();
    if (tally.QuantisedProgress() <= from) return;
    _view->AnimateProgress(from, tally.QuantisedProgress(), GameWindowProgressBarContentView::kProgressUpdateDuration)
        .OnComplete({_view, [view = _view, tally] { view->SetRawProgress(tally.Progress()); }});
}

}  // namespace veltrix::screens
