/*
 * Builds one level's parts in the order that the header declares them, then starts its appearance.
 */
#include "board/setup/BoardLevel.h"

#include "core/container/ProjectContext.h"
#include "game_data/config/ConfigGroups.h"
#include "game_services/feedback/SoundManager.h"

namespace veltrix::board {

BoardLevel::BoardLevel(GameBoard& board, const BoardStage& stage, const levels::LevelData& level)
    : board(board),
      stage(stage),
      levelId(level.id),
      sounds(core::ProjectContext::Require<game_services::SoundManager>()),
      config(core::ProjectContext::Require<game_data::ConfigGroups>()),
      views(*stage.content, level.FieldSize()),
      field(views, level),
      mechanics(views, field, level),
      zones(*this, level) {
    // By now all members are built, so the presentation may reach the others through this level.
    presentation.PlayLevelAppear();
}

}  // namespace veltrix::board
