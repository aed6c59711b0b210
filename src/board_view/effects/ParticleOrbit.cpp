/*
 * Takes last frame's offset off each particle and adds a new one, so the circling never piles up
 * in the position and the system's own motion goes on beneath it.
 */
#include "board_view/effects/ParticleOrbit.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"

namespace veltrix::board_view {

namespace {

constexpr uint32_t kPhaseCount = 1000;

}  // namespace

void ParticleOrbit::LateUpdate() {
    auto* const system = GetNode()->GetComponent<ParticleSystem>();
    if (!system) return;
    std::swap(_offsets, _previousOffsets);
    _offsets.clear();

    // Particles keep their order, so each search goes on from the last match.
    auto previous = _previousOffsets.begin();
    for (Particle& particle : system->Particles()) {
        const auto found = std::ranges::find(previous, _previousOffsets.end(), particle.randomSeed, &Offset::seed);
        // A particle without a match is new and carries no offset yet; `previous` then stays put
        // for the next search.
        if (found != _previousOffsets.end()) {
            particle.position -= found->value;
            previous = found + 1;
        }
        // The seed spreads the starting angles: 1250 gives 250 / 1000 * 360 = 90 degrees.
        const float phase = static_cast<float>(particle.randomSeed % kPhaseCount) / kPhaseCount * 360;
        const Vec2 offset = Rotated({_orbitRadius, 0}, particle.Age() * _orbitSpeed + phase);
        particle.position += offset;
        _offsets.push_back({particle.randomSeed, offset});
    }
}

}  // namespace veltrix::board_view
