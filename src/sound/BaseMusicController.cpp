#include "sound/BaseMusicController.h"

#include "sound/PlaylistPlayback.h"

namespace veltrix::sound {

namespace {

std::unique_ptr<IPlaylistPlayback> PlaybackOf(const MusicPlaylist& playlist) {
    if (playlist.shuffleClips) return std::make_unique<ShufflePlaylistPlayback>(playlist.audioClipModels);
    return std::make_unique<DefaultPlaylistPlayback>(playlist.audioClipModels);
}

}  // namespace

void BaseMusicController::UpdateMute(bool mute) {
    _mute = mute;
    if (_baseMixerController) _baseMixerController->SetCategoryMute(kAudioCategory, mute);
}

void BaseMusicController::PlayPlaylist(const MusicPlaylist& playlist, SwitchPlaylistsTransitionType transition,
                                       float fadeInDurationSeconds, float fadeOutDurationSeconds) {
    if (!_baseMixerController) return;
    switch (transition) {
        case SwitchPlaylistsTransitionType::Instant:
            StopCurrentMusicPlaylist();
            SetCurrentMusicPlaylist(playlist, 0);
            break;
        case SwitchPlaylistsTransitionType::Crossfade:
            FadeOutCurrentMusicPlaylist(fadeOutDurationSeconds);
            SetCurrentMusicPlaylist(playlist, fadeInDurationSeconds);
            break;
        case SwitchPlaylistsTransitionType::FadeInFadeOut:
            _currentMusicFadedOutCallback = {this,
                                             [=, this] { SetCurrentMusicPlaylist(playlist, fadeInDurationSeconds); }};
            FadeOutCurrentMusicPlaylist(fadeOutDurationSeconds);
            break;
    }
}

void BaseMusicController::StopCurrentMusicPlaylist() {
    if (_currentMusicPlaylist && _baseMixerController) _baseMixerController->StopAll(_currentMusicPlaylist->id);
    ClearCurrentMusicPlaylist();
}

void BaseMusicController::SetCurrentMusicPlaylist(const MusicPlaylist& playlist, float fadeInDuration) {
    ClearCurrentMusicPlaylist();
    _currentMusicPlaylist = playlist;
    _currentMusicPlaylistCoroutine = _baseMixerController->StartRoutine(PlayMusicPlaylist(playlist, fadeInDuration));
}

void BaseMusicController::FadeOutCurrentMusicPlaylist(float fadeOutDuration) {
    if (_fadingOutCurrentMusic) return;
    // Otherwise a clip that ends during the fade would be followed by another at full volume.
    _currentMusicPlaylistCoroutine.Stop();
    // With nothing of the playlist playing (between two clips, or after a stop from outside) the mixer's fade would
    // never call back, leaving the waiting playlist unplayed and every later fade-out refused: it ends here at once.
    if (!_currentMusicPlaylist || _baseMixerController->GetPlayingSounds(_currentMusicPlaylist->id) == 0)
        return OnFadedOut();
    const Action completion{&_fadingOutCurrentMusic.emplace(), [this] { OnFadedOut(); }};
    _baseMixerController->StopAll(_currentMusicPlaylist->id, fadeOutDuration, completion);
}

void BaseMusicController::OnFadedOut() {
    // The mixer calls back once for each clip it faded; the switch must run once, or it would start its playlist twice.
    _fadingOutCurrentMusic.reset();
    std::exchange(_currentMusicFadedOutCallback, {})();
}

void BaseMusicController::ClearCurrentMusicPlaylist() {
    _currentMusicPlaylistCoroutine.Stop();
    _currentMusicPlaylist.reset();
    _currentMusicFadedOutCallback = {};
    _fadingOutCurrentMusic.reset();
}

Routine BaseMusicController::PlayMusicPlaylist(MusicPlaylist playlist, float fadeInDuration) {
    if (playlist.audioClipModels.empty()) co_return;
    const std::unique_ptr<IPlaylistPlayback> order = PlaybackOf(playlist);
    const Object thisRoutine;
    while (true) {
        bool hasEnded = false;
        const RoutineHandle played =
            _baseMixerController->Play(playlist.id, order->Next(),
                                       {.muted = _mute,
                                        .category = kAudioCategory,
                                        .onPlaySoundFinished = {&thisRoutine, [&] { hasEnded = true; }},
                                        .fadeInDurationSeconds = fadeInDuration});
        // Awaiting the clip's own watch wakes with the clip's end rather than in every frame until then.
        co_await played;
        // Stopped from outside: no next clip.
        if (!hasEnded) co_return;
    }
}

}  // namespace veltrix::sound
