#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Bytes.h"

namespace veltrix::engine {

class AudioClip;

using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// The built-in file of the sound `name`.
std::string BuiltInSoundFile(std::string_view name);

/// An immutable sound: 16-bit samples, mono or interleaved stereo.
class AudioClip {
public:
    static constexpr int kMaxSampleRate = 192000;

    /// A WAV file of 8, 16, 24 or 32-bit integer or 32-bit float samples; null for anything else.
    static AudioClipPtr FromWav(std::string name, ByteView wav);
    /// The built-in "sounds/<name>.wav". A missing or broken one is reported as a problem and gives null.
    static AudioClipPtr BuiltIn(std::string_view name);

    /// Throws `std::invalid_argument` for a rate or channel count that cannot be played.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);

    const std::string& Name() const { return _name; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    std::span<const int16_t> Samples() const { return _samples; }
    /// In seconds.
    float Length() const;

    Bytes ToWav() const;

private:
    std::string _name;
    int _sampleRate;
    int _channels;
    std::vector<int16_t> _samples;
};

}  // namespace veltrix::engine
