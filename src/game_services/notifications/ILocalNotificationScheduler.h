#pragma once

#include "game_services/notifications/LocalNotificationData.h"

namespace veltrix::game_services {

/// The device's side of local notifications.
class ILocalNotificationScheduler {
public:
    virtual ~ILocalNotificationScheduler() = default;

    /// Gives the device's id for it, which need not be the data's.
    virtual int32_t ScheduleNotification(const LocalNotificationData& data) = 0;
    virtual void CancelNotification(int32_t id) = 0;
    virtual void CancelAll() = 0;
};

/// Schedules nothing. The scheduler never picks it; it stands in where no device is wanted.
class LocalNotificationSchedulerMock final : public ILocalNotificationScheduler {
public:
    int32_t ScheduleNotification(const LocalNotificationData& data) override { return data.id; }
    void CancelNotification(int32_t /*id*/) override {}
    void CancelAll() override {}
};

}  // namespace veltrix::game_services
