#pragma once

#include <cstdint>
#include <string>

#include "core/time/KTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "liveops/banners/views/QuilBannerTimer.h"
#include "liveops/events/timers/EventsTimerBehaviour.h"
#include "ui/kit/format/CountdownFormatter.h"

namespace veltrix::events_ui {

/// An event's countdown to its finish, for its screen and its banner: the label counts once a second and hides at the
/// finish, which a wall-clock timer also marks, so that a screen left open over the finish learns of it.
class CommonEventCountdown final : public Component {
public:
    /// The label is the `QuilBannerTimer` on this node; the keys are the event's unit letters.
    void Initialize(uint32_t eventType, uint32_t eventId, kit::CountdownKeys keys);
    /// Counts towards `finishUnix`; past it the label is stopped and hidden, and no timer is set.
    /// The finish is unix seconds of the event's clock.
    void ConfigureTimers(uint32_t finishUnix, events::EventClock clock = events::EventClock::Local());
    /// Stops and hides the label and drops the wall-clock timer.
    void ManualHide();
    /// Drops the wall-clock timer and stops the label where it is.
    void Stop();

    bool HasWallClockTimer() const { return _timerData != nullptr; }
    bool IsLabelShown() const { return GetNode()->IsActiveSelf(); }

    /// At the finish, after the label was hidden.
    Event<> Elapsed;

private:
    void OnDestroy() override;
    void TimerElapsed();
    void DropWallClockTimer();
    banners::QuilBannerTimer* Label() const { return GetNode()->GetComponent<banners::QuilBannerTimer>(); }

    uint32_t _eventType = 0;
    uint32_t _eventId = 0;
    kit::CountdownKeys _keys;
    events::TimerData _timerData;
};

}  // namespace veltrix::events_ui
