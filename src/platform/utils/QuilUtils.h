#pragma once

#include "core/container/KInitializeBase.h"
#include "platform/utils/IQuilUtils.h"

namespace veltrix::platform {

/// The wrapper of the native utility modules. It waits for nothing and is ready at once.
class QuilUtils : public core::KInitializeBase, public IQuilUtils {
public:
    QuilUtils();

    /// A second call does nothing.
    void Initialize() override;

    bool IsStatusBarShowLastInvoke() const override { return _isStatusBarShowLastInvoke; }
    StatusBarStyle StatusBar() const override { return _statusBar; }
    void SetStatusBar(StatusBarStyle style) override;
    void ShowStatusBar() override;
    void HideStatusBar() override;
    bool ShowRateDialog(int32_t delayMilliseconds) override;
    void SetActiveScreenToModule(std::string_view screenId, bool toLower) override;
    int64_t SecondsFromLastAnr() const override;
    int64_t SecondsFromLastFreezing() const override { return -1; }
    int64_t SecondsFromLastCrash() const override;
    std::vector<Language> GetDevicePreferredLanguages() const override;
    std::string GetCurrentCulture() const override;
    void RequestPermissionForNotifications() override;
    Vec2Int GetScreenSizePoints() const override;
    int64_t GetAvailableDiskMemoryBytes() const override;
    int64_t GetAvailableDiskCapacityBytes() const override { return GetAvailableDiskMemoryBytes(); }
    bool IsStreamMute(int32_t streamType) const override;
    int32_t GetStreamVolume(int32_t streamType) const override;

    bool IsHapticSupported() const override { return false; }
    void Haptic(HapticType) override {}
    void RegisterForRemoteNotifications() override {}
    /// The token last announced, or empty: no push service here hands one out, and a caller must not crash for it.
    std::string GetRemoteNotificationsToken() const override { return _remoteNotificationsToken; }
    void ShareImage(std::string_view, Vec2, Vec2) override {}
    std::string GetAdjustDeeplink() const override { return {}; }
    std::string GetAdjustId() const override { return {}; }

protected:
    void OnInitialize() override;

private:
    void OnNativeMessage(const std::string& message, const std::string& data);
    void OnRemoteNotificationsToken(const std::string& token);

    StatusBarStyle _statusBar = StatusBarStyle::Default;
    bool _isStatusBarShowLastInvoke = false;
    std::string _remoteNotificationsToken;
};

}  // namespace veltrix::platform
