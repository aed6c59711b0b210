#pragma once

#include <cstdint>
#include <filesystem>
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

/// An immutable sound: 16-bit samples, mono or interleaved stereo. A long one can stay in its file, to be read in
/// pieces as it plays.
class AudioClip {
public:
    static constexpr int kMaxSampleRate = 192000;
    /// Built-in sounds longer than this, such as music tracks, stay in their files: a track is megabytes decoded.
    static constexpr float kStreamedSeconds = 4;

    /// A WAV file of 8, 16, 24 or 32-bit integer or 32-bit float samples; null for anything else, and for a file
    /// cut short: a chunk up to the samples that claims more than there is. A size left unfilled (all ones, as a
    /// writer streaming the samples out leaves it) runs to the end.
    static AudioClipPtr FromWav(std::string name, ByteView wav);
    /// The same, left in the file; null for anything else or a file that cannot be read.
    static AudioClipPtr StreamedWav(std::string name, const std::filesystem::path& file);
    /// The built-in "sounds/<name>.wav", streamed when it is long. A missing or broken one is reported as a problem
    /// and gives null.
    static AudioClipPtr BuiltIn(std::string_view name);

    /// Throws `std::invalid_argument` for a rate or channel count that cannot be played.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);

    const std::string& Name() const { return _name; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    /// Empty where the samples stay in the file.
    std::span<const int16_t> Samples() const { return _samples; }
    bool IsStreamed() const { return _file != nullptr; }
    size_t FrameCount() const { return _frameCount; }
    /// Copies whole frames from frame `first` on into `into`; gives how many, fewer at the end or where the file can
    /// no longer be read. Safe on any thread.
    size_t ReadFrames(size_t first, std::span<int16_t> into) const;
    /// In seconds.
    float Length() const;

    Bytes ToWav() const;

private:
    struct File;

    AudioClip(std::string name, int sampleRate, int channels, std::shared_ptr<const File> file);

    std::string _name;
    int _sampleRate;
    int _channels;
    std::vector<int16_t> _samples;
    std::shared_ptr<const File> _file;
    size_t _frameCount = 0;
};

}  // namespace veltrix::engine
