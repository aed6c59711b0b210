#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>

#include "engine/audio/AudioOutput.h"
#include "engine/base/Log.h"

namespace veltrix::engine {
namespace {

class SystemAudio final : public IAudioOutput {
public:
    SystemAudio(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}

    SystemAudio(const SystemAudio&) = delete;
    SystemAudio& operator=(const SystemAudio&) = delete;

    ~SystemAudio() override {
        for (const auto& [id, source] : _voices) alDeleteSources(1, &source);
        for (const Buffer& buffer : _buffers) alDeleteBuffers(1, &buffer.name);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    VoiceId Start(const AudioClipPtr& clip, float position, const VoiceSettings& settings) override {
        ReleaseUnused();
        const ALuint buffer = BufferOf(clip);
        ALuint source = 0;
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) return 0;

        _voices[++_lastVoice] = source;
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(source, AL_SEC_OFFSET, position);
        Change(_lastVoice, settings);
        alSourcePlay(source);
        return _lastVoice;
    }

    void Change(VoiceId voice, const VoiceSettings& settings) override {
        const auto found = _voices.find(voice);
        if (found == _voices.end()) return;
        alSourcef(found->second, AL_GAIN, settings.gain);
        alSourcef(found->second, AL_PITCH, settings.pitch);
        alSourcei(found->second, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    }

    void Stop(VoiceId voice) override {
        if (const auto found = _voices.extract(voice)) alDeleteSources(1, &found.mapped());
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
        alGenBuffers(1, &buffer.name);
        alBufferData(buffer.name, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip->Samples().data(),
                     static_cast<ALsizei>(clip->Samples().size_bytes()), clip->SampleRate());
        return buffer.name;
    }

    void ReleaseUnused() {
        std::erase_if(_voices, [](const auto& voice) {
            ALint state = AL_STOPPED;
            alGetSourcei(voice.second, AL_SOURCE_STATE, &state);
            if (state != AL_PLAYING) alDeleteSources(1, &voice.second);
            return state != AL_PLAYING;
        });
        // The device refuses to delete a buffer that is still sounding; it goes at a later call.
        std::erase_if(_buffers, [](const Buffer& buffer) {
            if (!buffer.clip.expired()) return false;
            alGetError();
            alDeleteBuffers(1, &buffer.name);
            return alGetError() == AL_NO_ERROR;
        });
    }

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
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
    // Loaded here, it is the same library that the sound library loads later, and it stays loaded.
    if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY)) {
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
            setHandler(IgnoreAlsaError);
        }
    }
}

}  // namespace

std::unique_ptr<IAudioOutput> OpenSystemAudio() {
    QuietenSoundLibraries();
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (context && alcMakeContextCurrent(context)) return std::make_unique<SystemAudio>(device, context);

    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
    Log::Warning("[audio] No sound device; the game will be silent");
    return nullptr;
}

}  // namespace veltrix::engine
