#pragma once

#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "ui/kit/visual/TapViewBase.h"

namespace veltrix::kit {

/// A tap marker made of the particle systems at and under its node. It lasts as long as the first of them.
class ParticlesTapView : public TapViewBase {
public:
    void Initialize() override;
    void ApplyScale(float scale) override;
    void Animate(Callback<TapViewBase*> onComplete) override;

private:
    /// A system, with its settings at scale 1.
    struct Emitter {
        Ref<ParticleSystem> system;
        FloatRange size;
        FloatRange speed;
        float radius;
        Vec2 velocity;
        /// A child that drifts is scaled through its node instead.
        bool isScaledWhole;
    };

    Routine WaitForEnd(Callback<TapViewBase*> onComplete);

    std::vector<Emitter> _emitters;
};

}  // namespace veltrix::kit
