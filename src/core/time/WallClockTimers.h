#pragma once

#include <memory>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

namespace veltrix::core {

/// One pending call of `WallClockTimers`; the handle to stop it.
class WallClockTimer {
public:
    WallClockTimer(DateTime target, Action callback, bool utc = false)
        : _target(target), _callback(std::move(callback)), _utc(utc) {}

    /// A local date-time, or a UTC one when `IsUtc`.
    DateTime TargetTime() const { return _target; }
    bool IsUtc() const { return _utc; }

private:
    friend class WallClockTimers;

    DateTime _target;
    Action _callback;
    bool _utc = false;
};

using WallClockTimerPtr = std::shared_ptr<WallClockTimer>;

/// Calls back at a local date-time of the game's clock (`KTime::Now`, which follows the time zone and any jump of the
/// clock), or at a UTC one, which a change of zone does not move. A timer is due once that clock reads its target or
/// later, so a jump forwards fires it at the next frame and a jump backwards delays it, and one that came due in the
/// background fires as the game takes the focus again. Game time does not enter: a paused or slowed game fires on time.
/// Timers are not stored; their owners set them again after a restart. Main thread only.
class WallClockTimers final : public Component {
public:
    /// Made on first use, on a node of its own that survives scene loads. Null when the game is not running.
    static WallClockTimers* Instance();

    /// A target that has come calls back inside this call and gives null. A pending timer with the same target and an
    /// equal callback (the same method of the same object) is given again rather than set twice.
    WallClockTimerPtr SetupTimer(DateTime target, Action callback, bool utc = false);
    /// Null, or a timer that has fired or stopped, does nothing.
    void StopTimer(const WallClockTimerPtr& timer);

    /// Fires every due timer, in the order in which they were set; one that a callback stops meanwhile does not fire.
    /// It runs by itself on each frame that something is due and on every change of focus; whoever follows the app's
    /// session states calls it on "started" and "merged".
    void UpdateAllTimers();

    size_t PendingCount() const { return _timers.size(); }

private:
    void Update() override;
    /// It asks for the frame in which the earliest timer comes due.
    bool NeedsEveryFrame() const override { return false; }
    void OnApplicationFocus(bool focused) override;

    /// In the order set.
    std::vector<WallClockTimerPtr> _timers;
    /// The walk of `UpdateAllTimers`, which `StopTimer` shortens.
    std::vector<WallClockTimerPtr> _updateTimers;
    bool _isUpdating = false;
};

}  // namespace veltrix::core
