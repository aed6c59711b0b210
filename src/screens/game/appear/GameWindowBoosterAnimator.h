#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace veltrix::screens {

/// Pops a booster control, or any other part of the game window, in and out.
class GameWindowBoosterAnimator {
public:
    explicit GameWindowBoosterAnimator(Node* target) : _target(target) {}

    /// Makes the target transparent, for `AnimateAppear` to bring back.
    void Conceal() const;
    /// Also activates the target.
    Sequence AnimateAppear() const;
    /// Ends with the target inactive; empty if it is so already.
    Sequence AnimateDisappear() const;

private:
    Ref<Node> _target;
};

}  // namespace veltrix::screens
