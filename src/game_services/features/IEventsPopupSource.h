#pragma once

#include "engine/base/Event.h"

namespace veltrix::game_services {

/// The popups of the events framework's public API.
class IEventsPopupSource {
public:
    virtual ~IEventsPopupSource() = default;

    /// Both tell whether some event showed one.
    virtual bool TryShowPopup(Action onClose) = 0;
    virtual bool TryShowPopupOnWinScreen(Action onClose) = 0;

    /// An event has a popup to show.
    virtual Event<>& ShowPopupRequest() = 0;
};

}  // namespace veltrix::game_services
