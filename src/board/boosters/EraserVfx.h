#pragma once

#include "board/boosters/BoosterBaseVfx.h"
#include "board/boosters/EraserGeometryController.h"
#include "board/boosters/EraserSettings.h"

namespace veltrix::board {

/// The eraser on the board: it sweeps along a plan, wiping the arrows, and ends with a hop.
class EraserVfx : public Component {
public:
    /// Use `Create`.
    explicit EraserVfx(const EraserSettings& settings) : _settings(settings) {}
    static EraserVfx* Create(Node& parent, const EraserSettings& settings = {});

    /// Ignored, callback and all, while a sweep runs. An empty plan completes at once.
    void StartEraseAnimation(const ArrowErasePlan& plan, Action onComplete);
    bool IsInProgress() const { return _isInProgress; }
    float CellMoveDuration() const { return _settings.cellMoveDuration; }

private:
    void AppendFinalImpact(const Sequence& sweep, Vec2 point) const;
    void Finish();

    EraserSettings _settings;
    /// Carries the trail and the icon.
    Node* _vfxRoot = nullptr;
    BoosterBaseVfx* _vfx = nullptr;
    Node* _eraserIcon = nullptr;
    Action _onComplete;
    bool _isInProgress = false;
};

}  // namespace veltrix::board
