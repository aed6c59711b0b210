#pragma once

#include <string>

#include "engine/base/DateTime.h"

namespace veltrix::platform {

/// How many pixels one unit of the user interface should span; 0 when the device does not know.
float GetNativeScale();

/// The store's rating dialog and the game's page in the store. Neither reports an outcome.
class RateUsHelper {
public:
    static void ShowRateUsDialog();
    static void OpenAppInPlayStore(const std::string& applicationId);
};

enum class HapticPattern : int32_t {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

/// The device's vibration motor.
class NativeHaptics {
public:
    static bool IsSupported();
    static void PlayPattern(HapticPattern pattern);
    /// One pulse; the amplitude runs from 1 to 255.
    static void Vibrate(int32_t milliseconds, int32_t amplitude);
};

/// The group under which the device lists the game's notifications.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int32_t importance = 3;
    bool canShowBadge = true;
    bool canBypassDnd = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::string lockScreenVisibility = "private";
};

struct NativeNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    /// In local time.
    DateTime fireTime;
    int32_t badgeNumber = 0;
};

/// The device's service for local notifications.
class NativeNotifications {
public:
    static void RegisterChannel(const NotificationChannel& channel);
    /// Schedules the notification and answers the device's id for it.
    static int32_t Send(const NativeNotification& notification, const std::string& channelId);
    static void Cancel(int32_t id);
    static void CancelAll();
};

}  // namespace veltrix::platform
