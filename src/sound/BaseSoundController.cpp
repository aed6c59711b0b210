/*
 * Puts the rules for effects in front of the mixer: a random clip of the model, a limit on plays
 * at the same time, and the current mute.
 */
#include "sound/BaseSoundController.h"

#include "core/extensions/ListExt.h"
#include "engine/base/Random.h"

namespace veltrix::sound {

void BaseSoundController::UpdateMute(bool mute) {
    // Kept for the plays to come, since the mixer's call reaches just the sources that are playing
    // now.
    _mute = mute;
    if (_baseMixerController) _baseMixerController->SetCategoryMute(kAudioCategory, mute);
}

void BaseSoundController::PlaySound(const SoundModel& model, float firstPlayDelaySeconds, int repeatTime,
                                    Action onPlaySoundFinished) {
    if (!_baseMixerController || model.audioClipModels.empty()) return;
    // A limit of 0 means no limit. With a limit of 2, a third play is refused while two are
    // counted, whichever of the model's clips they play, because all are listed under the model's
    // id.
    if (model.maxCountSameTime != 0 && model.maxCountSameTime <= static_cast<float>(GetPlayingSounds(model.id))) return;
    _baseMixerController->Play(model.id, core::RandomElement(model.audioClipModels),
                               {.muted = _mute,
                                .category = kAudioCategory,
                                .firstPlayDelaySeconds = firstPlayDelaySeconds,
                                .repeatTime = repeatTime,
                                .onPlaySoundFinished = std::move(onPlaySoundFinished)});
}

void BaseSoundController::StopLast(const std::string& id) {
    if (_baseMixerController) _baseMixerController->StopLast(id);
}

void BaseSoundController::StopAll(const std::string& id) {
    if (_baseMixerController) _baseMixerController->StopAll(id);
}

void BaseSoundController::StopAll() {
    if (_baseMixerController) _baseMixerController->StopAll(kAudioCategory);
}

int BaseSoundController::GetPlayingSounds(const std::string& id) const {
    return _baseMixerController ? _baseMixerController->GetPlayingSounds(id) : 0;
}

}  // namespace veltrix::sound
