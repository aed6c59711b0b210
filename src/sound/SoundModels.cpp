/*
 * Picks the pitch and the clip for one play.
 */
#include "sound/SoundModels.h"

#include "engine/base/Random.h"

namespace veltrix::sound {

float AudioClipModel::GetRandomPitchBetweenMinAndMax() const {
    // Equal or reversed bounds give `minPitch` without a draw.
    return minPitch < maxPitch ? Random::Shared().Range(minPitch, maxPitch) : minPitch;
}

AudioClipPtr AudioClipModel::Clip() const {
    return audioClip || !read ? audioClip : read();
}

}  // namespace veltrix::sound
