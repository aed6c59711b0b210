#pragma once

#include "engine/tween/ClipPlayer.h"
#include "engine/ui/builder/Element.h"

namespace veltrix::screens {

/// Coins that pop out around the miniature and then float there.
class CoinsSkeletonAnimation final : public Component {
public:
    /// It fills the miniature.
    static ui::Element Template();

    /// Without an idle delay, the floating follows the entrance directly.
    void Play(float inDelay, float idleDelay);

private:
    ui::Element Compose();
    void PlayIn(float idleDelay);

    Ref<ClipPlayer> _player;
};

}  // namespace veltrix::screens
