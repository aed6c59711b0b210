#pragma once

#include "sound/BaseMixerController.h"

namespace veltrix::sound {

enum class SwitchPlaylistsTransitionType { Instant = 0, Crossfade = 1, FadeInFadeOut = 2 };

/// Plays one playlist at a time through the mixer. Of requests that arrive during a fade-out, the latest wins.
class BaseMusicController final : public Object {
public:
    static constexpr AudioCategory kAudioCategory = AudioCategory::Music;
    static constexpr SwitchPlaylistsTransitionType kDefaultSwitchPlaylistsTransitionType =
        SwitchPlaylistsTransitionType::Instant;

    BaseMusicController(Ref<BaseMixerController> mixer, bool mute)
        : _baseMixerController(std::move(mixer)), _mute(mute) {}

    void UpdateMute(bool mute);
    void PlayPlaylist(const MusicPlaylist& playlist) {
        PlayPlaylist(playlist, _defaultSwitchPlaylistsTransitionType, 0, 0);
    }
    /// `Instant` ignores both durations. Otherwise every clip of the new playlist fades in.
    void PlayPlaylist(const MusicPlaylist& playlist, SwitchPlaylistsTransitionType transition,
                      float fadeInDurationSeconds = 0, float fadeOutDurationSeconds = 0);
    void StopCurrentMusicPlaylist();

private:
    void SetCurrentMusicPlaylist(const MusicPlaylist& playlist, float fadeInDuration);
    void FadeOutCurrentMusicPlaylist(float fadeOutDuration);
    void OnFadedOut();
    void ClearCurrentMusicPlaylist();
    Routine PlayMusicPlaylist(MusicPlaylist playlist, float fadeInDuration);

    Ref<BaseMixerController> _baseMixerController;
    SwitchPlaylistsTransitionType _defaultSwitchPlaylistsTransitionType = kDefaultSwitchPlaylistsTransitionType;
    std::optional<MusicPlaylist> _currentMusicPlaylist;
    RoutineHandle _currentMusicPlaylistCoroutine;
    /// The switch that waits for the fade-out.
    Action _currentMusicFadedOutCallback;
    /// Exists while the current playlist fades out, and owns that fade's completion.
    std::optional<Object> _fadingOutCurrentMusic;
    bool _mute;
};

}  // namespace veltrix::sound
