#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "ui/framework/effects/RendererMaterialFader.h"

namespace veltrix::ui {

/// Fits a group of particle systems to a camera's size, and plays them together.
class ParticleSystemScaleSetter final : public Component {
public:
    /// A straight line through the values at two camera sizes, which carries on beyond them.
    struct LerpParams {
        float referenceCameraSizeA = 0;
        float referenceValueA = 1;
        float referenceCameraSizeB = 1;
        float referenceValueB = 1;

        float Evaluate(float cameraSize) const;
    };

    /// What is left out stays as the system has it: each of the entry's switches is whether its value is given (and the
    /// fader's, whether there is one). Emitter shapes are flat here, so their scale is two numbers, not three.
    struct ParticleSystemLifetimeLerpParams {
        Ref<ParticleSystem> particleSystem;
        std::optional<LerpParams> lifetime;
        /// At a scale of 1.
        std::optional<float> gravityRefValue;
        std::optional<Vec2> phoneShapeScale;
        std::optional<Vec2> tabletShapeScale;
        Ref<RendererMaterialFader> fader;
    };

    ParticleSystemScaleSetter(Node* rootForScale, LerpParams scaleParams,
                              std::vector<ParticleSystemLifetimeLerpParams> particleSystems)
        : _rootForScale(rootForScale), _scaleParams(scaleParams), _particleSystems(std::move(particleSystems)) {}

    std::vector<ParticleSystem*> ParticleSystems() const;
    void Setup(float cameraSize);

    /// Without a restart, paused systems resume and playing ones are left alone.
    void PlayParticles(bool withRestart);
    void PauseParticles();
    void UnPauseParticles();
    void StopParticles();

private:
    Ref<Node> _rootForScale;
    LerpParams _scaleParams;
    std::vector<ParticleSystemLifetimeLerpParams> _particleSystems;
};

}  // namespace veltrix::ui
