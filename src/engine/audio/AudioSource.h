#pragma once

#include <optional>

#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"

namespace veltrix::engine {

/// Plays one clip at a time. Its progress follows the engine's real time, so a sound ends on time whatever the time
/// scale, and also when it is muted or there is no sound device. It waits while the application is in the background.
class AudioSource : public Component {
public:
    const AudioClipPtr& Clip() const { return _clip; }
    /// Stops what is playing.
    void SetClip(AudioClipPtr clip);
    /// From 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// A factor on speed and frequency.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool IsLooping() const { return _loop; }
    void SetLooping(bool loop);
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted);

    /// Starts the clip from its beginning after `delay` real seconds. Does nothing without a clip or while inactive.
    void Play(float delay = 0);
    void Stop();
    /// True during the delay too.
    bool IsPlaying() const;
    /// Seconds into the clip.
    float Position() const;
    /// Real seconds until it stops by itself, the delay included: 0 when it is not playing, infinity while it loops or
    /// waits in the background.
    double SecondsLeft() const;

protected:
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool paused) override;
    /// It asks for the frame in which its voice starts; until then the clock alone moves it.
    bool NeedsEveryFrame() const override { return false; }

private:
    /// Voices start here, so that a volume or mute flag set after `Play` holds from the first sample.
    void LateUpdate() override;

    /// The clock, held still while in the background.
    double Now() const;
    /// Seconds of the clip played since it started, not wrapped by looping.
    double Progress() const;
    /// Settles the progress so far, before its rate or its end changes.
    void Settle();
    void UpdateVoice();
    void StopVoice();
    VoiceSettings Voice() const { return {_muted ? 0 : _volume, _pitch, _loop}; }

    AudioClipPtr _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _muted = false;

    bool _isStarted = false;
    bool _isSounding = false;
    /// The clip stood at `_markPosition` at `_markTime`, which lies ahead during the delay.
    double _markTime = 0;
    double _markPosition = 0;
    std::optional<double> _pausedAt;
    IAudioOutput::VoiceId _voice = 0;
};

}  // namespace veltrix::engine
