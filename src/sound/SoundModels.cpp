#include "sound/SoundModels.h"

#include "engine/base/Random.h"

namespace veltrix::sound {

float AudioClipModel::GetRandomPitchBetweenMinAndMax() const {
    return minPitch < maxPitch ? Random::Shared().Range(minPitch, maxPitch) : minPitch;
}

}  // namespace veltrix::sound
