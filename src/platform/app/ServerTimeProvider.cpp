/*
 * Takes the time from the controller when it is also a server clock, and otherwise from the
 * device. Each question asks the source afresh; its updates are passed on as this provider's own
 * event.
 */
#include "platform/app/ServerTimeProvider.h"

#include <stdexcept>

namespace veltrix::platform {

ServerTimeProvider::ServerTimeProvider(IQuilAppControllerImpl* implementation) {
    if (!implementation) throw std::invalid_argument("implementation");
    _source = dynamic_cast<IServerTimeSource*>(implementation);
    if (_source)
        _source->ServerTimeUpdateReceived.Subscribe(this,
                                                    [this](int64_t seconds) { _serverTimeUpdated.Raise(seconds); });
}

std::optional<std::pair<int64_t, bool>> ServerTimeProvider::TryGetServerTime() const {
    int64_t seconds = 0;
    bool isReliable = false;
    if (!_source || !_source->TryGetServerTime(seconds, isReliable)) return std::nullopt;
    return std::pair(seconds, isReliable);
}

bool ServerTimeProvider::IsReliable() const {
    const auto time = TryGetServerTime();
    // Having no server time counts as unreliable.
    return time && time->second;
}

DateTime ServerTimeProvider::UtcNow() const {
    const auto time = TryGetServerTime();
    if (time) return DateTime::FromUnixSeconds(time->first);
    // Never cleared, so it stays true even when later calls get the server's time.
    _isFallbackUsed = true;
    return DateTime::UtcNow();
}

}  // namespace veltrix::platform
