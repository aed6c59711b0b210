#pragma once

#include "board_view/particles/PooledMechanicEffect.h"
#include "engine/tween/Tween.h"

namespace veltrix::board_view {

/// The clash of a link's magnets after a failed move.
class BindedArrowLinkMistakeAnimation : public Component {
public:
    BindedArrowLinkMistakeAnimation(Node& magnets, Node* particlesParent);

    /// Dies with the object.
    Sequence Play();

private:
    void OnDisable() override { _stars.Release(); }

    Ref<Node> _magnets;
    Ref<Node> _particlesParent;
    Vec2 _startScale;
    PooledMechanicEffect _stars;
};

}  // namespace veltrix::board_view
