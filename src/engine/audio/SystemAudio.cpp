#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>
#include <pthread.h>

#include "engine/audio/AudioOutput.h"
#include "engine/base/Log.h"

namespace veltrix::engine {
namespace {

/// The OpenAL calls that the game makes. The library is loaded when the device opens rather than with the program:
/// its start-up reads its settings, and every library loaded at start delays the first frame.
struct OpenAl {
    decltype(&alcOpenDevice) alcOpenDevice;
    decltype(&alcCloseDevice) alcCloseDevice;
    decltype(&alcCreateContext) alcCreateContext;
    decltype(&alcDestroyContext) alcDestroyContext;
    decltype(&alcMakeContextCurrent) alcMakeContextCurrent;
    decltype(&alcGetIntegerv) alcGetIntegerv;
    decltype(&alGetError) alGetError;
    decltype(&alGenSources) alGenSources;
    decltype(&alDeleteSources) alDeleteSources;
    decltype(&alSourcei) alSourcei;
    decltype(&alSourcef) alSourcef;
    decltype(&alGetSourcei) alGetSourcei;
    decltype(&alSourcePlay) alSourcePlay;
    decltype(&alSourceStop) alSourceStop;
    decltype(&alSourceQueueBuffers) alSourceQueueBuffers;
    decltype(&alSourceUnqueueBuffers) alSourceUnqueueBuffers;
    decltype(&alGenBuffers) alGenBuffers;
    decltype(&alDeleteBuffers) alDeleteBuffers;
    decltype(&alBufferData) alBufferData;
};

/// Loaded once and kept; null when the library or one of its calls is missing.
const OpenAl* LoadOpenAl() {
    static const std::optional<OpenAl> loaded = []() -> std::optional<OpenAl> {
        // Its own dependencies stay out of the global scope, so later loads do not search them.
        void* library = dlopen("libopenal.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!library) return std::nullopt;
        OpenAl al{};
        bool complete = true;
        const auto resolve = [&](const char* name, auto& function) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            complete = complete && function;
        };
#define VELTRIX_AL(name) resolve(#name, al.name)
        VELTRIX_AL(alcOpenDevice);
        VELTRIX_AL(alcCloseDevice);
        VELTRIX_AL(alcCreateContext);
        VELTRIX_AL(alcDestroyContext);
        VELTRIX_AL(alcMakeContextCurrent);
        VELTRIX_AL(alcGetIntegerv);
        VELTRIX_AL(alGetError);
        VELTRIX_AL(alGenSources);
        VELTRIX_AL(alDeleteSources);
        VELTRIX_AL(alSourcei);
        VELTRIX_AL(alSourcef);
        VELTRIX_AL(alGetSourcei);
        VELTRIX_AL(alSourcePlay);
        VELTRIX_AL(alSourceStop);
        VELTRIX_AL(alSourceQueueBuffers);
        VELTRIX_AL(alSourceUnqueueBuffers);
        VELTRIX_AL(alGenBuffers);
        VELTRIX_AL(alDeleteBuffers);
        VELTRIX_AL(alBufferData);
#undef VELTRIX_AL
        if (!complete) return std::nullopt;
        return al;
    }();
    return loaded ? &*loaded : nullptr;
}

/// A streamed clip is played from a few pieces queued ahead, each refilled once played. A second of sound queued
/// outlasts any wait for the feeding thread, also at the highest pitch.
constexpr int kStreamPieces = 4;
constexpr float kPieceSeconds = 0.25f;
constexpr auto kFeedInterval = std::chrono::milliseconds(50);

class SystemAudio final : public IAudioOutput {
public:
    SystemAudio(const OpenAl& al, ALCdevice* device, ALCcontext* context)
        : _al(al), _device(device), _context(context) {}

    SystemAudio(const SystemAudio&) = delete;
    SystemAudio& operator=(const SystemAudio&) = delete;

    ~SystemAudio() override {
        if (_feeder.joinable()) {
            _feeder.request_stop();
            _feeder.join();
        }
        for (auto& [id, voice] : _voices) Delete(voice);
        for (const Buffer& buffer : _buffers) _al.alDeleteBuffers(1, &buffer.name);
        _al.alcMakeContextCurrent(nullptr);
        _al.alcDestroyContext(_context);
        _al.alcCloseDevice(_device);
    }

