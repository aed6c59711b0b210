#pragma once

#include <cstdint>
#include <string>

#include "liveops/events/EventsRecords.h"
#include "liveops/events_ui/core/CommonEventSoundsController.h"

namespace veltrix::preparation {

struct EventPreparationSettings;

/// Each event's sounds, registered per package with the sound engine under the marker "_{event id}_{package type}",
/// so that two events may carry sounds of one id.
class SubControllerSounds {
public:
    static constexpr std::string_view kClickSoundId = "um_ev_preparation_click";
    static constexpr std::string_view kAnimationSoundId = "um_ev_preparation_animation";
    static constexpr std::string_view kBoxOpeningSoundId = "um_ev_preparation_box_opening";
    static constexpr std::string_view kItemPlacementSoundId = "um_ev_preparation_item_placement";

    void SetSettings(const EventPreparationSettings& settings) { _settings = &settings; }

    /// Replaces what was registered for the key.
    void AddSettings(uint32_t eventId, events::EventPackageType package, const sound::SoundEngineSettingsPtr& sounds) {
        _sounds.AddSettings(MakeKey(eventId, package), sounds);
    }
    void RemoveSettings(uint32_t eventId, events::EventPackageType package) {
        _sounds.RemoveSettings(MakeKey(eventId, package));
    }
    static std::string GetMarker(uint32_t eventId, events::EventPackageType package) {
        return events_ui::CommonEventSoundsControllerParted::GetMarker(MakeKey(eventId, package));
    }
    bool HasSound(uint32_t eventId, events::EventPackageType package, std::string_view soundId) const;
    void PlaySound(uint32_t eventId, events::EventPackageType package, std::string_view soundId) const;
    /// The settings' own click when they override it, else the event's Banner click, its Resources click while only
    /// those are registered, and the game's click while neither is.
    void PlayClickSound(uint32_t eventId) const;
    void StopAllSounds() const;

private:
    using Key = std::pair<uint32_t, uint32_t>;
    static Key MakeKey(uint32_t eventId, events::EventPackageType package) {
        return {eventId, static_cast<uint32_t>(package)};
    }

    events_ui::CommonEventSoundsControllerParted _sounds;
    const EventPreparationSettings* _settings = nullptr;
};

}  // namespace veltrix::preparation
