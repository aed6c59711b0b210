/*
 * Declares the gate between the game's vibration cues and the device: both play methods go through
 * the same private check.
 */
#pragma once

#include "engine/base/Ref.h"
#include "platform/device/NativeDevice.h"

namespace veltrix::game_data {
class UserProfileManager;
}

namespace veltrix::game_services {

/// Vibrates, if the device can and the player allows it.
class HapticController final : public Object {
public:
    // On and off share one pattern, so a toggle feels the same either way.
    static constexpr auto kToggleOnPattern = platform::HapticPattern::Selection;
    static constexpr auto kToggleOffPattern = platform::HapticPattern::Selection;

    explicit HapticController(game_data::UserProfileManager& userProfileManager);

    void Play(platform::HapticPattern pattern);
    void PlayArrowClick();

private:
    bool CanVibrate() const;

    Ref<game_data::UserProfileManager> _userProfileManager;
    // Set at construction and not refreshed later.
    bool _isSupported;
};

}  // namespace veltrix::game_services
