#pragma once

#include <string_view>
#include <vector>

#include "core/app/StatusBarStyle.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "platform/utils/Language.h"

namespace veltrix::platform {

using core::StatusBarStyle;

enum class RateDialogState : int32_t { shown, closed, rated, canceled };
enum class HapticType : int32_t {
    Notification_Success = 1,
    Notification_Warning,
    Notification_Failure,
    Impact_Light,
    Impact_Medium,
    Impact_Heavy,
    Selection,
};

/// The device services that the game asks of the native modules. All events are raised on the main thread.
class IQuilUtils {
public:
    virtual ~IQuilUtils() = default;

    /// Whether the status bar was last shown rather than hidden.
    virtual bool IsStatusBarShowLastInvoke() const = 0;
    virtual StatusBarStyle StatusBar() const = 0;
    /// `Default` changes nothing.
    virtual void SetStatusBar(StatusBarStyle style) = 0;
    virtual void ShowStatusBar() = 0;
    virtual void HideStatusBar() = 0;

    virtual bool ShowRateDialog(int32_t delayMilliseconds) = 0;
    /// Names the current screen to the ads module.
    virtual void SetActiveScreenToModule(std::string_view screenId, bool toLower) = 0;

    /// -1 when there was none.
    virtual int64_t SecondsFromLastAnr() const = 0;
    virtual int64_t SecondsFromLastFreezing() const = 0;
    virtual int64_t SecondsFromLastCrash() const = 0;

    /// The most preferred first.
    virtual std::vector<Language> GetDevicePreferredLanguages() const = 0;
    /// The culture of the device's own user interface as a tag, "en-GB"; empty when the device cannot tell.
    virtual std::string GetCurrentCulture() const = 0;
    /// The answer comes through `RequestForNotificationsResult`.
    virtual void RequestPermissionForNotifications() = 0;
    /// In pixels, on this platform.
    virtual Vec2Int GetScreenSizePoints() const = 0;
    virtual int64_t GetAvailableDiskMemoryBytes() const = 0;
    virtual int64_t GetAvailableDiskCapacityBytes() const = 0;
    virtual bool IsStreamMute(int32_t streamType) const = 0;
    virtual int32_t GetStreamVolume(int32_t streamType) const = 0;

    // Other platforms' services. Here they do nothing and answer false or empty; the push token is the one last
    // announced by `RemoteNotificationsTokenUpdated`, so empty while no push service gives one.
    virtual bool IsHapticSupported() const = 0;
    virtual void Haptic(HapticType type) = 0;
    virtual void RegisterForRemoteNotifications() = 0;
    virtual std::string GetRemoteNotificationsToken() const = 0;
    virtual void ShareImage(std::string_view imagePath, Vec2 viewportOffset, Vec2 viewportSize) = 0;
    virtual std::string GetAdjustDeeplink() const = 0;
    virtual std::string GetAdjustId() const = 0;

    Event<RateDialogState> RateDialogStateChanged;
    Event<bool> RequestForNotificationsResult;
    Event<const std::string&> AdidUpdated;
    Event<const std::string&> RemoteNotificationsTokenUpdated;
};

/// The preferred languages in the older form, which always has both separators: "pt_BR_".
std::vector<std::string> GetPreferredLanguages(const IQuilUtils& utils);
/// The first of them, or nothing.
std::string GetLocalizationCode(const IQuilUtils& utils);

}  // namespace veltrix::platform
