/*
 * Ties together everything that lives as long as one level. The stage and the game board are only
 * referenced, so both must outlive it. The parts with an initializer here take this object and
 * find each other through it.
 */
#pragma once

#include "board/aids/AutoRelease.h"
#include "board/aids/BoardEraser.h"
#include "board/aids/BoardHints.h"
#include "board/aids/GridLines.h"
#include "board/aids/LongTapTrajectoryHighlight.h"
#include "board/aids/MagicStick.h"
#include "board/picture/BoardPresentation.h"
#include "board/play/ArrowFlights.h"
#include "board/play/ArrowMistakes.h"
#include "board/play/BindedArrowsController.h"
#include "board/play/LockedZones.h"
#include "board/play/TapResolver.h"
#include "board/setup/BoardField.h"
#include "board/setup/BoardStage.h"
#include "board/setup/MechanicViews.h"

namespace veltrix::game_data {
class ConfigGroups;
}
namespace veltrix::game_services {
class SoundManager;
}

namespace veltrix::board {

class GameBoard;

/// One level on the board: the parts that play it, which reach each other through this and end together.
struct BoardLevel {
    /// The level must have passed `FindBoundsError`.
    BoardLevel(GameBoard& board, const BoardStage& stage, const levels::LevelData& level);

    GameBoard& board;
    const BoardStage& stage;
    const int32_t levelId;
    const Ref<game_services::SoundManager> sounds;
    const Ref<const game_data::ConfigGroups> config;

    // The field and the mechanics are built on these views, so the views come first and, as
    // members are destroyed in reverse, go last.
    LevelViews views;
    BoardField field;
    MechanicViews mechanics;
    LockedZones zones;
    // From here on each part is handed a level whose later members are not built yet, so its
    // constructor may use only those declared above it.
    BindedArrowsController bundles{*this};
    TapResolver taps{*this};
    ArrowFlights flights{*this};
    ArrowMistakes mistakes{*this};
    LongTapTrajectoryHighlight longTap{*this};
    BoardHints hints{*this};
    GridLines grid{*this};
    MagicStick magicStick{*this};
    BoardEraser eraser{*this};
    AutoRelease autoRelease{*this};
    BoardPresentation presentation{*this};
};

}  // namespace veltrix::board
