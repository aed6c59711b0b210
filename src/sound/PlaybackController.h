#pragma once

#include "engine/base/Event.h"
#include "sound/SoundEngineSettings.h"

namespace veltrix::sound {

/// Plays sounds and playlists by id, from anywhere on the main thread. An id that no registered settings define plays
/// nothing, never calls back, and shows among the `Problems`.
class PlaybackController {
public:
    /// Null and a source that is registered already are ignored.
    static void AddSettings(SoundEngineSettingsPtr settings);
    static void RemoveSettings(const SoundEngineSettingsPtr& settings);

    /// A channel is muted while it has any reason. Muted sounds still play, silently.
    static bool SoundMute();
    static bool MusicMute();
    static Event<bool>& OnSoundMuteChanged();
    static Event<bool>& OnMusicMuteChanged();
    static void AddSoundMuteReason(const std::string& reason);
    static void RemoveSoundMuteReason(const std::string& reason);
    static void AddMusicMuteReason(const std::string& reason);
    static void RemoveMusicMuteReason(const std::string& reason);

    /// A `repeatTime` of 0 loops until stopped; any other plays once. Only a sound that ends by itself calls back.
    static void PlaySound(const SoundId& id, float firstPlayDelaySeconds = 0, int repeatTime = 1,
                          Action onPlaySoundFinished = {});
    static void StopLastSound(const SoundId& id);
    static void StopAllSounds(const SoundId& id);
    /// Music goes on.
    static void StopAllSounds();
    static int GetPlayingSounds(const SoundId& id);

    static void PlayPlaylist(const SoundId& id);
    static void StopCurrentMusicPlaylist();
};

}  // namespace veltrix::sound
