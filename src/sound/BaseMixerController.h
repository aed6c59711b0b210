#pragma once

#include <deque>
#include <map>

#include "engine/audio/AudioSource.h"
#include "sound/SoundModels.h"

namespace veltrix::sound {

struct PlayOptions {
    bool muted = false;
    AudioCategory category = AudioCategory::Sound;
    float firstPlayDelaySeconds = 0;
    /// 0 loops until stopped; anything else plays once.
    int repeatTime = 1;
    /// Runs when the clip ends by itself, never when it is stopped.
    Action onPlaySoundFinished;
    float fadeInDurationSeconds = 0;
};

/// Plays clips on a pool of audio sources, and runs their fades and end watches.
class BaseMixerController final : public Component {
public:
    /// Gives the watch of a clip that plays once, which ends with the clip, whether it ends by itself or is stopped.
    RoutineHandle Play(const std::string& soundId, const AudioClipModel& model, const PlayOptions& options);
    void StopLast(const std::string& soundId);
    void StopAll(const std::string& soundId);
    /// Fades each source of the id out, and calls back once for each, even for one that ended on the way.
    void StopAll(const std::string& soundId, float fadeDurationSeconds, const Action& callback);
    void StopAll(AudioCategory category);
    int GetPlayingSounds(const std::string& soundId) const;
    void SetCategoryMute(AudioCategory category, bool muted);

private:
    struct ExtendedAudioSource {
        Ref<AudioSource> audioSource;
        std::string soundId;
        AudioCategory audioCategory = AudioCategory::Sound;
        /// The full volume of the clip being played, which a fade-in rises to.
        float volume = 1;
        /// Rises with every stop.
        uint64_t playNumber = 0;
    };

    /// One play of a source. A source may be reused in the frame in which it stopped, so watches and fades hold this.
    struct Playback {
        ExtendedAudioSource* source;
        uint64_t playNumber;

        explicit Playback(ExtendedAudioSource* playing) : source(playing), playNumber(playing->playNumber) {}
        bool IsCurrent() const { return source->playNumber == playNumber; }
    };

    using Sources = std::vector<ExtendedAudioSource*>;

    ExtendedAudioSource& GetAvailableAudioSource(const std::string& soundId, AudioCategory category);
    Sources PlayingUnder(const std::string& soundId) const;
    void StopAudioSource(ExtendedAudioSource& source);
    Routine WaitSoundPlayed(Playback playback, float startDelay, Action callback);
    Routine FadeOutExtendedAudioSource(Playback playback, float duration, Action callback);
    Routine ChangeVolumeCoroutine(Playback playback, float start, float target, float duration);

    std::deque<ExtendedAudioSource> _sources;
    Sources _availableAudioSources;
    /// In start order.
    std::map<std::string, Sources> _playingSounds;
};

}  // namespace veltrix::sound
