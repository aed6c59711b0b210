/*
 * Forwards device requests to static methods of native classes: screen scale, store pages, haptics
 * and notifications. The functions share Call, which opens the class by name for each request and
 * keeps no state here. Simple arguments are passed as they are, while channels and notifications
 * travel as one JSON text.
 */
#include "platform/device/NativeDevice.h"

#include <nlohmann/json.hpp>

#include "engine/base/Json.h"
#include "platform/bridge/AndroidInvoker.h"

namespace veltrix::platform {
namespace {

// Methods are found by name at run time, so the compiler cannot check the name, the argument types
// or Result against the native side. A change to any of them must be made on both sides. Result
// defaults to void for calls without an answer.
template <class Result = void>
Result Call(std::string_view className, std::string_view method, const auto&... arguments) {
    return AndroidInvoker::OpenClass(className).CallStatic<Result>(method, arguments...);
}

}  // namespace

float GetNativeScale() {
    return Call<float>(native_class::kDeviceUtils, "getNativeScale");
}

void RateUsHelper::ShowRateUsDialog() {
    Call(native_class::kRateUsHelper, "ShowRateUsDialog");
}

void RateUsHelper::OpenAppInPlayStore(const std::string& applicationId) {
    Call(native_class::kRateUsHelper, "OpenAppInPlayStore", applicationId);
}

bool NativeHaptics::IsSupported() {
    return Call<bool>(native_class::kHaptics, "IsSupported");
}

void NativeHaptics::PlayPattern(HapticPattern pattern) {
    // The native side gets the position in the enum, from 0 for Selection to 9 for None, so
    // reordering the patterns would change what is asked for.
    Call(native_class::kHaptics, "PlayPattern", static_cast<int32_t>(pattern));
}

void NativeHaptics::Vibrate(int32_t milliseconds, int32_t amplitude) {
    Call(native_class::kHaptics, "Vibrate", milliseconds, amplitude);
}

void NativeNotifications::RegisterChannel(const NotificationChannel& channel) {
    // The keys are part of the agreement with the native class and do not follow the field names:
    // canBypassDnd is sent as can_bypass_dnd.
    const Json json = {
        {"id", channel.id},
        {"name", channel.name},
        {"description", channel.description},
        {"importance", channel.importance},
        {"can_show_badge", channel.canShowBadge},
        {"can_bypass_dnd", channel.canBypassDnd},
        {"enable_lights", channel.enableLights},
        {"enable_vibration", channel.enableVibration},
        {"lock_screen_visibility", channel.lockScreenVisibility},
    };
    // A plain dump throws on text that is not valid UTF-8, so the channel's texts must be valid.
    Call(native_class::kNotifications, "RegisterChannel", json.dump());
}

int32_t NativeNotifications::Send(const NativeNotification& notification, const std::string& channelId) {
    const Json json = {
        {"title", notification.title},
        {"text", notification.text},
        {"small_icon", notification.smallIcon},
        {"large_icon", notification.largeIcon},
        {"fire_time", notification.fireTime.ToString()},
        {"badge_number", notification.badgeNumber},
        {"channel", channelId},
    };
    // Texts come from downloaded string packs, which may hold anything.
    return Call<int32_t>(native_class::kNotifications, "Send",
                         json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void NativeNotifications::Cancel(int32_t id) {
    // Takes the id that Send returned. Nothing here remembers ids, so a caller that wants to
    // cancel a single notification must keep its own.
    Call(native_class::kNotifications, "Cancel", id);
}

void NativeNotifications::CancelAll() {
    Call(native_class::kNotifications, "CancelAll");
}

}  // namespace veltrix::platform
