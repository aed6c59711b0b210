#include "platform/app/ServerTimeProvider.h"

#include "platform/bridge/AndroidInvoker.h"
#include "platform/bridge/NativeMessage.h"
#include "platform/bridge/QuilDispatcher.h"

namespace veltrix::platform {

/// Where this module's native calls write their arguments when the debug log is on for it.
constexpr LogTag kLogTag("[app]");

ServerTimeProvider::ServerTimeProvider() {
    QuilDispatcher::RegisterListener({this, &ServerTimeProvider::OnNativeMessage});
}

std::optional<ServerTimeProvider::ServerTimeResponse> ServerTimeProvider::TryGetServerTime() const {
    if (!_isSupported) _isSupported = AndroidInvoker::IsMethodAvailable(AndroidModule::Config, "GetActualDate");
    if (!*_isSupported) return std::nullopt;

    const NativeMessage answer(
        AndroidInvoker::CallStatic<std::string>(AndroidModule::Config, "GetActualDate", kLogTag));
    const int64_t timestamp = answer.Integer("timestamp");
    if (timestamp <= 0) return std::nullopt;
    return ServerTimeResponse{timestamp, answer.Flag("isReliable")};
}

bool ServerTimeProvider::IsReliable() const {
    const auto time = TryGetServerTime();
    return time && time->isReliable;
}

DateTime ServerTimeProvider::UtcNow() const {
    const auto time = TryGetServerTime();
    if (time) return DateTime::FromUnixSeconds(time->timestamp);
    _isFallbackUsed = true;
    return DateTime::UtcNow();
}

void ServerTimeProvider::OnNativeMessage(const std::string& message, const std::string& data) {
    if (message != "KDidUpdateServerDate") return;
    const int64_t timestamp = NativeMessage(data).Integer("timestamp");
    if (timestamp > 0) _serverTimeUpdated.Raise(timestamp);
}

}  // namespace veltrix::platform
