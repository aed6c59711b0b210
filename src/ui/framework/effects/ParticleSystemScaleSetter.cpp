/*
 * Sizes a group of particle systems to the camera and drives their playback along with their
 * optional faders. Setup writes the size-dependent values into each system's settings; the
 * playback methods walk the same entries and mostly act by each system's current state, so a group
 * in mixed states is handled one by one. Entries whose system is gone are skipped throughout.
 */
#include "ui/framework/effects/ParticleSystemScaleSetter.h"

#include "core/screen/ScreenUtils.h"

namespace veltrix::ui {

// With sizes 5 and 10 and values 1 and 2, a camera of 7.5 gives a share of 0.5 and a result of
// 1.5, and one of 15 a share of 2 and a result of 3. The two reference sizes must differ, as their
// difference is the divisor.
float ParticleSystemScaleSetter::LerpParams::Evaluate(float cameraSize) const {
    const float share = (cameraSize - referenceCameraSizeA) / (referenceCameraSizeB - referenceCameraSizeA);
    return LerpUnclamped(referenceValueA, referenceValueB, share);
}

// Destroyed systems are left out, so positions here need not match those of the entries.
std::vector<ParticleSystem*> ParticleSystemScaleSetter::ParticleSystems() const {
    std::vector<ParticleSystem*> systems;
    for (const auto& entry : _particleSystems) {
        if (entry.particleSystem) systems.push_back(entry.particleSystem);
    }
    return systems;
}

void ParticleSystemScaleSetter::Setup(float cameraSize) {
    const float scale = _scaleParams.Evaluate(cameraSize);
    if (_rootForScale) _rootForScale->SetLocalScale(scale);
    for (const auto& entry : _particleSystems) {
        // A system destroyed with its node before the burst is set up or played is left out.
        if (!entry.particleSystem) continue;
        ParticleSettings& settings = entry.particleSystem->Settings();
        if (entry.lifetime) settings.lifetime = entry.lifetime->Evaluate(cameraSize);
        // Starts from the reference value and not from the current modifier, so repeated setups do
        // not compound: 2 at a scale of 1.5 gives 3 each time.
        if (entry.gravityRefValue) settings.gravityModifier = *entry.gravityRefValue * scale;
        const auto& shapeScale = core::ScreenUtils::IsTablet() ? entry.tabletShapeScale : entry.phoneShapeScale;
        if (shapeScale) settings.shape.scale = *shapeScale;
    }
}

void ParticleSystemScaleSetter::PlayParticles(bool withRestart) {
    for (const auto& entry : _particleSystems) {
        if (!entry.particleSystem) continue;
        ParticleSystem& system = *entry.particleSystem;
        // Paused systems are picked out first so that their fade carries on from where it paused;
        // the branch below starts the fade afresh.
        if (!withRestart && system.IsPaused()) {
            system.Play();
            if (entry.fader) entry.fader->UnPauseFadeAnimation();
        } else if (withRestart || !system.IsPlaying()) {
            if (withRestart) system.StopAndClear();
            system.Play();
            if (entry.fader) entry.fader->RestartFadeAnimation();
        }
    }
}

void ParticleSystemScaleSetter::PauseParticles() {
    for (const auto& entry : _particleSystems) {
        if (!entry.particleSystem) continue;
        entry.particleSystem->Pause();
        if (entry.fader) entry.fader->PauseFadeAnimation();
    }
}

void ParticleSystemScaleSetter::UnPauseParticles() {
    for (const auto& entry : _particleSystems) {
        if (!entry.particleSystem || entry.particleSystem->IsStopped() || !entry.particleSystem->IsPaused()) continue;
        entry.particleSystem->Play();
        if (entry.fader) entry.fader->UnPauseFadeAnimation();
    }
}

void ParticleSystemScaleSetter::StopParticles() {
    for (const auto& entry : _particleSystems) {
        // Paused systems are stopped as well, which clears their frozen particles. Those neither
        // playing nor paused are left alone, and so are their faders.
        if (!entry.particleSystem || (!entry.particleSystem->IsPlaying() && !entry.particleSystem->IsPaused()))
            continue;
        entry.particleSystem->StopAndClear();
        if (entry.fader) entry.fader->StopFadeAnimation();
    }
}

}  // namespace veltrix::ui
