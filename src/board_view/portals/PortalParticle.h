#pragma once

#include <array>

#include "engine/base/Namespace.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"

namespace veltrix::board_view {

/// One set of a mouth's particles. The mouth opens towards +x.
class PortalParticle : public Component {
public:
    PortalParticle(ParticleSystem* glow, ParticleSystem* shadow, ParticleSystem* sparks)
        : _glow(glow), _shadow(shadow), _sparks(sparks) {}

    /// The set that runs all the time.
    static PortalParticle* CreateIdle(Node& parent);
    /// The pool's template of the burst for an arrow going in or out.
    static ParticleSystem* BuildPass(Node& root);

    ParticleSystem& Glow() const { return *_glow; }
    ParticleSystem& Shadow() const { return *_shadow; }
    ParticleSystem& Sparks() const { return *_sparks; }
    std::array<ParticleSystem*, 3> Systems() const { return {_glow, _shadow, _sparks}; }

private:
    ParticleSystem* _glow;
    ParticleSystem* _shadow;
    ParticleSystem* _sparks;
};

}  // namespace veltrix::board_view
