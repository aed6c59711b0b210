#pragma once

#include <memory>

#include "core/container/IKInitialize.h"
#include "platform/utils/IQuilUtils.h"

namespace veltrix::platform {

/// The native modules behind the utilities. It is ready once it hears their messages and the rate module has started.
class QuilUtilsAndroid final : public Object, public IQuilUtils, public core::IKInitialize {
public:
    bool IsInitialized() const override { return _isInitialized; }
    Event<core::IKInitialize&>& Initialized() override { return _initialized; }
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
    /// Never set: no push service here hands one out.
    std::string GetRemoteNotificationsToken() const override { return _remoteNotificationsToken; }
    void ShareImage(std::string_view, Vec2, Vec2) override {}
    std::string GetAdjustDeeplink() const override { return {}; }
    std::string GetAdjustId() const override { return {}; }

private:
    void OnNativeMessage(const std::string& message, const std::string& data);

    StatusBarStyle _statusBar = StatusBarStyle::Default;
    std::string _remoteNotificationsToken;
    bool _isStatusBarShowLastInvoke = false;
    bool _isInitialized = false;
    Event<core::IKInitialize&> _initialized;
};

/// The wrapper of the native utility modules. It waits for nothing and is ready at once. Its members are those of
/// its implementation, made when it starts: a call before that throws `KNotInitializedException`.
class QuilUtils : public Object, public IQuilUtils, public core::IKInitialize {
public:
    QuilUtils();

    bool IsInitialized() const override { return _implementation && _implementation->IsInitialized(); }
    Event<core::IKInitialize&>& Initialized() override { return _initialized; }
    /// A second call does nothing.
    void Initialize() override;

    bool IsStatusBarShowLastInvoke() const override;
    StatusBarStyle StatusBar() const override;
    void SetStatusBar(StatusBarStyle style) override;
    void ShowStatusBar() override;
    void HideStatusBar() override;
    bool ShowRateDialog(int32_t delayMilliseconds) override;
    void SetActiveScreenToModule(std::string_view screenId, bool toLower) override;
    int64_t SecondsFromLastAnr() const override;
    int64_t SecondsFromLastFreezing() const override;
    int64_t SecondsFromLastCrash() const override;
    std::vector<Language> GetDevicePreferredLanguages() const override;
    std::string GetCurrentCulture() const override;
    void RequestPermissionForNotifications() override;
    Vec2Int GetScreenSizePoints() const override;
    int64_t GetAvailableDiskMemoryBytes() const override;
    int64_t GetAvailableDiskCapacityBytes() const override;
    bool IsStreamMute(int32_t streamType) const override;
    int32_t GetStreamVolume(int32_t streamType) const override;

    bool IsHapticSupported() const override;
    void Haptic(HapticType type) override;
    void RegisterForRemoteNotifications() override;
    /// The token last announced, or empty: no push service here hands one out, and a caller must not crash for it.
    std::string GetRemoteNotificationsToken() const override { return _remoteNotificationsToken; }
    void ShareImage(std::string_view imagePath, Vec2 viewportOffset, Vec2 viewportSize) override;
    std::string GetAdjustDeeplink() const override;
    std::string GetAdjustId() const override;

protected:
    virtual std::unique_ptr<QuilUtilsAndroid> CreateImplementation();

private:
    void OnImplementationInitialized(core::IKInitialize&);
    QuilUtilsAndroid& Implementation() const;

    std::unique_ptr<QuilUtilsAndroid> _implementation;
    std::string _remoteNotificationsToken;
    Event<core::IKInitialize&> _initialized;
};

}  // namespace veltrix::platform