    VoiceId Start(const AudioClipPtr& clip, float position, const VoiceSettings& settings) override {
        const std::scoped_lock lock(_mutex);
        ReleaseUnused();
        ALuint source = 0;
        _al.alGetError();
        _al.alGenSources(1, &source);
        if (_al.alGetError() != AL_NO_ERROR) return 0;

        Voice& voice = _voices[++_lastVoice];
        voice.source = source;
        _al.alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        if (clip->IsStreamed()) {
            voice.stream = std::make_unique<Stream>();
            voice.stream->clip = clip;
            const auto frame = static_cast<size_t>(std::max(position, 0.0f) * static_cast<float>(clip->SampleRate()));
            voice.stream->next = clip->FrameCount() == 0 ? 0 : frame % clip->FrameCount();
            voice.stream->idle.resize(kStreamPieces);
            _al.alGenBuffers(kStreamPieces, voice.stream->idle.data());
            ChangeLocked(voice, settings);
            Feed(voice);
            if (!_feeder.joinable()) {
                _feeder = std::jthread([this](std::stop_token stop) { FeedAll(stop); });
                pthread_setname_np(_feeder.native_handle(), "sound feed");
            }
        } else {
            _al.alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
            _al.alSourcef(source, AL_SEC_OFFSET, position);
            ChangeLocked(voice, settings);
        }
        _al.alSourcePlay(source);
        return _lastVoice;
    }

    void Change(VoiceId voice, const VoiceSettings& settings) override {
        const std::scoped_lock lock(_mutex);
        const auto found = _voices.find(voice);
        if (found != _voices.end()) ChangeLocked(found->second, settings);
    }

    void Stop(VoiceId voice) override {
        const std::scoped_lock lock(_mutex);
        if (auto found = _voices.extract(voice)) Delete(found.mapped());
    }

private:
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        ALuint name = 0;
    };

    struct Stream {
        AudioClipPtr clip;
        /// The frame that the next piece starts at.
        size_t next = 0;
        bool loop = false;
        /// Pieces not queued.
        std::vector<ALuint> idle;
        std::vector<ALuint> queued;

        bool IsRead() const { return !loop && next >= clip->FrameCount(); }
    };

    struct Voice {
        ALuint source = 0;
        /// Only for a streamed clip.
        std::unique_ptr<Stream> stream;
    };

    void ChangeLocked(const Voice& voice, const VoiceSettings& settings) {
        _al.alSourcef(voice.source, AL_GAIN, settings.gain);
        _al.alSourcef(voice.source, AL_PITCH, settings.pitch);
        // A stream loops by going on from the start: looping its queue would replay the pieces queued now.
        if (voice.stream) {
            voice.stream->loop = settings.loop;
            _wake.notify_all();
        }
        _al.alSourcei(voice.source, AL_LOOPING, settings.loop && !voice.stream ? AL_TRUE : AL_FALSE);
    }

    void Delete(Voice& voice) {
        _al.alDeleteSources(1, &voice.source);
        if (!voice.stream) return;
        for (auto* pieces : {&voice.stream->idle, &voice.stream->queued}) {
            _al.alDeleteBuffers(static_cast<ALsizei>(pieces->size()), pieces->data());
        }
    }

    void FeedAll(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        while (!stop.stop_requested()) {
            // Asleep while no stream has more to read: a still screen after the music wakes nothing.
            if (IsFeeding()) {
                _wake.wait_for(lock, stop, kFeedInterval, [] { return false; });
            } else {
                _wake.wait(lock, stop, [this] { return IsFeeding(); });
            }
            if (stop.stop_requested()) return;
            for (auto& [id, voice] : _voices) {
                if (voice.stream) Feed(voice);
            }
        }
    }

    bool IsFeeding() const {
        return std::ranges::any_of(
            _voices, [](const auto& voice) { return voice.second.stream && !voice.second.stream->IsRead(); });
    }

    /// Refills the pieces played, and starts the voice again where it ran dry.
    void Feed(Voice& voice) {
        Stream& stream = *voice.stream;
        // A lost device stops every source at once, and one fed again would be read through at the pace of the feeding.
        if (!IsConnected()) {
            stream.loop = false;
            stream.next = stream.clip->FrameCount();
            return;
        }
        ALint played = 0;
        _al.alGetSourcei(voice.source, AL_BUFFERS_PROCESSED, &played);
        for (; played > 0; --played) {
            ALuint piece = 0;
            _al.alSourceUnqueueBuffers(voice.source, 1, &piece);
            std::erase(stream.queued, piece);
            stream.idle.push_back(piece);
        }
        const AudioClip& clip = *stream.clip;
        const auto pieceFrames = static_cast<size_t>(kPieceSeconds * static_cast<float>(clip.SampleRate()));
        _samples.resize(pieceFrames * clip.Channels());
        bool isQueued = false;
        while (!stream.idle.empty() && !stream.IsRead()) {
            size_t frames = 0;
            while (frames < pieceFrames && !stream.IsRead()) {
                if (stream.next >= clip.FrameCount()) stream.next = 0;
                const size_t read = clip.ReadFrames(stream.next, std::span(_samples).subspan(frames * clip.Channels()));
                // A file that can no longer be read ends the sound.
                stream.next = read == 0 ? clip.FrameCount() : stream.next + read;
                if (read == 0) stream.loop = false;
                frames += read;
            }
            if (frames == 0) break;
            const ALuint piece = stream.idle.back();
            stream.idle.pop_back();
            _al.alBufferData(piece, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, _samples.data(),
                             static_cast<ALsizei>(frames * clip.Channels() * sizeof(int16_t)), clip.SampleRate());
            _al.alSourceQueueBuffers(voice.source, 1, &piece);
            stream.queued.push_back(piece);
            isQueued = true;
        }
        ALint state = AL_STOPPED;
        _al.alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        if (isQueued && state == AL_STOPPED) _al.alSourcePlay(voice.source);
    }

