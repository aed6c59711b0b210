#pragma once

#include <cstdlib>

#include "desktop/UnixTime.h"

namespace veltrix::desktop {

/// Keeps ads that the player did not ask for apart from each other and from the start of the game.
class AdPacing {
public:
    static constexpr int64_t kIntervalSeconds = 5 * 60;

    /// A clock that was set far back must not hold ads off until it has caught up.
    bool IsDue(int64_t intervalSeconds) const { return std::abs(UnixNow() - _lastTime) >= intervalSeconds; }
    void Restart() { _lastTime = UnixNow(); }

private:
    int64_t _lastTime = UnixNow();
};

}  // namespace veltrix::desktop
