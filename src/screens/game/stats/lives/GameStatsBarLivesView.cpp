/*
 * Creates the controller for any lives view, handing it the game save from the project context as
 * its model.
 */
#include "screens/game/stats/lives/GameStatsBarLivesView.h"

#include "core/container/ProjectContext.h"
#include "screens/game/stats/lives/GameWindowLivesContentController.h"

namespace veltrix::screens {

ContentControllerPtr GameStatsBarLivesView::CreateController() {
    auto& save = core::ProjectContext::Require<game_data::GameSaveDataManager>();
    return MakeContentController<GameWindowLivesContentController>(this, {&save});
}

}  // namespace veltrix::screens
