#include "liveops/preparation/SubControllerSounds.h"

#include <algorithm>

#include "liveops/preparation/EventPreparationController.h"
#include "sound/PlaybackController.h"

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
    // Resources, which they load, carry the same click.
    using events::EventPackageType;
    const bool isInResourcesOnly = !HasSound(eventId, EventPackageType::Banner, kClickSoundId) &&
                                   HasSound(eventId, EventPackageType::Resources, kClickSoundId);
    PlaySound(eventId, isInResourcesOnly ? EventPackageType::Resources : EventPackageType::Banner, kClickSoundId);
}

void SubControllerSounds::StopAllSounds() const {
    sound::PlaybackController::StopAllSounds();
}

}  // namespace veltrix::preparation
