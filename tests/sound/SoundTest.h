/*
 * Lets sound tests play silent clips of chosen length and see what the shared mixer does with
 * them. A test builds clips, registers them in settings, runs simulated time, then asks which
 * clips started or which source is playing a given clip.
 */
#pragma once

#include "core/runtime/PersistentHost.h"
#include "sound/BaseMixerController.h"
#include "support/engine/EngineTest.h"
#include "support/sound/BuiltInSounds.h"

namespace veltrix::sound {

class SoundTest : public test::EngineTest {
protected:
    // At 1000 samples a second, 1.5 seconds make 1500 zero samples.
    static AudioClipModel Clip(std::string name, float seconds = 1) {
        constexpr int kRate = 1000;
        return {std::make_shared<AudioClip>(std::move(name), kRate, 1,
                                            std::vector<int16_t>(static_cast<size_t>(seconds * kRate)))};
    }

    // Registers the settings at once; the returned pointer serves to remove them later.
    static SoundEngineSettingsPtr Define(std::vector<SoundModel> sounds, std::vector<MusicPlaylist> playlists = {},
                                         uint8_t priority = 127) {
        const auto settings =
            std::make_shared<SoundEngineSettingsDynamic>(std::move(sounds), std::move(playlists), priority);
        PlaybackController::AddSettings(settings);
        return settings;
    }

    static BaseMixerController& Mixer() { return *core::PersistentHost<BaseMixerController>("MixerController"); }
    static std::vector<AudioSource*> Sources() { return Mixer().GetNode()->GetComponents<AudioSource>(); }

    /// Null when the clip is not playing.
    static AudioSource* SourceOf(std::string_view clip) {
        for (AudioSource* source : Sources()) {
            if (source->IsPlaying() && source->Clip()->Name() == clip) return source;
        }
        return nullptr;
    }

    // Also returns starts logged before the call, since the log was last taken.
    std::vector<std::string> PlayedWithin(double seconds) {
        RunFor(seconds);
        return _sounds.TakePlayed();
    }

    test::BuiltInSounds _sounds;
};

}  // namespace veltrix::sound
