#pragma once

#include <functional>

#include "game_services/notifications/LocalNotificationScheduler.h"

namespace veltrix::localization {
class ILocalizationController;
}

namespace veltrix::game_services {

/// Ten reminders over three weeks, whose texts rotate from one absence to the next.
class DefaultLocalNotificationProvider final : public Object, public ILocalNotificationProvider {
public:
    using TextLookup = std::function<std::string(const std::string& key)>;

    /// Adds itself to the scheduler, if there is one.
    DefaultLocalNotificationProvider(LocalNotificationScheduler* scheduler,
                                     localization::ILocalizationController* localization,
                                     game_data::UserProfileManager* userProfileManager);

    std::vector<LocalNotificationData> GetNotifications() override;
    /// All times are local.
    static std::vector<LocalNotificationData> GetNotifications(DateTime now, DateTime sessionStart, uint8_t keyIndex,
                                                               const TextLookup& lookup);

    /// Nobody is woken at night.
    static bool IsOutOfHours(DateTime time);
    /// The evening to which a reminder at night is moved.
    static DateTime GetNextDefaultTime(DateTime time);
    /// When the provider was first used in this run, shared by every provider.
    static DateTime SessionStart();

private:
    Ref<localization::ILocalizationController> _localization;
    Ref<game_data::UserProfileManager> _userProfileManager;
};

}  // namespace veltrix::game_services
