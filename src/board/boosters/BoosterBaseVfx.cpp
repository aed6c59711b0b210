/*
 * Shows, stops and hides a group of particle systems as one piece. Automatic hiding and burning
 * out share a single timer, so a new timing replaces the one before.
 */
#include "board/boosters/BoosterBaseVfx.h"

#include "board_view/BoardArt.h"
#include "engine/tween/Tweens.h"

namespace veltrix::board {

BoosterBaseVfx* BoosterBaseVfx::Create(Node& parent, std::string name, std::vector<ParticleSettings> systems,
                                       float autoHideDelay) {
    Node& root = *Node::Create(std::move(name), &parent, false);
    // The systems go in before the component, whose Awake collects them from beneath the node.
    for (ParticleSettings& settings : systems) board_view::AddParticles(root, "Particles", std::move(settings));
    return root.AddComponent<BoosterBaseVfx>(autoHideDelay);
}

void BoosterBaseVfx::ShowImmediate(bool clearBeforePlay) {
    GetNode()->SetActive(true);
    if (clearBeforePlay) Stop(true);
    for (ParticleSystem* system : _particles) system->Play();
    RestartAutoHide();
}

void BoosterBaseVfx::HideImmediate() {
    _autoHideTween.Kill();
    GetNode()->SetActive(false);
}

void BoosterBaseVfx::Stop(bool resetParticles) {
    const ParticleStop behaviour = resetParticles ? ParticleStop::StopEmittingAndClear : ParticleStop::StopEmitting;
    for (ParticleSystem* system : _particles) system->Stop(true, behaviour);
}

void BoosterBaseVfx::BurnOut(float seconds) {
    Stop(false);
    HideAfter(seconds);
}

void BoosterBaseVfx::HideAfter(float seconds) {
    _autoHideTween.Kill();
    // Zero or less only cancels a pending hide, so a piece with the default delay of 0 stays until
    // it is hidden by a call. Real time keeps the delay independent of the game's time scale.
    if (seconds > 0) _autoHideTween = tween::DelayedCall(seconds, {this, &BoosterBaseVfx::HideImmediate}).SetRealTime();
}

}  // namespace veltrix::board
