#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <type_traits>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>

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
    decltype(&alGetError) alGetError;
    decltype(&alGenSources) alGenSources;
    decltype(&alDeleteSources) alDeleteSources;
    decltype(&alSourcei) alSourcei;
    decltype(&alSourcef) alSourcef;
    decltype(&alGetSourcei) alGetSourcei;
    decltype(&alSourcePlay) alSourcePlay;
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
        VELTRIX_AL(alGetError);
        VELTRIX_AL(alGenSources);
        VELTRIX_AL(alDeleteSources);
        VELTRIX_AL(alSourcei);
        VELTRIX_AL(alSourcef);
        VELTRIX_AL(alGetSourcei);
        VELTRIX_AL(alSourcePlay);
        VELTRIX_AL(alGenBuffers);
        VELTRIX_AL(alDeleteBuffers);
        VELTRIX_AL(alBufferData);
#undef VELTRIX_AL
        if (!complete) return std::nullopt;
        return al;
    }();
    return loaded ? &*loaded : nullptr;
}

class SystemAudio final : public IAudioOutput {
public:
    SystemAudio(const OpenAl& al, ALCdevice* device, ALCcontext* context)
        : _al(al), _device(device), _context(context) {}

    SystemAudio(const SystemAudio&) = delete;
    SystemAudio& operator=(const SystemAudio&) = delete;

    ~SystemAudio() override {
        for (const auto& [id, source] : _voices) _al.alDeleteSources(1, &source);
        for (const Buffer& buffer : _buffers) _al.alDeleteBuffers(1, &buffer.name);
        _al.alcMakeContextCurrent(nullptr);
        _al.alcDestroyContext(_context);
        _al.alcCloseDevice(_device);
    }

    VoiceId Start(const AudioClipPtr& clip, float position, const VoiceSettings& settings) override {
        ReleaseUnused();
        const ALuint buffer = BufferOf(clip);
        ALuint source = 0;
        _al.alGetError();
        _al.alGenSources(1, &source);
        if (_al.alGetError() != AL_NO_ERROR) return 0;

        _voices[++_lastVoice] = source;
        _al.alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        _al.alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        _al.alSourcef(source, AL_SEC_OFFSET, position);
        Change(_lastVoice, settings);
        _al.alSourcePlay(source);
        return _lastVoice;
    }

    void Change(VoiceId voice, const VoiceSettings& settings) override {
        const auto found = _voices.find(voice);
        if (found == _voices.end()) return;
        _al.alSourcef(found->second, AL_GAIN, settings.gain);
        _al.alSourcef(found->second, AL_PITCH, settings.pitch);
        _al.alSourcei(found->second, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    }

    void Stop(VoiceId voice) override {
        if (const auto found = _voices.extract(voice)) _al.alDeleteSources(1, &found.mapped());
    }

private:
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        ALuint name = 0;
    };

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
        std::erase_if(_voices, [this](const auto& voice) {
            ALint state = AL_STOPPED;
            _al.alGetSourcei(voice.second, AL_SOURCE_STATE, &state);
            if (state != AL_PLAYING) _al.alDeleteSources(1, &voice.second);
            return state != AL_PLAYING;
        });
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
    std::map<VoiceId, ALuint> _voices;
    std::vector<Buffer> _buffers;
    VoiceId _lastVoice = 0;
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
