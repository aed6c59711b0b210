#pragma once

#include "engine/tween/Tween.h"

namespace veltrix::screens {

/// A component in the game window that makes an entrance once the board has appeared.
class IGameWindowContentShow {
public:
    virtual ~IGameWindowContentShow() = default;

    /// It waits until the others, which enter together, are in.
    virtual bool AnimateAfterAppear() const { return false; }
    /// Hides it until then.
    virtual void Prepare() = 0;
    /// May be empty.
    virtual Tween AnimateAppear() = 0;
};

}  // namespace veltrix::screens
