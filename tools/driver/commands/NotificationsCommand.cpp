/*
 * Lists the notifications that the device module holds as scheduled, joined with what the game's
 * scheduler knows about each, in order of their time.
 */
#include <nlohmann/json.hpp>

#include "core/container/ProjectContext.h"
#include "desktop/DesktopPlatform.h"
#include "desktop/NativeModule.h"
#include "driver/Command.h"
#include "engine/base/Strings.h"
#include "game_services/notifications/LocalNotificationScheduler.h"

namespace veltrix::driver {
namespace {

using game_services::LocalNotificationScheduler;

// The device knows what it holds; only the game knows its own id and the priority that won the second.
void Notifications(Driver&, Arguments&, Json& answer) {
    const auto* scheduler = core::ProjectContext::TryGetInstance<LocalNotificationScheduler>();
    const Json& held = desktop::DesktopPlatform::Current().Module("Notifications").State()["scheduled"];

    std::vector<Json> notifications;
    for (const auto& [platformId, notification] : held.items()) {
        Json entry = {{"id", nullptr},
                      {"time", notification.value("fire_time", "")},
                      {"title", notification.value("title", "")},
                      {"text", notification.value("text", "")},
                      {"priority", nullptr}};
        // The device's keys are text while the scheduler's are 32-bit numbers. A key that is no
        // number, or that the scheduler does not hold, leaves `id` and `priority` null, as does a
        // missing scheduler.
        const auto id = ParseInt64(platformId);
        if (scheduler && id && scheduler->Scheduled().contains(int32_t(*id))) {
            const auto& data = scheduler->Scheduled().at(int32_t(*id));
            entry["id"] = data.id;
            entry["priority"] = data.priority;
        }
        notifications.push_back(std::move(entry));
    }
    // Times are compared as text, so an entry without one comes first; entries with equal times
    // keep the order in which the device listed them.
    std::ranges::stable_sort(notifications, {}, [](const Json& entry) { return entry["time"].get<std::string>(); });
    answer["notifications"] = notifications;
}

const Command kNotifications("notifications", Notifications);

}  // namespace
}  // namespace veltrix::driver
