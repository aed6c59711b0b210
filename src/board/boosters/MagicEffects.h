#pragma once

#include "engine/base/Namespace.h"
#include "engine/particles/ParticleSettings.h"

/// The particles of the magic stick, as the systems of a `BoosterBaseVfx`. Sizes are cells.
namespace veltrix::board::magic {

/// A steady twinkling light, for as long as it plays.
std::vector<ParticleSettings> Star(float size);
/// Dust that stays behind where the emitter has been.
std::vector<ParticleSettings> Tail(float size);
/// A flash with a ring and flying sparkles, which is over within a second.
std::vector<ParticleSettings> Burst(float size, int sparkleCount);
/// The swirl from which the flares leave.
std::vector<ParticleSettings> Nest();

}  // namespace veltrix::board::magic
