#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Enum.h"
#include "engine/base/Namespace.h"

namespace veltrix::sound {

/// The tag of the sound engine's debug lines, of which it writes none yet.
inline constexpr std::string_view kSoundEngineLogTag = "[SoundEngine]";

enum class AudioCategory : uint8_t { Sound = 0, Music = 1 };

/// The id of a sound or playlist: a text, or an enumerator, which stands for its name.
struct SoundId {
    SoundId(const char* id) : text(id) {}
    SoundId(std::string_view id) : text(id) {}
    SoundId(std::string id) : text(std::move(id)) {}
    template <class E>
        requires std::is_enum_v<E>
    SoundId(E id) : text(EnumName(id)) {}

    std::string text;
};

struct AudioClipModel {
    AudioClipPtr audioClip;
    float minPitch = 1;
    float maxPitch = 1;
    float volumeFactor = 1;
    /// Gives the clip when it is played, where `audioClip` is null: a music track is read each time and held only
    /// while it plays; a shipped effect is read the first time and kept.
    std::function<AudioClipPtr()> read;

    float GetRandomPitchBetweenMinAndMax() const;
    AudioClipPtr Clip() const;
};

/// An effect; each play takes one of its clips at random.
struct SoundModel {
    std::string id;
    /// 0 is no limit.
    float maxCountSameTime = 0;
    std::vector<AudioClipModel> audioClipModels;
};

/// Clips that follow each other without end.
struct MusicPlaylist {
    std::string id;
    bool shuffleClips = false;
    /// Playback does not consult it.
    bool savePositionBetweenReloads = false;
    std::vector<AudioClipModel> audioClipModels;
};

}  // namespace veltrix::sound
