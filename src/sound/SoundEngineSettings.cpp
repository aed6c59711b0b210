/*
 * Turns a settings document into sound and playlist definitions, and decides for each clip where
 * its audio comes from and when it is read. Failures while reading end in TryRead, which reports
 * them and gives null; Load passes that null on, while BuiltIn replaces it with empty settings.
 */
#include "sound/SoundEngineSettings.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "core/json/JsonProvider.h"
#include "engine/assets/BuiltInAssets.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Problems.h"

namespace veltrix::sound {

namespace {

/// Music tracks of the game's own are read when their turn comes: each is megabytes, and one plays at a time.
std::vector<AudioClipModel> ReadClips(const Json& owner, const Bundle* bundle, bool isMusic = false) {
    std::vector<AudioClipModel> models;
    // A key read with at must be there, or it throws and TryRead refuses the whole document; one
    // read with value falls back to its default.
    for (const Json& clip : owner.at("clips")) {
        const auto name = clip.at("clip").get<std::string>();
        AudioClipModel model{.minPitch = clip.value("minPitch", 1.0f),
                             .maxPitch = clip.value("maxPitch", 1.0f),
                             .volumeFactor = clip.value("volumeFactor", 1.0f)};
        // A sound of the bundle comes before a built-in one of the same name.
        model.audioClip = bundle ? bundle->LoadSound(name) : nullptr;
        const bool isShipped = !model.audioClip && BuiltInAssets::Exists(BuiltInSoundFile(name));
        if (isShipped && isMusic) {
            // Keeps just the name, so each call reads the track anew.
            model.read = [name] { return AudioClip::BuiltIn(name); };
        } else if (isShipped) {
            // An effect is read when it first plays, and kept: decoded at start, effects that the first level never
            // plays took half a megabyte.
            model.read = [name, kept = std::make_shared<std::optional<AudioClipPtr>>()] {
                if (!*kept) *kept = AudioClip::BuiltIn(name);
                return **kept;
            };
        } else if (!model.audioClip) {
            model.audioClip = AudioClip::BuiltIn(name);
        }
        models.push_back(std::move(model));
    }
    return models;
}

std::shared_ptr<SoundEngineSettingsScriptable> TryRead(std::string_view json, const Bundle* bundle) try {
    const Json settings = core::DocumentJsonProvider().Parse(json);
    std::vector<SoundModel> sounds;
    for (const Json& sound : settings.value("sounds", Json::array())) {
        sounds.push_back(
            {sound.at("id").get<std::string>(), sound.value("maxCountSameTime", 0.0f), ReadClips(sound, bundle)});
    }
    std::vector<MusicPlaylist> playlists;
    for (const Json& playlist : settings.value("playlists", Json::array())) {
        playlists.push_back({playlist.at("id").get<std::string>(), playlist.value("shuffleClips", false),
                             playlist.value("savePositionBetweenReloads", false), ReadClips(playlist, bundle, true)});
    }
    // Read as a double and clamped before the cast, so 300 becomes 255 and -5 becomes 0 rather
    // than wrapping round.
    const double priority = settings.value("priority", double{SoundEngineSettingsDynamic::kDefaultPriority});
    return std::make_shared<SoundEngineSettingsScriptable>(std::move(sounds), std::move(playlists),
                                                           static_cast<uint8_t>(std::clamp(priority, 0.0, 255.0)));
} catch (const std::exception& error) {
    Problems::Report(std::string("Bad sound settings: ") + error.what());
    return nullptr;
}

}  // namespace

std::shared_ptr<SoundEngineSettingsScriptable> SoundEngineSettingsScriptable::BuiltIn() {
    const auto settings = TryRead(BuiltInAssets::ReadText("sounds/settings.json").value_or(""), nullptr);
    // Callers get settings in any case, without definitions if the reading failed.
    return settings ? settings : std::make_shared<SoundEngineSettingsScriptable>();
}

std::shared_ptr<SoundEngineSettingsScriptable> SoundEngineSettingsScriptable::Load(const Bundle& bundle,
                                                                                   std::string_view assetName) {
    const std::optional<std::string> json = bundle.LoadText(assetName);
    return json ? TryRead(*json, &bundle) : nullptr;
}

}  // namespace veltrix::sound
