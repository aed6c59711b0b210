#pragma once

#include "engine/ui/Ui.h"

namespace veltrix::kit {

/// The look that switches and toggles share.
struct SwitchTrack {
    static constexpr Vec2 kSize{51, 31};
    static constexpr float kKnobSize = 27;
    /// From the middle to where the knob rests.
    static constexpr float kTravel = (kSize.x - kSize.y) / 2;

    /// Off, with the knob and its shadow under `slider`.
    static ui::Element Compose(Ref<Image>& back, Ref<Node>& slider, Ref<Image>& knob, Ref<Image>& shadow);
};

}  // namespace veltrix::kit
