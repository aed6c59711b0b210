#pragma once

#include <cstdint>
#include <string>

#include "liveops/events_ui/core/CommonEventSoundsController.h"

namespace veltrix::postcard {

/// The postcard's own sound cues; each event's copy carries the event's marker.
enum class PostcardCommonSoundPlacement : int32_t { event_postcard_win, event_postcard_coin };

/// Plays an event's sounds from the settings of its Resources package, and the game's click.
class PostcardCommonSubControllerSounds final : public events_ui::CommonEventSoundsControllerSimple {
public:
    /// The cue's name followed by the event's marker; an id that the sound engine does not know plays nothing.
    void PlaySound(uint32_t eventId, PostcardCommonSoundPlacement placement) const;
    void PlaySound(uint32_t eventId, const std::string& soundId) const;
};

}  // namespace veltrix::postcard
