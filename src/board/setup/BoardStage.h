#pragma once

#include "board/boosters/BoostersVfxHolder.h"
#include "board/camera/CameraMoveController.h"
#include "board/input/GestureHandler.h"
#include "board/picture/GameBoardIpadGradient.h"
#include "board_view/field/FieldPointsParameters.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/RawImage.h"

namespace veltrix::board {

/// The parts of a board that outlast its levels.
struct BoardStage {
    // In the interface.
    Ref<Node> rect;
    Ref<RawImage> picture;
    Ref<GestureHandler> gestures;
    Ref<CameraMoveController> cameraMove;
    Ref<GameBoardIpadGradient> tabletGradient;
    std::vector<Ref<CanvasGroup>> fadeGroups;
    /// How much of the picture the top fade covers, and as much the bottom one.
    float fadeSize = 0;

    // In the board's own space, which only its camera sees.
    Ref<Node> content;
    Ref<board_view::FieldPointsParameters> fieldPoints;
    Ref<Camera> camera;
    Ref<BoostersVfxHolder> boostersVfx;
};

}  // namespace veltrix::board
