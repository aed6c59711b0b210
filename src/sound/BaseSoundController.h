#pragma once

#include "sound/BaseMixerController.h"

namespace veltrix::sound {

/// Plays effects through the mixer. Once the mixer is gone, as the game quits, it does nothing.
class BaseSoundController final : public Object {
public:
    static constexpr AudioCategory kAudioCategory = AudioCategory::Sound;

    BaseSoundController(Ref<BaseMixerController> mixer, bool mute)
        : _baseMixerController(std::move(mixer)), _mute(mute) {}

    void UpdateMute(bool mute);
    /// Over the model's limit nothing plays, and the callback never runs.
    void PlaySound(const SoundModel& model, float firstPlayDelaySeconds, int repeatTime, Action onPlaySoundFinished);
    void StopLast(const std::string& id);
    void StopAll(const std::string& id);
    void StopAll();
    int GetPlayingSounds(const std::string& id) const;

private:
    Ref<BaseMixerController> _baseMixerController;
    bool _mute;
};

}  // namespace veltrix::sound
