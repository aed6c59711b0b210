/*
 * Plays the click cue by the id the settings hold at each call, through a kept reference.
 */
#include "liveops/awards/AwardsSoundManager.h"

#include "liveops/awards/AwardsManagerSettings.h"
#include "sound/PlaybackController.h"

namespace veltrix::awards {

void AwardsSoundManager::PlaySoundClick(Action onComplete) const {
    sound::PlaybackController::PlaySound(_settings.clickSoundId, 0, 1, std::move(onComplete));
}

}  // namespace veltrix::awards
