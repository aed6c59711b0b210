#pragma once

#include "game_data/saves/GameSaveDataManager.h"
#include "screens/game/stats/lives/GameStatsBarLivesView.h"

namespace veltrix::screens {

struct LivesContentData {
    Ref<game_data::GameSaveDataManager> saveManager;
};

/// Keeps a lives view in step with the level save. What changed under a popup plays when the popup has gone.
class GameWindowLivesContentController final
    : public AbstractWindowContentController<GameStatsBarLivesView, LivesContentData> {
public:
    using AbstractWindowContentController::AbstractWindowContentController;

    void OnInit(Data data) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void AnimateChange();
};

}  // namespace veltrix::screens
