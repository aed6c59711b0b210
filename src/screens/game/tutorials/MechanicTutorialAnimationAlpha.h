#pragma once

#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace veltrix::screens {

/// Fades what a mechanic's demonstration draws outside the interface's graphics (sprites and particles), which the
/// card's group does not reach, together with the card.
class MechanicTutorialAnimationAlpha final : public Component {
public:
    /// Captures the colours as they are now, and the alpha of each live particle.
    void BeginFollow();
    /// 0 to 1, of the captured alphas.
    void Apply(float alpha);

private:
    void Awake() override;
    void Collect();

    bool _isCollected = false;
    std::vector<Ref<SpriteRenderer>> _sprites;
    std::vector<Color> _spriteBase;
    std::vector<Ref<ParticleSystem>> _particles;
    std::vector<std::vector<uint8_t>> _particleBaseAlpha;
    std::vector<int> _particleCount;
};

}  // namespace veltrix::screens
