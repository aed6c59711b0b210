/*
 * Passes vibrations to the native layer behind one shared check, which drops the call when the
 * device lacks support or the player has vibration switched off.
 */
#include "game_services/feedback/HapticController.h"

#include "game_data/profiles/UserProfileManager.h"

namespace veltrix::game_services {

using platform::NativeHaptics;

namespace {

constexpr int32_t kArrowClickMilliseconds = 30;
constexpr int32_t kArrowClickAmplitude = 60;

}  // namespace

HapticController::HapticController(game_data::UserProfileManager& userProfileManager)
    : _userProfileManager(userProfileManager), _isSupported(NativeHaptics::IsSupported()) {}

void HapticController::Play(platform::HapticPattern pattern) {
    if (CanVibrate()) NativeHaptics::PlayPattern(pattern);
}

void HapticController::PlayArrowClick() {
    if (CanVibrate()) NativeHaptics::Vibrate(kArrowClickMilliseconds, kArrowClickAmplitude);
}

// Device support is read once, in the constructor; the player's setting is read on each call, so a
// change takes effect at the next vibration.
bool HapticController::CanVibrate() const {
    return _isSupported && _userProfileManager->IsVibration();
}

}  // namespace veltrix::game_services
