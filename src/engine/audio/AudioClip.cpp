/*
 * Reads WAV files into 16-bit clips, either decoded whole or left in the file and converted piece
 * by piece, and writes clips back as WAV. `FromWav` and `StreamedWav` share `WalkChunks` to find
 * the format and the samples, and `EncodingOf` to decide whether they can be played; they differ
 * only in how bytes are fetched. `ReadFrames` hides the difference from whoever plays the clip,
 * converting streamed samples on each call. `BuiltIn` chooses between the two by the clip's
 * length. A clip does not change once it is handed out, and a streamed one shares ownership of its
 * open file.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/assets/BuiltInAssets.h"
#include "engine/base/Problems.h"

namespace veltrix::engine {
namespace {

constexpr uint32_t kIntegerEncoding = 1;
constexpr uint32_t kFloatEncoding = 3;
// Says that the actual encoding stands further on in the format chunk, at `kSubFormatOffset`.
constexpr uint32_t kExtensibleEncoding = 0xFFFE;
// "RIFF", a four-byte size and "WAVE"; the first chunk follows.
constexpr size_t kFileHeaderSize = 12;
constexpr size_t kChunkHeaderSize = 8;
constexpr size_t kFormatSize = 16;
constexpr size_t kSubFormatOffset = 24;

// Takes 64-bit numbers so that a rate read from a file as 0xFFFFFFFF stays a large number and is
// refused, rather than turning negative on the way.
bool IsPlayable(int64_t sampleRate, int64_t channels) {
    return sampleRate > 0 && sampleRate <= AudioClip::kMaxSampleRate && (channels == 1 || channels == 2);
}

// Lowest byte first, as WAV stores numbers: the bytes 0x44 0xAC give 0xAC44, which is 44100. The
// range must lie within `bytes`, and `size` be at most 4.
uint32_t ReadNumber(ByteView bytes, size_t offset, size_t size) {
    uint32_t value = 0;
    for (size_t i = 0; i < size; ++i) value |= static_cast<uint32_t>(bytes[offset + i]) << (8 * i);
    return value;
}

// The counterpart of `ReadNumber`; bytes of `value` above `size` are dropped.
void WriteNumber(Bytes& bytes, size_t value, size_t size) {
    for (size_t i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void WriteText(Bytes& bytes, std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

/// The size that a writer streaming the samples out leaves in a chunk's header, never knowing the end.
constexpr uint32_t kUnfilledSize = 0xFFFFFFFF;

using ChunkHeader = std::array<uint8_t, kChunkHeaderSize>;

/// Gives each chunk of a file of `fileSize` bytes to `visit(id, start, size)` until it returns true, reading each
/// header through `read(offset, header)`, which may fail. A chunk of the unfilled size runs to the end of the file;
/// one that claims more than there is ends the walk with false, as does a header that cannot be read: the file was
/// cut short, and would otherwise play as a shorter sound.
template <class Read, class Visit>
bool WalkChunks(uint64_t fileSize, const Read& read, const Visit& visit) {
    for (uint64_t at = kFileHeaderSize; at + kChunkHeaderSize <= fileSize;) {
        ChunkHeader header{};
        if (!read(at, header)) return false;
        const uint64_t start = at + kChunkHeaderSize;
        const uint32_t claimed = ReadNumber(header, 4, 4);
        // The loop's condition puts `start` at or before the end of the file, so the subtraction
        // cannot wrap.
        if (claimed != kUnfilledSize && claimed > fileSize - start) return false;
        const uint64_t size = claimed == kUnfilledSize ? fileSize - start : claimed;
        if (visit(AsText(ByteView(header).first(4)), start, size)) return true;
        // Chunks start at even offsets, so an odd size is followed by a padding byte: 5 bytes from
        // offset 20 put the next header at 26. After an unfilled size this lies at or past the
        // end, and the walk stops.
        at = start + size + size % 2;
    }
    // Also reached when `visit` never had enough, so callers still check that they found what they
    // need.
    return true;
}

bool IsWav(ByteView header) {
    return header.size() >= kFileHeaderSize && AsText(header.first(4)) == "RIFF" &&
           AsText(header.subspan(8, 4)) == "WAVE";
}

// `sample` is exactly one stored sample, of 1 to 4 bytes.
int16_t ReadSample(ByteView sample, bool isFloat) {
    if (isFloat) {
        const auto value = std::bit_cast<float>(ReadNumber(sample, 0, 4));
        // Clamping lets a NaN through, and rounding one has no defined result, so it becomes
        // silence. The ends are symmetric: 1.0 gives 32767 and -1.0 gives -32767.
        return std::isnan(value) ? 0 : static_cast<int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * INT16_MAX));
    }
    // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
    // 32512.
    if (sample.size() == 1) return static_cast<int16_t>((sample[0] - 128) * 256);
    // The two highest bytes, which come last: a 24-bit sample loses its lowest byte, a 32-bit one
    // its lowest two.
    return static_cast<int16_t>(ReadNumber(sample, sample.size() - 2, 2));
}

struct Encoding {
    uint32_t sampleRate = 0;
    uint32_t channels = 0;
    size_t sampleSize = 0;
    bool isFloat = false;

    // One sample for each channel: 6 bytes for 24-bit stereo. It is never 0 for an encoding from
    // `EncodingOf`, so it can be divided by.
    size_t FrameSize() const { return sampleSize * channels; }
    /// The samples as they are stored: a music track is a million of them.
    bool IsNative() const { return !isFloat && sampleSize == 2 && std::endian::native == std::endian::little; }
};

/// Empty for anything that cannot be played.
std::optional<Encoding> EncodingOf(ByteView format) {
    if (format.size() < kFormatSize) return std::nullopt;
    uint32_t encoding = ReadNumber(format, 0, 2);
    if (encoding == kExtensibleEncoding && format.size() >= kSubFormatOffset + 2) {
        // The sub-format begins with the same two-byte code that a plain file has at the start of
        // its format.
        encoding = ReadNumber(format, kSubFormatOffset, 2);
    }
    const uint32_t channels = ReadNumber(format, 2, 2);
    const uint32_t sampleRate = ReadNumber(format, 4, 4);
    const uint32_t bits = ReadNumber(format, 14, 2);
    const bool isFloat = encoding == kFloatEncoding && bits == 32;
    const bool isInteger = encoding == kIntegerEncoding && bits % 8 == 0 && bits >= 8 && bits <= 32;
    if (!IsPlayable(sampleRate, channels) || (!isFloat && !isInteger)) return std::nullopt;
    return Encoding{.sampleRate = sampleRate, .channels = channels, .sampleSize = bits / 8, .isFloat = isFloat};
}

/// As many samples as `into` holds.
void Convert(ByteView data, const Encoding& encoding, std::span<int16_t> into) {
    if (encoding.IsNative()) {
        std::memcpy(into.data(), data.data(), into.size_bytes());
        return;
    }
    for (size_t i = 0; i < into.size(); ++i) {
        into[i] = ReadSample(data.subspan(i * encoding.sampleSize, encoding.sampleSize), encoding.isFloat);
    }
}

/// Reads `size` bytes at `offset`; gives how many it could.
size_t ReadAt(int descriptor, void* into, size_t size, uint64_t offset) {
    size_t done = 0;
    while (done < size) {
        const ssize_t count =
            pread(descriptor, static_cast<uint8_t*>(into) + done, size - done, static_cast<off_t>(offset + done));
        if (count <= 0) break;
        done += static_cast<size_t>(count);
    }
    return done;
}

}  // namespace

// Owns the descriptor. It cannot be copied, as a second copy would close the same descriptor
// again.
struct AudioClip::File {
    int descriptor = -1;
    uint64_t dataOffset = 0;
    Encoding encoding;

    File() = default;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() {
        if (descriptor >= 0) close(descriptor);
    }
};

AudioClipPtr AudioClip::FromWav(std::string name, ByteView wav) {
    if (!IsWav(wav)) return nullptr;
    std::optional<ByteView> format;
    std::optional<ByteView> data;
    const auto read = [&](uint64_t at, ChunkHeader& header) {
        std::ranges::copy(wav.subspan(at, header.size()), header.begin());
        return true;
    };
    const bool isWhole = WalkChunks(wav.size(), read, [&](std::string_view id, uint64_t start, uint64_t size) {
        if (id == "fmt " && !format) format = wav.subspan(start, size);
        if (id == "data" && !data) data = wav.subspan(start, size);
        // The first chunk of each kind counts, in either order, and the walk ends once both are
        // found, so damage after them does no harm.
        return format && data;
    });
    if (!isWhole || !format || !data) return nullptr;
    const std::optional<Encoding> encoding = EncodingOf(*format);
    if (!encoding) return nullptr;
    // Dividing first drops an incomplete last frame: 10 bytes of 16-bit stereo are 2 frames, so 4
    // samples.
    std::vector<int16_t> samples(data->size() / encoding->FrameSize() * encoding->channels);
    if (samples.empty()) return nullptr;
    Convert(*data, *encoding, samples);
    return std::make_shared<AudioClip>(std::move(name), encoding->sampleRate, encoding->channels, std::move(samples));
}

AudioClipPtr AudioClip::StreamedWav(std::string name, const std::filesystem::path& path) {
    // Held from the start, so that each early return closes the descriptor through the destructor.
    auto file = std::make_shared<File>();
    file->descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status{};
    if (file->descriptor < 0 || fstat(file->descriptor, &status) != 0) return nullptr;
    const auto fileSize = static_cast<uint64_t>(status.st_size);

    // The chunks walked as in a file read whole, one header at a time.
    std::array<uint8_t, kFileHeaderSize> header{};
    if (ReadAt(file->descriptor, header.data(), header.size(), 0) != header.size() || !IsWav(header)) return nullptr;
    std::optional<Encoding> encoding;
    std::optional<uint64_t> dataSize;
    bool isPlayable = true;
    const auto read = [&](uint64_t at, ChunkHeader& chunk) {
        return ReadAt(file->descriptor, chunk.data(), chunk.size(), at) == chunk.size();
    };
    const bool isWhole = WalkChunks(fileSize, read, [&](std::string_view id, uint64_t start, uint64_t size) {
        if (id == "fmt " && !encoding) {
            // No more than `EncodingOf` looks at, whatever size the chunk claims. Cutting it to
            // what was really read lets `EncodingOf` refuse a format that is too short.
            Bytes format(std::min<uint64_t>(size, kSubFormatOffset + 2));
            format.resize(ReadAt(file->descriptor, format.data(), format.size(), start));
            encoding = EncodingOf(format);
            isPlayable = encoding.has_value();
        } else if (id == "data" && !dataSize) {
            file->dataOffset = start;
            dataSize = size;
        }
        // An unplayable format ends the walk at once; otherwise a second format chunk would be
        // tried, which `FromWav` does not do.
        return !isPlayable || (encoding && dataSize);
    });
    if (!isWhole || !encoding || !dataSize || *dataSize < encoding->FrameSize()) return nullptr;
    file->encoding = *encoding;
    // `make_shared` cannot reach the private constructor. That one leaves the frame count at 0, so
    // it is set here, before the clip is handed out.
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), encoding->sampleRate, encoding->channels, file));
    clip->_frameCount = *dataSize / encoding->FrameSize();
    return clip;
}

size_t AudioClip::ReadFrames(size_t first, std::span<int16_t> into) const {
    // Only whole frames count: room for 5 samples of stereo takes 2 frames, and from frame 98 of
    // 100 there are at most 2 left.
    const size_t frames = first < _frameCount ? std::min(into.size() / _channels, _frameCount - first) : 0;
    const std::span<int16_t> samples = into.first(frames * _channels);
    if (!_file) {
        std::ranges::copy(_samples.begin() + static_cast<ptrdiff_t>(first * _channels),
                          _samples.begin() + static_cast<ptrdiff_t>((first + frames) * _channels), samples.begin());
        return frames;
    }
    const Encoding& encoding = _file->encoding;
    const uint64_t offset = _file->dataOffset + first * encoding.FrameSize();
    // Samples stored as they are needed go straight into the caller's buffer; others pass through
    // a buffer of their stored size, allocated on each call.
    if (encoding.IsNative())
        return ReadAt(_file->descriptor, samples.data(), samples.size_bytes(), offset) / encoding.FrameSize();
    Bytes stored(frames * encoding.FrameSize());
    const size_t read = ReadAt(_file->descriptor, stored.data(), stored.size(), offset) / encoding.FrameSize();
    // Only the frames that were read are converted, so the rest of `into` stays as it was after a
    // short read.
    Convert(stored, encoding, samples.first(read * _channels));
    return read;
}

std::string BuiltInSoundFile(std::string_view name) {
    return "sounds/" + std::string(name) + ".wav";
}

AudioClipPtr AudioClip::BuiltIn(std::string_view name) {
    const std::string file = BuiltInSoundFile(name);
    AudioClipPtr clip;
    // Only the header is read, unless it is short enough to hold.
    if (BuiltInAssets::Exists(file)) clip = StreamedWav(std::string(name), BuiltInAssets::Root() / file);
    // A clip of exactly 4 seconds is held in memory, one of 10 stays in its file. Where streaming
    // gave nothing, the file is tried whole before the sound is reported missing.
    if (!clip || clip->Length() <= kStreamedSeconds) {
        const std::optional<Bytes> wav = BuiltInAssets::ReadBytes(file);
        clip = wav ? FromWav(std::string(name), *wav) : nullptr;
    }
    if (!clip) Problems::ReportMissing("sound", name);
    return clip;
}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : _name(std::move(name)), _sampleRate(sampleRate), _channels(channels), _samples(std::move(samples)) {
    // The message uses `_name`, as `name` has been moved from by now.
    if (!IsPlayable(sampleRate, channels)) throw std::invalid_argument("Unplayable sound format: " + _name);
    _frameCount = _samples.size() / _channels;
}

// Checks nothing: `StreamedWav` passes only what `EncodingOf` has accepted.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::shared_ptr<const File> file)
    : _name(std::move(name)), _sampleRate(sampleRate), _channels(channels), _file(std::move(file)) {}

float AudioClip::Length() const {
    // Divided as doubles, since a float cannot hold each frame count of a long track exactly.
    return static_cast<float>(static_cast<double>(_frameCount) / _sampleRate);
}

// The result is 16-bit integer whatever the streamed file holds, as `ReadFrames` has converted it.
Bytes AudioClip::ToWav() const {
    std::vector<int16_t> streamed(IsStreamed() ? _frameCount * _channels : 0);
    // Cut to what could be read, so that the sizes in the header match the samples that follow.
    // For a clip in memory this reads nothing.
    streamed.resize(ReadFrames(0, streamed) * _channels);
    const std::span<const int16_t> samples = IsStreamed() ? std::span<const int16_t>(streamed) : _samples;
    const size_t frameSize = _channels * sizeof(int16_t);
    const size_t dataSize = samples.size() * sizeof(int16_t);
    Bytes wav;
    WriteText(wav, "RIFF");
    // Counts what follows this field: "WAVE", two chunk headers, the format and the samples. 200
    // bytes of samples give 4 + 16 + 16 + 200 = 236.
    WriteNumber(wav, 4 + 2 * kChunkHeaderSize + kFormatSize + dataSize, 4);
    WriteText(wav, "WAVEfmt ");
    WriteNumber(wav, kFormatSize, 4);
    WriteNumber(wav, kIntegerEncoding, 2);
    WriteNumber(wav, _channels, 2);
    WriteNumber(wav, _sampleRate, 4);
    // Bytes per second: 44100 frames of 16-bit stereo, 4 bytes each, make 176400.
    WriteNumber(wav, _sampleRate * frameSize, 4);
    WriteNumber(wav, frameSize, 2);
    WriteNumber(wav, 16, 2);
    WriteText(wav, "data");
    WriteNumber(wav, dataSize, 4);
    for (const int16_t sample : samples) WriteNumber(wav, static_cast<uint16_t>(sample), 2);
    return wav;
}

}  // namespace veltrix::engine
