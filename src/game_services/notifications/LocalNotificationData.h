#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"

namespace veltrix::game_services {

/// Of two notifications for the same second, the higher one is kept.
namespace notification_priority {
inline constexpr int32_t kDefault = 0;
inline constexpr int32_t kDailyChallenges = 3;
inline constexpr int32_t kTournaments = 4;
inline constexpr int32_t kEventsCoreDefault = 5;
inline constexpr int32_t kEventsCorePreparation = 6;
inline constexpr int32_t kEventsCorePostcards = 7;
}  // namespace notification_priority

struct LocalNotificationData {
    int32_t priority = notification_priority::kDefault;
    /// The provider's own.
    int32_t id = 0;
    std::string title;
    std::string body;
    std::string largeIcon;
    /// In local time.
    DateTime timeToShow;
    /// For the log.
    std::string additionalInfo;

    std::string ToString() const;
};

/// One feature's reminders, asked for each time the game loses focus.
class ILocalNotificationProvider {
public:
    virtual ~ILocalNotificationProvider() = default;

    virtual std::vector<LocalNotificationData> GetNotifications() = 0;
};

}  // namespace veltrix::game_services
