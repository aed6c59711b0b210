#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Json.h"
#include "engine/base/Namespace.h"

namespace veltrix::sound_synth {

/// Renders a recipe (docs/localization.md) as a mono clip that starts and ends in silence and never clips.
/// Throws for a malformed one.
AudioClip Synthesize(std::string name, const Json& recipe);

}  // namespace veltrix::sound_synth
