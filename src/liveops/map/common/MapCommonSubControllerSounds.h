#pragma once

#include <cstdint>
#include <string>

#include "liveops/events_ui/core/CommonEventSoundsController.h"

namespace veltrix::map {

/// The map's own sound cues; the name of a value is its sound id.
enum class MapCommonSoundPlacement : int32_t { lo_win };

/// Plays an event's sounds from the settings its Resources package registered under the event's marker, and the
/// game's click.
class MapCommonSubControllerSounds final : public events_ui::CommonEventSoundsControllerSimple {
public:
    void PlaySound(uint32_t eventId, MapCommonSoundPlacement placement) const;
    /// The id followed by the event's marker; an id that the sound engine does not know plays nothing.
    void PlaySound(uint32_t eventId, const std::string& soundId) const;
};

}  // namespace veltrix::map
