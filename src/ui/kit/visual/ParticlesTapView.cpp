#include "ui/kit/visual/ParticlesTapView.h"

namespace veltrix::kit {

void ParticlesTapView::Initialize() {
    _emitters.clear();
    for (ParticleSystem* system : GetNode()->GetComponentsInChildren<ParticleSystem>(true)) {
        ParticleSettings& settings = system->Settings();
        const bool isScaledWhole = system->GetNode() != GetNode() && settings.velocity != Vec2(0);
        if (isScaledWhole) settings.space = SimulationSpace::Local;
        _emitters.push_back(
            {system, settings.size, settings.speed, settings.shape.radius, settings.velocity, isScaledWhole});
    }
}

void ParticlesTapView::ApplyScale(float scale) {
    for (const Emitter& emitter : _emitters) {
        // Particles grow with their node, so their size must not be scaled as well.
        if (emitter.isScaledWhole) {
            emitter.system->GetNode()->SetLocalScale(scale);
            continue;
        }
        // Every system here has an emitter shape, and a velocity of zero is one with no drift, so radius, speed and
        // drift are scaled without asking whether those modules are on.
        ParticleSettings& settings = emitter.system->Settings();
        settings.size = emitter.size * scale;
        settings.speed = emitter.speed * scale;
        settings.shape.radius = emitter.radius * scale;
        settings.velocity = emitter.velocity * scale;
    }
}

void ParticlesTapView::Animate(Callback<TapViewBase*> onComplete) {
    for (const Emitter& emitter : _emitters) emitter.system->StopAndClear(false);
    for (const Emitter& emitter : _emitters) emitter.system->Play(false);
    StartRoutine(WaitForEnd(std::move(onComplete)));
}

Routine ParticlesTapView::WaitForEnd(Callback<TapViewBase*> onComplete) {
    while (!_emitters.empty() && _emitters.front().system->IsPlaying()) co_await NextFrame();
    onComplete(this);
}

}  // namespace veltrix::kit
