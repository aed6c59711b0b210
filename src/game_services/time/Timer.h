#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/tween/Tween.h"

namespace veltrix::game_services {

/// Counts seconds of the wall clock and reports them once a period. A tick that comes late counts all that passed.
class Timer : public Object {
public:
    /// Throws `std::invalid_argument` unless the period is above 0.
    explicit Timer(float tickInterval);

    float Time() const { return _time; }
    /// Raises `Tick`.
    void SetTime(float seconds);
    bool IsStarted() const { return _tween.IsActive(); }

    virtual void Start();
    /// Stops, and drops the time since the last tick.
    void Pause();
    /// Back to 0; with `keepActive`, a started timer goes on from there.
    void Reset(bool keepActive = false);
    void Restart();
    void UpdateLastTickTime();

    /// With the elapsed time.
    Event<float> Tick;

protected:
    /// Freezing counts the time up to now. A stopped timer ignores it.
    void SetFrozen(bool isFrozen);

private:
    void TickCallback();

    float _tickInterval;
    DateTime _lastTickTime;
    float _time = 0;
    bool _isFrozen = false;
    Tween _tween;
};

}  // namespace veltrix::game_services
