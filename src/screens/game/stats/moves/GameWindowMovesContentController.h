#pragma once

#include "game_data/saves/GameSaveDataManager.h"
#include "screens/game/content/WindowContentController.h"
#include "screens/game/stats/moves/GameWindowMovesContentView.h"

namespace veltrix::screens {

struct MovesContentData {
    Ref<game_data::GameSaveDataManager> saveManager;
    int startMovesCount = 0;
};

/// Keeps the moves counter in step with the level save. Moves granted under a popup count up when it has gone.
class GameWindowMovesContentController final
    : public AbstractWindowContentController<GameWindowMovesContentView, MovesContentData> {
public:
    using AbstractWindowContentController::AbstractWindowContentController;

    void OnInit(Data data) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    int MovesRemaining() const { return _model.saveManager->MovesRemaining(); }
    void OnMovesRemainingChanged();
    void UpdateLastMovesState();
};

}  // namespace veltrix::screens
