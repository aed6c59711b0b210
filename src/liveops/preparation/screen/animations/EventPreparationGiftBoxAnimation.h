#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Graphic.h"

namespace veltrix::preparation {

class EventPreparationComplexParticleSystem;

/// The gift box that jumps out of a finished step and bursts over the field.
class EventPreparationGiftBoxAnimation final : public Component {
public:
    /// The timeline runs in units of 0.01 s / `kSpeed`, a 59th of a second.
    static constexpr float kSpeed = 0.59f;
    static constexpr float kUnit = 0.01f / kSpeed;
    /// The box's scale in its flight, from its smallest to its largest before it fades in the burst.
    static constexpr float kLeastScale = 0.8f;
    static constexpr float kMostScale = 2.34f;

    explicit EventPreparationGiftBoxAnimation(std::vector<Graphic*> graphics);

    /// Puts this box where the step's own box is, at rest.
    void Reset(Node* giftBox);
    /// Jumps to `target` and bursts there with `particleSystem`; 91 units long.
    Sequence GetSequence(Node* target, EventPreparationComplexParticleSystem* particleSystem);

protected:
    void Awake() override;

private:
    std::vector<Ref<Graphic>> _graphics;
    std::vector<float> _alphas;
};

}  // namespace veltrix::preparation
