#include "liveops/preparation/SubControllerSounds.h"

#include <algorithm>

#include "liveops/preparation/EventPreparationController.h"
#include "sound/PlaybackController.h"
#include "ui/kit/input/Click.h"

namespace veltrix::preparation {

bool SubControllerSounds::HasSound(uint32_t eventId, events::EventPackageType package, std::string_view soundId) const {
    const sound::SoundEngineSettingsPtr registered = _sounds.Registered(MakeKey(eventId, package));
    if (!registered) return false;
    const std::string id = std::string(soundId) + GetMarker(eventId, package);
    return std::ranges::any_of(registered->SoundsModels(),
                               [&](const sound::SoundModel& model) { return model.id == id; });
}

void SubControllerSounds::PlaySound(uint32_t eventId, events::EventPackageType package,
                                    std::string_view soundId) const {
    sound::PlaybackController::PlaySound(std::string(soundId) + GetMarker(eventId, package));
}

void SubControllerSounds::PlayClickSound(uint32_t eventId) const {
    if (_settings && _settings->isOverrideClickSoundId) {
        sound::PlaybackController::PlaySound(_settings->overrideClickSoundId);
        return;
    }
    // The Banner's sounds come with its banner, which the popups of an event that is no longer shown go without; its
    // Resources, which they load, carry the same click. An event that ended under its popup took both with it, and the
    // game's own click stands in.
    using events::EventPackageType;
    for (const EventPackageType package : {EventPackageType::Banner, EventPackageType::Resources}) {
        if (HasSound(eventId, package, kClickSoundId)) return PlaySound(eventId, package, kClickSoundId);
    }
    kit::PlayClick();
}

void SubControllerSounds::StopAllSounds() const {
    sound::PlaybackController::StopAllSounds();
}

}  // namespace veltrix::preparation
