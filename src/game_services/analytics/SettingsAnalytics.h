#pragma once

#include "platform/analytics/AnalyticsValue.h"

namespace veltrix::game_services {

/// The events of the settings screens.
class SettingsAnalytics {
public:
    static constexpr char kHelp[] = "help";
    static constexpr char kAbout[] = "about";
    static constexpr char kPrivacyRights[] = "privacy_rights";
    static constexpr char kPrivacyPreferences[] = "privacy_preferences";
    static constexpr char kSoundOn[] = "sound_on";
    static constexpr char kSoundOff[] = "sound_off";
    static constexpr char kMusicOn[] = "music_on";
    static constexpr char kMusicOff[] = "music_off";
    static constexpr char kVibrationOn[] = "vibration_on";
    static constexpr char kVibrationOff[] = "vibration_off";
    static constexpr char kAutolockOn[] = "autolock_on";
    static constexpr char kAutolockOff[] = "autolock_off";
    static constexpr char kSettings[] = "settings";
    static constexpr char kRemoveAds[] = "remove_ads";
    static constexpr char kRestorePurchase[] = "restore_purchase";

    /// "options" during a level, else "me". It stands in for a screen or placement that is left out.
    static const char* Placement();

    static void SendSettingsAction(std::string_view action);
    static void SendScreenAction(std::string_view action, platform::OptionalText screen = {});
    static void SendSettingsDisplay(platform::OptionalText placement = {});
};

}  // namespace veltrix::game_services
