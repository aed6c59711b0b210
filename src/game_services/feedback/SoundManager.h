#pragma once

#include "engine/base/Callback.h"

namespace veltrix::game_data {
class UserProfileManager;
}

namespace veltrix::game_services {

/// The names are the sound ids.
enum class SoundType : int32_t { button_click, win, arrow_click, arrow_wrong, grid_toggle, hint, second_chance, emoji };

/// The id of the game's music in the sound settings.
inline constexpr const char* kMusicPlaylist = "music";

enum class MuteReasonType : int32_t { NotAvailable, DisabledInSettings, ShowingAds };

/// The game's sound cues and mute reasons. A channel is silent while it has any reason.
class SoundManager final : public Object {
public:
    /// Calls back once, even if the sound is refused or cut short: input locks wait for it.
    void PlayButtonClick(Action onFinished = {});
    void PlayWin() { Play(SoundType::win); }
    void PlayArrowClick() { Play(SoundType::arrow_click); }
    void PlayArrowWrong() { Play(SoundType::arrow_wrong); }
    void PlayGridToggle() { Play(SoundType::grid_toggle); }
    void PlayHintUsed() { Play(SoundType::hint); }
    void PlaySecondChance() { Play(SoundType::second_chance); }
    void PlayEmojiSound() { Play(SoundType::emoji); }
    /// Music plays on.
    void StopAllSounds();

    /// The game's one playlist, from start-up to the end of the run; the music mute reasons silence it.
    static void PlayMusic();

    bool SoundMute() const;
    void AddSoundMuteReason(MuteReasonType reason);
    void RemoveSoundMuteReason(MuteReasonType reason);
    void AddMusicMuteReason(MuteReasonType reason);
    void RemoveMusicMuteReason(MuteReasonType reason);

    /// From now on, a channel that the player has switched off has the reason `DisabledInSettings`.
    void FollowPreferences(game_data::UserProfileManager& profile);

private:
    static void Play(SoundType sound, Action onFinished = {});
    void OnIsSoundChanged(bool isOn);
    void OnIsMusicChanged(bool isOn);
};

}  // namespace veltrix::game_services
