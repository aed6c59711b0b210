#pragma once

#include "board/picture/GameBoardFadeType.h"
#include "engine/base/Namespace.h"
#include "engine/ui/builder/Element.h"

namespace veltrix::board {

struct GameBoardOptions {
    /// Builds the fade that fills `root`, a strip along that edge. Without it the picture has hard edges.
    std::function<void(Node& root, GameBoardFadeType side)> buildFade;
    /// How far the fades reach into the picture, in points.
    float fadeSize = 16;
};

/// A whole `GameBoard` that fills the room it is given: its picture, gestures, fades, camera, views and effects.
/// `GameBoardTemplate({...}).Into(_gameBoard)`. Building it needs the board's colours and `ConfigGroups`.
ui::Element GameBoardTemplate(GameBoardOptions options = {});

}  // namespace veltrix::board
