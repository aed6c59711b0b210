#pragma once

#include "engine/scene/Component.h"
#include "ui/framework/effects/ParticleSystemScaleSetter.h"

namespace veltrix::screens {

/// The confetti: a burst from behind the miniature, then a light fall from the top. Its node marks the screen's middle.
class WinScreenParticles final : public Component {
public:
    /// Makes the systems, once, for a view that reaches this far above and below its middle.
    void Initialize(float halfViewHeight);

    void StartParticles();
    void StopParticles();
    void PauseParticles();
    void UnPauseParticles();

private:
    Ref<ui::ParticleSystemScaleSetter> _instance;
};

}  // namespace veltrix::screens
