#pragma once

#include "engine/particles/ParticleSettings.h"

namespace veltrix::engine {

/// The white picture of a built-in look.
const std::shared_ptr<Sprite>& SpriteOf(ParticleLook look);

}  // namespace veltrix::engine
