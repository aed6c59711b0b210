#pragma once

#include "sound/SoundModels.h"

namespace veltrix::engine {
class Bundle;
}

namespace veltrix::sound {

/// A source of sound and playlist definitions.
class ISoundEngineSettings {
public:
    virtual ~ISoundEngineSettings() = default;

    virtual const std::vector<SoundModel>& SoundsModels() const = 0;
    virtual const std::vector<MusicPlaylist>& Playlists() const = 0;
    /// Where two sources define one id, the higher wins.
    virtual uint8_t Priority() const = 0;
};

using SoundEngineSettingsPtr = std::shared_ptr<const ISoundEngineSettings>;

/// Definitions put together in code.
class SoundEngineSettingsDynamic : public ISoundEngineSettings {
public:
    static constexpr uint8_t kDefaultPriority = 127;

    explicit SoundEngineSettingsDynamic(std::vector<SoundModel> soundModels = {},
                                        std::vector<MusicPlaylist> playlists = {}, uint8_t priority = kDefaultPriority)
        : _soundModels(std::move(soundModels)), _playlists(std::move(playlists)), _priority(priority) {}

    const std::vector<SoundModel>& SoundsModels() const override { return _soundModels; }
    const std::vector<MusicPlaylist>& Playlists() const override { return _playlists; }
    uint8_t Priority() const override { return _priority; }

private:
    std::vector<SoundModel> _soundModels;
    std::vector<MusicPlaylist> _playlists;
    uint8_t _priority;
};

/// Definitions read from a settings file, in which only ids and clip names are required:
///
///     {"priority": 127,
///      "sounds": [{"id": "win", "maxCountSameTime": 1, "clips": [{"clip": "win", "minPitch": 1, "maxPitch": 1,
///      "volumeFactor": 1}]}], "playlists": [{"id": "map", "shuffleClips": true, "clips": [{"clip": "waltz"}]}]}
class SoundEngineSettingsScriptable final : public SoundEngineSettingsDynamic {
public:
    using SoundEngineSettingsDynamic::SoundEngineSettingsDynamic;

    /// Every sound of assets/sounds, under its file's name.
    static std::shared_ptr<SoundEngineSettingsScriptable> BuiltIn();
    /// Null when the settings are missing or malformed. A clip is a sound of the bundle, or else a built-in one.
    static std::shared_ptr<SoundEngineSettingsScriptable> Load(const Bundle& bundle, std::string_view assetName);
};

}  // namespace veltrix::sound
