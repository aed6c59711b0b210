/*
 * Hands notifications to the native service. The constructor registers the channel and keeps its
 * id, which every later send names, so one object serves one channel.
 */
#include "game_services/notifications/LocalNotificationSchedulerAndroid.h"

#include "platform/device/NativeDevice.h"

namespace veltrix::game_services {

using platform::NativeNotifications;

LocalNotificationSchedulerAndroid::LocalNotificationSchedulerAndroid(std::string channelId,
                                                                     const std::string& channelName,
                                                                     const std::string& channelDescription)
    : _channelId(std::move(channelId)) {
    // Done before the first send, because Android does not show a notification whose channel does
    // not exist. The id is read from the member, as the parameter has been moved from.
    NativeNotifications::RegisterChannel({.id = _channelId, .name = channelName, .description = channelDescription});
}

// The priority and the additional info stay behind, as the device needs neither.
int32_t LocalNotificationSchedulerAndroid::ScheduleNotification(const LocalNotificationData& data) {
    // The data's id is the provider's own; the device gives one of its own.
    return NativeNotifications::Send({.title = data.title,
                                      .text = data.body,
                                      .smallIcon = "icon_0",
                                      .largeIcon = data.largeIcon,
                                      .fireTime = data.timeToShow,
                                      .badgeNumber = 1},
                                     _channelId);
}

// Expects the id that ScheduleNotification returned; the data's own id would name another
// notification or none.
void LocalNotificationSchedulerAndroid::CancelNotification(int32_t id) {
    NativeNotifications::Cancel(id);
}

void LocalNotificationSchedulerAndroid::CancelAll() {
    NativeNotifications::CancelAll();
}

}  // namespace veltrix::game_services
