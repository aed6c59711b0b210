/*
 * Builds the pill, the knob and its shadow, and fills the caller's four references, through which
 * the owner later moves and recolours them.
 */
#include "ui/kit/switches/SwitchTrack.h"

#include "themes/Palette.h"

namespace veltrix::kit {

ui::Element SwitchTrack::Compose(Ref<Image>& back, Ref<Node>& slider, Ref<Image>& knob, Ref<Image>& shadow) {
    // The faintness is in the gradient, because the switch sets the shadow's own alpha.
    const Color faint = palette::kInk.WithAlpha(0.16f);
    const ui::PanelOptions blur{.radius = ui::kRound, .gradient = {faint, faint}, .softness = 3};

    // The track is 31 high, so the minimum of 44 widens what a finger can hit without changing
    // what is drawn.
    return ui::Pill({})
        .Size(kSize.x, kSize.y)
        .Into(back)
        .Set<Graphic>([](Graphic& track) { track.SetMinHitSize(44); })
        .Add(ui::Element("Slider")
                 .Size(kKnobSize)
                 .Offset(-kTravel, 0)
                 .Into(slider)
                 .Add(ui::Panel(blur).Name("Shadow").Offset(0, -1.5f).Into(shadow),
                      ui::Pill({}).Name("Knob").Into(knob)));
}

}  // namespace veltrix::kit
