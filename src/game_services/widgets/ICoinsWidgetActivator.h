#pragma once

namespace veltrix::game_services {

/// Adds the coins-progress widget when the in-app features come on in the middle of a run.
class ICoinsWidgetActivator {
public:
    virtual ~ICoinsWidgetActivator() = default;

    virtual void TryActivate() = 0;
};

}  // namespace veltrix::game_services
