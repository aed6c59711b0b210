/*
 * Swaps the audio output for one that notes clip names instead of sounding them. Output and reader
 * share the list, so it lives until both are gone.
 */
#include "support/sound/BuiltInSounds.h"

namespace veltrix::test {

namespace {

class Ear final : public IAudioOutput {
public:
    explicit Ear(std::shared_ptr<std::vector<std::string>> played) : _played(std::move(played)) {}

    VoiceId Start(const AudioClipPtr& clip, float, const VoiceSettings&) override {
        _played->push_back(clip->Name());
        // Counts from 1, so successive starts get different ids.
        return ++_lastVoice;
    }
    void Change(VoiceId, const VoiceSettings&) override {}
    void Stop(VoiceId) override {}

private:
    std::shared_ptr<std::vector<std::string>> _played;
    VoiceId _lastVoice = 0;
};

}  // namespace

std::shared_ptr<std::vector<std::string>> ListenToSounds() {
    auto played = std::make_shared<std::vector<std::string>>();
    Audio::SetOutput(std::make_unique<Ear>(played));
    return played;
}

BuiltInSounds::BuiltInSounds() {
    // The initialiser of `_played` has already put the listening output in force.
    sound::PlaybackController::AddSettings(sound::SoundEngineSettingsScriptable::BuiltIn());
}

}  // namespace veltrix::test
