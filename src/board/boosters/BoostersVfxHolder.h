#pragma once

#include "board/boosters/EraserGeometryController.h"
#include "board/boosters/EraserSettings.h"
#include "board/boosters/MagicWandSettings.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace veltrix::board {

class EraserVfx;
class MagicWand;

/// Plays the wand and the eraser on the board. A request while its animation runs is ignored.
class BoostersVfxHolder : public Component {
public:
    /// Beneath the board's content. With the board's camera, the wand has the same place and size in any view.
    static BoostersVfxHolder* Create(Node& parent, Camera* camera, const MagicWandSettings& wandSettings = {},
                                     const EraserSettings& eraserSettings = {});

    bool IsMagicWandInProgress() const;
    bool IsEraserInProgress() const;
    float EraserCellMoveDuration() const;

    /// The centres are in the world, one for each arrow.
    void PlayMagicWandVfx(std::span<board_view::ArrowController* const> arrows, std::span<const Vec2> arrowCenters,
                          Action onComplete);
    /// The plan's points are in the world.
    void PlayEraserVfx(const ArrowErasePlan& plan, Action onComplete);

private:
    Ref<Camera> _camera;
    Node* _wandStage = nullptr;
    MagicWand* _magicWand = nullptr;
    EraserVfx* _eraserVfx = nullptr;
};

}  // namespace veltrix::board
