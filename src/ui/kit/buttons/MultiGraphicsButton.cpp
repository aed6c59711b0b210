/*
 * Fades its own graphic, then sends the same fade to two lists, one unchanged and one with its
 * alpha switched, and skips empty references.
 */
#include "ui/kit/buttons/MultiGraphicsButton.h"

namespace veltrix::kit {

void MultiGraphicsButton::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    EmptyGraphic::CrossFadeColor(target, duration, ignoreTimeScale, useAlpha);
    for (const Ref<Graphic>& graphic : graphics) {
        if (graphic) graphic->CrossFadeColor(target, duration, ignoreTimeScale, useAlpha);
    }

    // Only the ends swap: 0 becomes 1 and 0.995 becomes 0, but 0.5 stays 0.5.
    const float flipped = target.a == 0 ? 1 : std::abs(target.a - 1) < 0.01f ? 0 : target.a;
    for (const Ref<Graphic>& graphic : flippedAlphaGraphics) {
        if (graphic) graphic->CrossFadeColor(target.WithAlpha(flipped), duration, ignoreTimeScale, useAlpha);
    }
}

}  // namespace veltrix::kit
