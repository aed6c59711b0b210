#pragma once

#include "sound/BaseMixerController.h"

namespace veltrix::sound {

enum class SwitchPlaylistsTransitionType { Instant = 0, Crossfade = 1, FadeInFadeOut = 2 };

/// Plays one playlist at a time through the mixer. Of requests that arrive during a fade-out, the latest wins.
class BaseMusicController final : public Object {
public:
    static constexpr AudioCategory kAudioCategory = AudioCategory::Music;

    BaseMusicController(Ref<BaseMixerController> mixer, bool mute)
        : _baseMixerController(std::move(mixer)), _mute(mute) {}

    void UpdateMute(bool mute);
    /// `Instant` ignores both durations. Otherwise every clip of the new playlist fades in.
    void PlayPlaylist(const MusicPlaylist& playlist,
                      SwitchPlaylistsTransitionType transition = SwitchPlaylistsTransitionType::Instant,
                      float fadeInDurationSeconds = 0, float fadeOutDurationSeconds = 0);
    void StopCurrentMusicPlaylist();

private:
    void SetCurrentMusicPlaylist(const MusicPlaylist& playlist, float fadeInDuration);
    void FadeOutCurrentMusicPlaylist(float fadeOutDuration);
    void OnFadedOut();
    void ClearCurrentMusicPlaylist();
    Routine PlayMusicPlaylist(MusicPlaylist playlist, float fadeInDuration);

    Ref<BaseMixerController> _baseMixerController;
    std::optional<std::string> _currentPlaylistId;
    RoutineHandle _currentMusicPlaylistCoroutine;
    /// The switch that waits for the fade-out.
    Action _currentMusicFadedOutCallback;
    /// Exists while the current playlist fades out, and owns that fade's completion.
    std::optional<Object> _fadingOutCurrentMusic;
    bool _mute;
};

}  // namespace veltrix::sound
