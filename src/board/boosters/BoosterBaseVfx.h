#pragma once

#include "engine/base/Namespace.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace veltrix::board {

/// One piece of a booster's animation: all the particle systems beneath its node.
class BoosterBaseVfx : public Component {
public:
    /// With a positive delay it hides that many real seconds after it is shown.
    explicit BoosterBaseVfx(float autoHideDelay = 0) : _autoHideDelay(autoHideDelay) {}

    /// A hidden piece made of these systems, later ones in front.
    static BoosterBaseVfx* Create(Node& parent, std::string name, std::vector<ParticleSettings> systems,
                                  float autoHideDelay = 0);

    void ShowImmediate(bool clearBeforePlay = true);
    void RestartAutoHide() { HideAfter(_autoHideDelay); }
    void HideImmediate();
    /// Without `resetParticles` the live ones finish their lives.
    void Stop(bool resetParticles);
    /// Stops emitting, and hides after that many real seconds unless it is shown again.
    void BurnOut(float seconds);

private:
    void Awake() override { _particles = GetNode()->GetComponentsInChildren<ParticleSystem>(true); }
    void OnDisable() override { _autoHideTween.Kill(); }
    void HideAfter(float seconds);

    float _autoHideDelay;
    std::vector<ParticleSystem*> _particles;
    Tween _autoHideTween;
};

}  // namespace veltrix::board
