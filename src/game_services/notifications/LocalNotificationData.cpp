/*
 * Renders a notification on one line for the log, with every value in quotes so that an empty one
 * still shows.
 */
#include "game_services/notifications/LocalNotificationData.h"

#include <fmt/format.h>

namespace veltrix::game_services {

std::string LocalNotificationData::ToString() const {
    return fmt::format(
        "Priority: '{}', Id: '{}', Title: '{}', Body: '{}', LargeIcon: '{}', TimeToShow: '{}', AdditionalInfo: '{}'",
        priority, id, title, body, largeIcon, timeToShow.ToString("HH:mm:ss dd.MM.yyyy"), additionalInfo);
}

}  // namespace veltrix::game_services
