/*
 * Gives each reminder an id and keeps it under that id in the module's state until it is
 * cancelled. Scheduling and cancelling save the state at once, while registering a channel only
 * changes it in memory.
 */
#include "desktop/DesktopPlatform.h"
#include "desktop/JsonText.h"
#include "desktop/NativeModule.h"

namespace veltrix::desktop {
namespace {

/// Keeps the list of scheduled reminders. They are recorded, never shown: the game is not running when they are due.
class NotificationsModule : public NativeModule {
public:
    explicit NotificationsModule(DesktopPlatform& host) : NativeModule(host, platform::native_class::kNotifications) {
        // The methods below rely on this object being there: CancelAll reads it without checking
        // that the key exists.
        if (!MutableState()["scheduled"].is_object()) MutableState()["scheduled"] = Json::object();
        Method("RegisterChannel",
               [this](const std::string& json) { MutableState()["channel"] = ObjectFromText(json); });
        Method("Send", [this](const std::string& json) { return Schedule(ObjectFromText(json)); });
        Method("Cancel", [this](int32_t id) {
            // Saves only if the id was really scheduled.
            if (MutableState()["scheduled"].erase(std::to_string(id)) > 0) SaveState();
        });
        Method("CancelAll", [this] {
            if (State()["scheduled"].empty()) return;
            MutableState()["scheduled"].clear();
            SaveState();
        });
    }

private:
    int32_t Schedule(Json notification) {
        // Ids run from 1 to the largest int32 and then start over: 41 gives 42, and 2147483647
        // gives 1. The remainder is taken before adding, so the sum cannot overflow and 0 is never
        // handed out.
        const int32_t id = State().value("last_id", 0) % std::numeric_limits<int32_t>::max() + 1;
        MutableState()["last_id"] = id;
        MutableState()["scheduled"][std::to_string(id)] = std::move(notification);
        SaveState();
        return id;
    }
};

}  // namespace

std::unique_ptr<NativeModule> CreateNotificationsModule(DesktopPlatform& platform) {
    return std::make_unique<NotificationsModule>(platform);
}

}  // namespace veltrix::desktop
