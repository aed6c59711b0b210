#pragma once

#include <map>
#include <memory>

#include "engine/base/Callback.h"
#include "game_services/notifications/ILocalNotificationScheduler.h"

namespace veltrix::game_data {
class UserProfileManager;
}

namespace veltrix::platform {
class IQuilUtils;
}

namespace veltrix::game_services {

/// Once the player allows notifications, schedules every provider's when the game loses focus, and cancels them all
/// when it comes back.
class LocalNotificationScheduler final : public Object {
public:
    static constexpr char kTag[] = "[notifications]";

    LocalNotificationScheduler(platform::IQuilUtils& quilUtils, game_data::UserProfileManager& userProfileManager);

    /// Whoever adds a provider keeps it alive.
    void Add(Ref<ILocalNotificationProvider> provider) { _providers.push_back(std::move(provider)); }
    bool Remove(const ILocalNotificationProvider* provider);

    /// `onAnswer` runs when the answer has come, whatever it is.
    void RequestPermissions(Action onAnswer = {});

    /// Without the permission, these two do nothing.
    void ScheduleNotifications();
    void CancelNotifications();

    /// What was handed to the platform since the last cancel, by the platform's id.
    const std::map<int32_t, LocalNotificationData>& Scheduled() const { return _scheduled; }

private:
    void OnPermissionResult(bool isGranted);
    void OnFocusChanged(bool hasFocus);

    Ref<platform::IQuilUtils> _quilUtils;
    Ref<game_data::UserProfileManager> _userProfileManager;
    /// Made when the permission is granted.
    std::unique_ptr<ILocalNotificationScheduler> _implementation;
    std::vector<Ref<ILocalNotificationProvider>> _providers;
    std::vector<Action> _awaitingAnswer;
    std::map<int32_t, LocalNotificationData> _scheduled;
    bool _isEnabled = false;
};

}  // namespace veltrix::game_services
