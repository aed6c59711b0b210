#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/base/Math.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace veltrix::engine {
namespace {

/// A pitch of 0 would never end, and whoever waits for the sound would wait for ever.
constexpr float kMinPitch = 0.05f;
constexpr float kMaxPitch = 8;

}  // namespace

void AudioSource::SetClip(AudioClipPtr clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    UpdateVoice();
}

void AudioSource::SetPitch(float pitch) {
    Settle();
    _pitch = Clamp(pitch, kMinPitch, kMaxPitch);
    UpdateVoice();
}

void AudioSource::SetLooping(bool loop) {
    Settle();
    _loop = loop;
    UpdateVoice();
}

void AudioSource::SetMuted(bool muted) {
    _muted = muted;
    UpdateVoice();
}

void AudioSource::Play(float delay) {
    Stop();
    if (!_clip || _clip->Length() <= 0 || !IsActiveAndEnabled()) return;
    _isStarted = true;
    _markTime = Now() + std::max(delay, 0.0f);
    _markPosition = 0;
    Engine::RequestFrame(delay);
}

void AudioSource::Stop() {
    Settle();
    StopVoice();
    _isStarted = false;
}

bool AudioSource::IsPlaying() const {
    return _isStarted && (_loop || Progress() < _clip->Length());
}

float AudioSource::Position() const {
    return IsPlaying() ? static_cast<float>(std::fmod(Progress(), _clip->Length())) : 0;
}

double AudioSource::SecondsLeft() const {
    if (!IsPlaying()) return 0;
    if (_loop || _pausedAt) return std::numeric_limits<double>::infinity();
    return std::max(_markTime - Now(), 0.0) + (_clip->Length() - Progress()) / _pitch;
}

void AudioSource::OnApplicationPause(bool paused) {
    if (paused == _pausedAt.has_value()) return;
    if (paused) {
        Settle();
        StopVoice();
        _pausedAt = Time::RealNow();
    } else {
        _markTime += Time::RealNow() - *std::exchange(_pausedAt, std::nullopt);
        Engine::RequestFrame();
    }
}

void AudioSource::LateUpdate() {
    if (!_isStarted || _isSounding || _pausedAt) return;
    if (Now() < _markTime) return Engine::RequestFrame(_markTime - Now());
    // A window's device opens beside its first frame: a sound started before it waits for it. Without any device
    // this stays silent, and the clock alone moves the sound.
    IAudioOutput* output = Audio::Output();
    if (!output) return;
    _isSounding = true;
    // Starting from the mark is up to a frame late, but keeps the attack of a short sound.
    _voice = output->Start(_clip, static_cast<float>(_markPosition), Voice());
}

double AudioSource::Now() const {
    return _pausedAt.value_or(Time::RealNow());
}

double AudioSource::Progress() const {
    return _markPosition + std::max(0.0, Now() - _markTime) * _pitch;
}

void AudioSource::Settle() {
    if (!IsPlaying()) {
        // The device lags behind the clock, so a sound that has run its time is left to ring out.
        _isStarted = false;
        _voice = 0;
    } else if (Now() > _markTime) {
        _markPosition = Position();
        _markTime = Now();
    }
}

void AudioSource::UpdateVoice() {
    if (_voice != 0 && Audio::Output()) Audio::Output()->Change(_voice, Voice());
}

void AudioSource::StopVoice() {
    if (_voice != 0 && Audio::Output()) Audio::Output()->Stop(_voice);
    _voice = 0;
    _isSounding = false;
}

}  // namespace veltrix::engine
