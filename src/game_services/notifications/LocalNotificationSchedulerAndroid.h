#pragma once

#include "game_services/notifications/ILocalNotificationScheduler.h"

namespace veltrix::game_services {

/// Over the device's notification service, on one channel of the game's.
class LocalNotificationSchedulerAndroid final : public ILocalNotificationScheduler {
public:
    /// Registers the channel.
    LocalNotificationSchedulerAndroid(std::string channelId, const std::string& channelName,
                                      const std::string& channelDescription);

    int32_t ScheduleNotification(const LocalNotificationData& data) override;
    void CancelNotification(int32_t id) override;
    /// Those already shown as well.
    void CancelAll() override;

private:
    std::string _channelId;
};

}  // namespace veltrix::game_services
