/*
 * Plays a map cue by turning its enum name into a sound id, appending the event's marker and
 * passing the result to the playback controller.
 */
#include "liveops/map/common/MapCommonSubControllerSounds.h"

#include "engine/base/Enum.h"
#include "sound/PlaybackController.h"

namespace veltrix::map {

void MapCommonSubControllerSounds::PlaySound(uint32_t eventId, MapCommonSoundPlacement placement) const {
    PlaySound(eventId, EnumName(placement));
}

void MapCommonSubControllerSounds::PlaySound(uint32_t eventId, const std::string& soundId) const {
    sound::PlaybackController::PlaySound(soundId + GetMarker(eventId), 0, 1);
}

}  // namespace veltrix::map
