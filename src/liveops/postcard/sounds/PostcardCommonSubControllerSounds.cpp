/*
 * Plays a postcard cue by appending the event's marker to the cue's name, so the same placement
 * can give different events different sound ids.
 */
#include "liveops/postcard/sounds/PostcardCommonSubControllerSounds.h"

#include "engine/base/Enum.h"
#include "sound/PlaybackController.h"

namespace veltrix::postcard {

void PostcardCommonSubControllerSounds::PlaySound(uint32_t eventId, PostcardCommonSoundPlacement placement) const {
    PlaySound(eventId, EnumName(placement));
}

void PostcardCommonSubControllerSounds::PlaySound(uint32_t eventId, const std::string& soundId) const {
    sound::PlaybackController::PlaySound(soundId + GetMarker(eventId), 0, 1);
}

}  // namespace veltrix::postcard
