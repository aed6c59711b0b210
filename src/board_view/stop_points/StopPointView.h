#pragma once

#include "board_view/particles/PooledMechanicEffect.h"
#include "board_view/stop_points/StopPointCenterAnimation.h"

namespace veltrix::board_view {

/// The marker of a cell where arrows halt.
class StopPointView : public Component {
public:
    static StopPointView* Create(Node& parent);
    /// The pool's template of the burst for an arriving arrow.
    static ParticleSystem* BuildBounceEffect(Node& root);

    void Initialize(Vec2 localPosition);
    bool IsShown() const { return _visual->IsActiveSelf(); }

    void AppearInstantly() { ShowInstantly(true); }
    void HideInstantly() { ShowInstantly(false); }
    /// A hidden marker comes back after a moment.
    void NotifyArrowLeft();
    void PlayStopPointAppear();
    void PlayBounce();
    void HideCenterAnimated() { _centerAnimation->HideDelayed(); }
    void ShowCenter() { _centerAnimation->Show(); }
    void RestoreInitialState();

private:
    void OnDisable() override { _bounce.Release(); }
    void ShowInstantly(bool isShown);

    Node* _visual = nullptr;
    StopPointCenterAnimation* _centerAnimation = nullptr;
    Vec2 _startVisualScale{1, 1};
    RoutineHandle _restoreRoutine;
    Tween _appearTween;
    PooledMechanicEffect _bounce{this, levels::ArrowMechanic::StopPoint};
};

}  // namespace veltrix::board_view
