#include "screens/game/stats/moves/GameStatsBarMovesView.h"

#include "board/GameController.h"
#include "core/container/ProjectContext.h"
#include "screens/game/appear/AppearElements.h"
#include "screens/game/stats/moves/GameWindowMovesContentController.h"
#include "ui/kit/builders/Surfaces.h"
#include "ui/kit/builders/Texts.h"

namespace veltrix::screens {
namespace {

/// As wide as the wider of its title and its chip.
ui::Element DifficultyContent() {
    return ui::Column({.spacing = 2}, kit::Caption("game_screen_difficulty", {.wrap = false}),
                      DifficultyChip::Template())
        .Name("Difficulty")
        .With<GameWindowAppearAnimatedElement>();
}

}  // namespace

ui::Element GameStatsBarMovesView::Template() {
    return ui::Row({.padding = {kit::kPageMargin, 0}}, GameWindowMovesContentView::Template(), ui::Spacer(),
                   DifficultyContent())
        .With<GameStatsBarMovesView>()
        .Name("StatsBar")
        .IgnoreInput();
}

ContentControllerList GameStatsBarMovesView::GetContentControllers() {
    auto* movesContent = Part<GameWindowMovesContentView>();
    if (!movesContent) return {};
    const MovesContentData data{&core::ProjectContext::Require<game_data::GameSaveDataManager>(),
                                core::ProjectContext::Require<board::GameController>().MovesLevelStartCount()};
    return {MakeContentController<GameWindowMovesContentController>(movesContent, data)};
}

}  // namespace veltrix::screens
