#include "liveops/awards/AwardsSoundManager.h"

#include "sound/PlaybackController.h"

namespace veltrix::awards {

void AwardsSoundManager::PlaySoundClick() const {
    sound::PlaybackController::PlaySound(_clickSoundId);
}

}  // namespace veltrix::awards
