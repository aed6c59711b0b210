#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Namespace.h"
#include "engine/scene/Component.h"

namespace veltrix::board_view {

/// Makes the particles of its node's system circle around their own paths.
class ParticleOrbit : public Component {
public:
    /// The speed is in degrees a second.
    explicit ParticleOrbit(float orbitRadius = 0.3f, float orbitSpeed = 400)
        : _orbitRadius(orbitRadius), _orbitSpeed(orbitSpeed) {}

private:
    /// By the particle's seed, since its place in the system changes as older ones die.
    struct Offset {
        uint32_t seed = 0;
        Vec2 value{0, 0};
    };

    void LateUpdate() override;

    float _orbitRadius;
    float _orbitSpeed;
    std::vector<Offset> _previousOffsets;
    std::vector<Offset> _offsets;
};

}  // namespace veltrix::board_view
