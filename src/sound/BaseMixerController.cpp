/*
 * Lends pooled audio sources to sounds. Play takes a source, lists it under its sound id and
 * starts the routines that fade it in or watch for its end; StopAudioSource is the one way back to
 * the pool. A source may be playing something else by the time a routine wakes, so the routines
 * carry a Playback and check that it is current before they change the source.
 */
#include "sound/BaseMixerController.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace veltrix::sound {

RoutineHandle BaseMixerController::Play(const std::string& soundId, const AudioClipModel& model,
                                        const PlayOptions& options) {
    ExtendedAudioSource& source = GetAvailableAudioSource(soundId, options.category);
    _playingSounds[soundId].push_back(&source);

    const bool loops = options.repeatTime == 0;
    AudioSource& audio = *source.audioSource;
    audio.SetClip(model.Clip());
    audio.SetLooping(loops);
    audio.SetPitch(model.GetRandomPitchBetweenMinAndMax());
    audio.Play(options.firstPlayDelaySeconds);
    source.volume = model.volumeFactor;
    audio.SetVolume(source.volume);
    audio.SetMuted(options.muted);

    const Playback playback(&source);
    if (options.fadeInDurationSeconds > 0)
        StartRoutine(ChangeVolumeCoroutine(playback, 0, source.volume, options.fadeInDurationSeconds));
    // A loop has no end to watch for, so its caller gets an empty handle and onPlaySoundFinished
    // does not run.
    if (loops) return {};
    return StartRoutine(WaitSoundPlayed(playback, options.firstPlayDelaySeconds, options.onPlaySoundFinished));
}

void BaseMixerController::StopLast(const std::string& soundId) {
    const Sources playing = PlayingUnder(soundId);
    if (!playing.empty()) StopAudioSource(*playing.back());
}

void BaseMixerController::StopAll(const std::string& soundId) {
    if (soundId.empty()) return;
    // PlayingUnder gives a copy, which lets StopAudioSource erase from the stored list during this
    // walk.
    for (ExtendedAudioSource* source : PlayingUnder(soundId)) StopAudioSource(*source);
}

void BaseMixerController::StopAll(const std::string& soundId, float fadeDurationSeconds, const Action& callback) {
    // A fade of no length calls back at once, and the callback may stop or reuse the later sources.
    const Sources playing = PlayingUnder(soundId);
    // The play numbers are taken for all sources before the first fade starts. If a callback stops
    // a later source at number 4 and plays it again, the source is at 5, and the fade made for 4
    // leaves the new play alone.
    for (const Playback playback : std::vector<Playback>(playing.begin(), playing.end())) {
        StartRoutine(FadeOutExtendedAudioSource(playback, fadeDurationSeconds, callback));
    }
}

void BaseMixerController::StopAll(AudioCategory category) {
    for (const auto& [soundId, sources] : _playingSounds) {
        // Stopping takes pointers out of the id's list but keeps its map entry, so the walk over
        // the map stays valid.
        if (std::ranges::count(sources, category, &ExtendedAudioSource::audioCategory) > 0) StopAll(soundId);
    }
}

int BaseMixerController::GetPlayingSounds(const std::string& soundId) const {
    // A source counts from Play until it is stopped, its start delay and fade-out included.
    return static_cast<int>(PlayingUnder(soundId).size());
}

void BaseMixerController::SetCategoryMute(AudioCategory category, bool muted) {
    for (const auto& [soundId, sources] : _playingSounds) {
        for (ExtendedAudioSource* source : sources) {
            if (source->audioCategory == category) source->audioSource->SetMuted(muted);
        }
    }
}

BaseMixerController::ExtendedAudioSource& BaseMixerController::GetAvailableAudioSource(const std::string& soundId,
                                                                                       AudioCategory category) {
    if (_availableAudioSources.empty()) {
        // A deque does not move its elements when it grows at the end, so the pointers held by the
        // lists and by running routines stay valid.
        _sources.push_back({.audioSource = GetNode()->AddComponent<AudioSource>()});
        _availableAudioSources.push_back(&_sources.back());
    }
    ExtendedAudioSource& source = *_availableAudioSources.back();
    _availableAudioSources.pop_back();
    // StopAudioSource finds the list to erase from by this id, so it must be the one Play lists
    // the source under.
    source.soundId = soundId;
    source.audioCategory = category;
    return source;
}

BaseMixerController::Sources BaseMixerController::PlayingUnder(const std::string& soundId) const {
    const auto found = _playingSounds.find(soundId);
    return found == _playingSounds.end() ? Sources() : found->second;
}

// Must run once for each play: a second call would put the source into the pool twice, and two
// sounds would then share it. Callers take the source from the playing list or check IsCurrent
// first.
void BaseMixerController::StopAudioSource(ExtendedAudioSource& source) {
    if (source.audioSource) {
        source.audioSource->Stop();
        source.audioSource->SetClip(nullptr);
    }
    ++source.playNumber;
    _availableAudioSources.push_back(&source);
    std::erase(_playingSounds.at(source.soundId), &source);
}

Routine BaseMixerController::WaitSoundPlayed(Playback playback, float startDelay, Action callback) {
    co_await WaitRealSeconds(startDelay);
    co_await NextFrame();
    // Looking again when the source's clock says the clip ends, not in every frame: a check in every frame keeps
    // frames coming while an effect plays, which the still screens' share of a core (GameFigures) does not allow.
    constexpr double kRecheckInBackground = 1;
    do {
        const double left = playback.source->audioSource->SecondsLeft();
        // Wakes on a stop or when the time is up: with 2.5 seconds left it looks again after 2.5,
        // and without a finite end after 1.
        co_await WaitUntil([playback] { return !playback.IsCurrent(); },
                           std::isfinite(left) ? left : kRecheckInBackground);
        if (!playback.IsCurrent()) co_return;
    } while (playback.source->audioSource->IsPlaying());
    // The source goes back before the callback runs, so a callback that plays the same id finds
    // this play no longer counted.
    StopAudioSource(*playback.source);
    callback();
}

Routine BaseMixerController::FadeOutExtendedAudioSource(Playback playback, float duration, Action callback) {
    co_await ChangeVolumeCoroutine(playback, playback.source->audioSource->Volume(), 0, duration);
    if (playback.IsCurrent()) StopAudioSource(*playback.source);
    callback();
}

Routine BaseMixerController::ChangeVolumeCoroutine(Playback playback, float start, float target, float duration) {
    const auto setVolume = [&](float volume) {
        if (playback.IsCurrent()) playback.source->audioSource->SetVolume(volume);
    };
    // A duration of 0 skips the loop and sets the target without waiting. Going from 0.8 to 0 in 2
    // seconds, the volume at 0.5 seconds is 0.6. The loop runs its full time even if the play ends
    // earlier, so a fade-out's callback keeps its time.
    for (float elapsed = 0; elapsed < duration;) {
        setVolume(Lerp(start, target, elapsed / duration));
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    // The last step in the loop falls short of the target, which is set exactly here.
    setVolume(target);
}

}  // namespace veltrix::sound
