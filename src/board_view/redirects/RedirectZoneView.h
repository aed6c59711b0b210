#pragma once

#include "board_view/particles/PooledMechanicEffect.h"

namespace veltrix::board_view {

/// The marker of a cell that turns arrows.
class RedirectZoneView : public Component {
public:
    static RedirectZoneView* Create(Node& parent);
    /// The pool's template of the burst for a passing arrow.
    static ParticleSystem* BuildPassEffect(Node& root);

    /// The direction has y up.
    void Initialize(Vec2 localPosition, Vec2Int direction);
    void PlayPass() { _pass.Play(GetNode()); }

private:
    void OnDisable() override { _pass.Release(); }

    PooledMechanicEffect _pass{this, levels::ArrowMechanic::RedirectZone};
};

}  // namespace veltrix::board_view
