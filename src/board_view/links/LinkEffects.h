#pragma once

#include "engine/base/Namespace.h"
#include "engine/particles/ParticleSettings.h"

namespace veltrix::board_view {

/// The places of the bound arrows' effects among that mechanic's templates in the particle pool.
enum class LinkEffectSlot { BreakLeft, BreakRight, Stars, MistakeStars };

/// What the effect in that slot is: a single particle system, to be drawn at `sorting::kEffects`.
ParticleSettings LinkEffect(LinkEffectSlot slot);

}  // namespace veltrix::board_view