    bool IsConnected() const {
        // Without the extension that tells, the device stays connected.
        ALCint connected = ALC_TRUE;
        _al.alcGetIntegerv(_device, ALC_CONNECTED, 1, &connected);
        return connected != ALC_FALSE;
    }

    ALuint BufferOf(const AudioClipPtr& clip) {
        const auto found = std::ranges::find(_buffers, clip, [](const Buffer& buffer) { return buffer.clip.lock(); });
        if (found != _buffers.end()) return found->name;
        Buffer& buffer = _buffers.emplace_back(Buffer{clip});
        _al.alGenBuffers(1, &buffer.name);
        _al.alBufferData(buffer.name, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                         clip->Samples().data(), static_cast<ALsizei>(clip->Samples().size_bytes()),
                         clip->SampleRate());
        return buffer.name;
    }

    void ReleaseUnused() {
        for (auto voice = _voices.begin(); voice != _voices.end();) {
            ALint state = AL_STOPPED;
            _al.alGetSourcei(voice->second.source, AL_SOURCE_STATE, &state);
            // A stream that ran dry plays on once fed.
            const bool isOver = state != AL_PLAYING && (!voice->second.stream || voice->second.stream->IsRead());
            if (!isOver) {
                ++voice;
                continue;
            }
            Delete(voice->second);
            voice = _voices.erase(voice);
        }
        // The device refuses to delete a buffer that is still sounding; it goes at a later call.
        std::erase_if(_buffers, [this](const Buffer& buffer) {
            if (!buffer.clip.expired()) return false;
            _al.alGetError();
            _al.alDeleteBuffers(1, &buffer.name);
            return _al.alGetError() == AL_NO_ERROR;
        });
    }

    const OpenAl& _al;
    ALCdevice* _device;
    ALCcontext* _context;
    /// Held by the calls and by the thread that feeds streams.
    std::mutex _mutex;
    /// Wakes the feeding thread for a stream with more to read.
    std::condition_variable_any _wake;
    std::map<VoiceId, Voice> _voices;
    std::vector<Buffer> _buffers;
    VoiceId _lastVoice = 0;
    /// What a piece is read into.
    std::vector<int16_t> _samples;
    std::jthread _feeder;
};

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// The sound library and the ALSA library it loads report every device that they fail to open, line by line, to the
/// standard error; the game says it once, in its own words. A level set by the user still holds.
void QuietenSoundLibraries() {
    // Loaded here, it is the same library that the sound library loads later, and it stays loaded.
    if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY)) {
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
            setHandler(IgnoreAlsaError);
        }
    }
}

/// The device, or why there is none. Safe on any thread: it writes no environment and no log.
SystemAudioOpening::Opened OpenDevice() {
    QuietenSoundLibraries();
    const OpenAl* al = LoadOpenAl();
    if (!al) return {nullptr, "[audio] No sound library; the game will be silent"};
    ALCdevice* device = al->alcOpenDevice(nullptr);
    ALCcontext* context = device ? al->alcCreateContext(device, nullptr) : nullptr;
    if (context && al->alcMakeContextCurrent(context)) {
        return {std::unique_ptr<IAudioOutput>(std::make_unique<SystemAudio>(*al, device, context)), std::string_view()};
    }

    if (context) al->alcDestroyContext(context);
    if (device) al->alcCloseDevice(device);
    return {nullptr, "[audio] No sound device; the game will be silent"};
}

/// The environment is written before any other thread could read it.
void QuietenSoundLibraryLog() {
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
}

std::unique_ptr<IAudioOutput> Logged(SystemAudioOpening::Opened opened) {
    if (!opened.second.empty()) Log::Warning(opened.second);
    return std::move(opened.first);
}

}  // namespace

std::unique_ptr<IAudioOutput> OpenSystemAudio() {
    QuietenSoundLibraryLog();
    return Logged(OpenDevice());
}

SystemAudioOpening::SystemAudioOpening() {
    QuietenSoundLibraryLog();
    _opened = std::async(std::launch::async, OpenDevice);
}

std::unique_ptr<IAudioOutput> SystemAudioOpening::Take() {
    return Logged(_opened.get());
}

}  // namespace veltrix::engine
