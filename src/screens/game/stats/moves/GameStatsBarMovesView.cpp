/*
 * Lays out the moves block and the difficulty block in one row, and connects each to its data. The
 * moves block gets a controller over the save and the level's starting number of moves. The
 * difficulty block gets none and receives its key through SetDifficultyKey.
 */
#include "screens/game/stats/moves/GameStatsBarMovesView.h"

#include "board/GameController.h"
#include "core/container/ProjectContext.h"
#include "screens/game/stats/moves/GameWindowDifficultyContentView.h"
#include "screens/game/stats/moves/GameWindowMovesContentController.h"
#include "ui/kit/builders/Surfaces.h"
#include "ui/kit/builders/Texts.h"

namespace veltrix::screens {

ui::Element GameStatsBarMovesView::Template() {
    return ui::Row({.padding = {kit::kPageMargin, 0}, .align = Align::Left}, GameWindowMovesContentView::Template(),
                   GameWindowDifficultyContentView::Template().Inset({kit::kPageMargin, 0}))
        .With<GameStatsBarMovesView>()
        .Name("StatsBar")
        .IgnoreInput();
}

ContentControllerList GameStatsBarMovesView::GetContentControllers() {
    auto* movesContent = Part<GameWindowMovesContentView>();
    // A bar without a moves block has nothing to control, so the list is empty.
    if (!movesContent) return {};
    const MovesContentData data{&core::ProjectContext::Require<game_data::GameSaveDataManager>(),
                                core::ProjectContext::Require<board::GameController>().MovesLevelStartCount()};
    return {MakeContentController<GameWindowMovesContentController>(movesContent, data)};
}

void GameStatsBarMovesView::SetDifficultyKey(const std::string& key) {
    // The key goes to the difficulty block if there is one, and otherwise to the base class.
    if (auto* difficulty = Part<GameWindowDifficultyContentView>()) return difficulty->SetDifficultyKey(key);
    GameStatsBarBaseView::SetDifficultyKey(key);
}

}  // namespace veltrix::screens
