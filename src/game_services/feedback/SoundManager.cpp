/*
 * Forwards sound, music and mute calls to the static playback controller, and turns the player's
 * two preference switches into mute reasons. The manager keeps no state of its own.
 */
#include "game_services/feedback/SoundManager.h"

#include "engine/base/Enum.h"
#include "game_data/profiles/UserProfileManager.h"
#include "sound/PlaybackController.h"
#include "ui/kit/input/Click.h"

namespace veltrix::game_services {

using sound::PlaybackController;

void SoundManager::PlayButtonClick(Action onFinished) {
    kit::PlayClick(std::move(onFinished));
}

void SoundManager::Play(SoundType sound, Action onFinished) {
    PlaybackController::PlaySound(sound, 0, 1, std::move(onFinished));
}

void SoundManager::StopAllSounds() {
    PlaybackController::StopAllSounds();
}

void SoundManager::PlayMusic() {
    PlaybackController::PlayPlaylist(kMusicPlaylist);
}

bool SoundManager::SoundMute() const {
    return PlaybackController::SoundMute();
}

// The reason travels as its enumerator's name, so a removal has to use the same enumerator as the
// addition.
void SoundManager::AddSoundMuteReason(MuteReasonType reason) {
    PlaybackController::AddSoundMuteReason(EnumName(reason));
}

void SoundManager::RemoveSoundMuteReason(MuteReasonType reason) {
    PlaybackController::RemoveSoundMuteReason(EnumName(reason));
}

void SoundManager::AddMusicMuteReason(MuteReasonType reason) {
    PlaybackController::AddMusicMuteReason(EnumName(reason));
}

void SoundManager::RemoveMusicMuteReason(MuteReasonType reason) {
    PlaybackController::RemoveMusicMuteReason(EnumName(reason));
}

// The handlers first run by hand with the present values, so that a switch already off mutes its
// channel without waiting for a change.
void SoundManager::FollowPreferences(game_data::UserProfileManager& profile) {
    OnIsSoundChanged(profile.IsSound());
    OnIsMusicChanged(profile.IsMusic());
    profile.IsSoundChanged.Subscribe(this, &SoundManager::OnIsSoundChanged);
    profile.IsMusicChanged.Subscribe(this, &SoundManager::OnIsMusicChanged);
}

// Touches only the settings' reason: if sound is switched on while `ShowingAds` is also set, the
// channel stays silent until that reason goes too.
void SoundManager::OnIsSoundChanged(bool isOn) {
    if (isOn) {
        RemoveSoundMuteReason(MuteReasonType::DisabledInSettings);
    } else {
        AddSoundMuteReason(MuteReasonType::DisabledInSettings);
    }
}

void SoundManager::OnIsMusicChanged(bool isOn) {
    if (isOn) {
        RemoveMusicMuteReason(MuteReasonType::DisabledInSettings);
    } else {
        AddMusicMuteReason(MuteReasonType::DisabledInSettings);
    }
}

}  // namespace veltrix::game_services
