#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/assets/BuiltInAssets.h"
#include "engine/base/Problems.h"

namespace veltrix::engine {
namespace {

constexpr uint32_t kIntegerEncoding = 1;
constexpr uint32_t kFloatEncoding = 3;
constexpr uint32_t kExtensibleEncoding = 0xFFFE;
constexpr size_t kFileHeaderSize = 12;
constexpr size_t kChunkHeaderSize = 8;
constexpr size_t kFormatSize = 16;
constexpr size_t kSubFormatOffset = 24;

bool IsPlayable(int64_t sampleRate, int64_t channels) {
    return sampleRate > 0 && sampleRate <= AudioClip::kMaxSampleRate && (channels == 1 || channels == 2);
}

uint32_t ReadNumber(ByteView bytes, size_t offset, size_t size) {
    uint32_t value = 0;
    for (size_t i = 0; i < size; ++i) value |= static_cast<uint32_t>(bytes[offset + i]) << (8 * i);
    return value;
}

void WriteNumber(Bytes& bytes, size_t value, size_t size) {
    for (size_t i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void WriteText(Bytes& bytes, std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

/// Empty when absent. A chunk that claims more than there is gets the rest: streaming writers never fill in the size.
ByteView FindChunk(ByteView wav, std::string_view id) {
    for (size_t at = kFileHeaderSize; at + kChunkHeaderSize <= wav.size();) {
        const size_t start = at + kChunkHeaderSize;
        const size_t size = std::min<size_t>(ReadNumber(wav, at + 4, 4), wav.size() - start);
        if (AsText(wav.subspan(at, 4)) == id) return wav.subspan(start, size);
        at = start + size + size % 2;
    }
    return {};
}

int16_t ReadSample(ByteView sample, bool isFloat) {
    if (isFloat) {
        const auto value = std::bit_cast<float>(ReadNumber(sample, 0, 4));
        return std::isnan(value) ? 0 : static_cast<int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * INT16_MAX));
    }
    if (sample.size() == 1) return static_cast<int16_t>((sample[0] - 128) * 256);
    return static_cast<int16_t>(ReadNumber(sample, sample.size() - 2, 2));
}

}  // namespace

AudioClipPtr AudioClip::FromWav(std::string name, ByteView wav) {
    if (wav.size() < kFileHeaderSize || AsText(wav.first(4)) != "RIFF" || AsText(wav.subspan(8, 4)) != "WAVE") {
        return nullptr;
    }
    const ByteView format = FindChunk(wav, "fmt ");
    if (format.size() < kFormatSize) return nullptr;
    uint32_t encoding = ReadNumber(format, 0, 2);
    if (encoding == kExtensibleEncoding && format.size() >= kSubFormatOffset + 2) {
        encoding = ReadNumber(format, kSubFormatOffset, 2);
    }
    const uint32_t channels = ReadNumber(format, 2, 2);
    const uint32_t sampleRate = ReadNumber(format, 4, 4);
    const uint32_t bits = ReadNumber(format, 14, 2);
    const bool isFloat = encoding == kFloatEncoding && bits == 32;
    const bool isInteger = encoding == kIntegerEncoding && bits % 8 == 0 && bits >= 8 && bits <= 32;
    if (!IsPlayable(sampleRate, channels) || (!isFloat && !isInteger)) return nullptr;

    const ByteView data = FindChunk(wav, "data");
    const size_t sampleSize = bits / 8;
    std::vector<int16_t> samples(data.size() / (sampleSize * channels) * channels);
    if (samples.empty()) return nullptr;
    if (isInteger && bits == 16 && std::endian::native == std::endian::little) {
        // The samples as they are stored: a music track is a million of them.
        std::memcpy(samples.data(), data.data(), samples.size() * sizeof(int16_t));
    } else {
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = ReadSample(data.subspan(i * sampleSize, sampleSize), isFloat);
    }
    return std::make_shared<AudioClip>(std::move(name), sampleRate, channels, std::move(samples));
}

std::string BuiltInSoundFile(std::string_view name) {
    return "sounds/" + std::string(name) + ".wav";
}

AudioClipPtr AudioClip::BuiltIn(std::string_view name) {
    const std::optional<Bytes> wav = BuiltInAssets::ReadBytes(BuiltInSoundFile(name));
    AudioClipPtr clip = wav ? FromWav(std::string(name), *wav) : nullptr;
    if (!clip) Problems::ReportMissing("sound", name);
    return clip;
}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : _name(std::move(name)), _sampleRate(sampleRate), _channels(channels), _samples(std::move(samples)) {
    if (!IsPlayable(sampleRate, channels)) throw std::invalid_argument("Unplayable sound format: " + _name);
}

float AudioClip::Length() const {
    return static_cast<float>(static_cast<double>(_samples.size()) / _channels / _sampleRate);
}

Bytes AudioClip::ToWav() const {
    const size_t frameSize = _channels * sizeof(int16_t);
    const size_t dataSize = _samples.size() * sizeof(int16_t);
    Bytes wav;
    WriteText(wav, "RIFF");
    WriteNumber(wav, 4 + 2 * kChunkHeaderSize + kFormatSize + dataSize, 4);
    WriteText(wav, "WAVEfmt ");
    WriteNumber(wav, kFormatSize, 4);
    WriteNumber(wav, kIntegerEncoding, 2);
    WriteNumber(wav, _channels, 2);
    WriteNumber(wav, _sampleRate, 4);
    WriteNumber(wav, _sampleRate * frameSize, 4);
    WriteNumber(wav, frameSize, 2);
    WriteNumber(wav, 16, 2);
    WriteText(wav, "data");
    WriteNumber(wav, dataSize, 4);
    for (const int16_t sample : _samples) WriteNumber(wav, static_cast<uint16_t>(sample), 2);
    return wav;
}

}  // namespace veltrix::engine
