#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/ui/graphics/Graphic.h"

namespace veltrix::kit {

/// An invisible target graphic that passes a button's tint on to several others.
class MultiGraphicsButton : public EmptyGraphic {
public:
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale = true, bool useAlpha = true) override;

    std::vector<Ref<Graphic>> graphics;
    /// These show where the tint is clear, and vanish where it is opaque.
    std::vector<Ref<Graphic>> flippedAlphaGraphics;
};

/// Takes further graphics while the game runs.
class MultiGraphicsButtonWithRegistration : public MultiGraphicsButton {
public:
    void RegisterGraphic(Graphic* graphic) { graphics.emplace_back(graphic); }
};

}  // namespace veltrix::kit
