#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/audio/AudioClip.h"

namespace veltrix::engine {

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
};

/// Makes sounds audible. It has no say in when they end: sources keep their own time.
class IAudioOutput {
public:
    /// 0 is no voice. Ids of voices that have ended are ignored.
    using VoiceId = uint64_t;

    virtual ~IAudioOutput() = default;

    /// Starts `position` seconds into the clip. A voice that does not loop ends by itself.
    virtual VoiceId Start(const AudioClipPtr& clip, float position, const VoiceSettings& settings) = 0;
    virtual void Change(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
};

/// This run's output. There is none, and so silence, until the host sets one.
class Audio {
public:
    static IAudioOutput* Output();
    static void SetOutput(std::unique_ptr<IAudioOutput> output);
};

/// The machine's default sound device; null, with a line in the log, when it has none.
std::unique_ptr<IAudioOutput> OpenSystemAudio();

/// Opens the same on a thread of its own: opening a device can take tens of milliseconds, which a window's first
/// frame need not wait for.
class SystemAudioOpening {
public:
    using Opened = std::pair<std::unique_ptr<IAudioOutput>, std::string_view>;

    SystemAudioOpening();
    /// Waits for the device; null, with a line in the log, when there is none. Once only.
    std::unique_ptr<IAudioOutput> Take();

private:
    std::future<Opened> _opened;
};

}  // namespace veltrix::engine
