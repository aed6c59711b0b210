/*
 * Scales the alpha of sprites and live particles by one common factor. BeginFollow captures the
 * colours, and Apply relies on it having run: it multiplies the captured values rather than the
 * current ones, so repeated calls do not compound. Particle alphas are matched by index, so the
 * particles should stay frozen between the two calls.
 */
#include "screens/game/tutorials/MechanicTutorialAnimationAlpha.h"

#include "engine/render/Color32.h"

namespace veltrix::screens {

void MechanicTutorialAnimationAlpha::Awake() {
    Collect();
    SetEnabled(false);
}

void MechanicTutorialAnimationAlpha::Collect() {
    // Runs once, from Awake or the first BeginFollow, whichever comes first. The base lists are
    // sized here to share indices with what they describe.
    if (std::exchange(_isCollected, true)) return;
    for (auto* sprite : GetNode()->GetComponentsInChildren<SpriteRenderer>(true)) _sprites.emplace_back(sprite);
    for (auto* system : GetNode()->GetComponentsInChildren<ParticleSystem>(true)) _particles.emplace_back(system);
    _spriteBase.resize(_sprites.size());
    _particleBaseAlpha.resize(_particles.size());
    _particleCount.assign(_particles.size(), 0);
}

void MechanicTutorialAnimationAlpha::BeginFollow() {
    Collect();
    for (size_t index = 0; index < _sprites.size(); ++index) {
        if (_sprites[index]) _spriteBase[index] = _sprites[index]->GetColor();
    }
    for (size_t index = 0; index < _particles.size(); ++index) {
        auto& alphas = _particleBaseAlpha[index];
        alphas.clear();
        if (_particles[index]) {
            for (const Particle& particle : _particles[index]->Particles()) {
                alphas.push_back(Color32(particle.startColor).a);
            }
        }
        _particleCount[index] = static_cast<int>(alphas.size());
    }
    SetEnabled(true);
}

void MechanicTutorialAnimationAlpha::Apply(float alpha) {
    for (size_t index = 0; index < _sprites.size(); ++index) {
        if (!_sprites[index]) continue;
        const Color base = _spriteBase[index];
        _sprites[index]->SetColor(base.WithAlpha(base.a * alpha));
    }
    for (size_t index = 0; index < _particles.size(); ++index) {
        if (!_particles[index] || _particleCount[index] == 0) continue;
        const auto live = _particles[index]->Particles();
        // The number of live particles may have changed since the capture, so only indices present
        // in both are touched.
        const size_t count = std::min(live.size(), static_cast<size_t>(_particleCount[index]));
        for (size_t particle = 0; particle < count; ++particle) {
            // A captured 200 at alpha 0.5 gives 100, stored as 100 / 255, about 0.39.
            const float byte = Round(_particleBaseAlpha[index][particle] * alpha);
            live[particle].startColor.a = byte / 255;
        }
    }
}

}  // namespace veltrix::screens
