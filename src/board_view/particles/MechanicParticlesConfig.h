#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Namespace.h"
#include "engine/particles/ParticleSystem.h"
#include "levels/model/ArrowMechanic.h"

namespace veltrix::board_view {

using levels::ArrowMechanic;

/// Builds an effect at or beneath an inactive root, and gives its main system, with any others beneath that.
using EffectTemplate = ParticleSystem* (*)(Node& root);

/// The effects of each mechanic, and how many copies of them the pool keeps.
struct MechanicParticlesConfig {
    struct PooledTemplate {
        EffectTemplate effect = nullptr;
        int limit = 1;

        /// The most free copies that outlast a scene.
        int Limit() const { return std::max(limit, 1); }
    };

    struct Entry {
        ArrowMechanic mechanic = ArrowMechanic::Portal;
        std::vector<PooledTemplate> templates;
        int countPerTemplate = 2;

        /// The copies made when the mechanic is first used.
        int CountPerTemplate() const { return std::max(countPerTemplate, 1); }
    };

    std::vector<Entry> entries;

    /// The game's own effects.
    static MechanicParticlesConfig Default();
    /// The first entry of the mechanic, or null.
    const Entry* Find(ArrowMechanic mechanic) const;
};

}  // namespace veltrix::board_view
