#include "core/time/WallClockTimers.h"

#include <algorithm>
#include <limits>

#include "core/runtime/PersistentHost.h"
#include "core/time/KTime.h"
#include "engine/scene/Engine.h"

namespace veltrix::core {

namespace {

/// Until the timer comes due on its own clock, as a zone in force now reads it.
TimeSpan Remaining(const WallClockTimerPtr& timer) {
    return timer->TargetTime() - (timer->IsUtc() ? KTime::UtcNow() : KTime::Now());
}

/// When to look at the timer again: a local target comes an hour sooner in real time than the wall clock says when
/// summer time starts on the way, and the engine must be awake then.
TimeSpan NextLook(const WallClockTimerPtr& timer) {
    return std::min(Remaining(timer), KTime::Until(timer->TargetTime(), timer->IsUtc()));
}

}  // namespace

WallClockTimers* WallClockTimers::Instance() {
    return PersistentHost<WallClockTimers>("WallClockTimers");
}

WallClockTimerPtr WallClockTimers::SetupTimer(DateTime target, Action callback, bool utc) {
    const auto same = std::ranges::find_if(_timers, [&](const WallClockTimerPtr& timer) {
        return timer->_target == target && timer->_utc == utc && timer->_callback == callback;
    });
    if (same != _timers.end()) return *same;
    auto timer = std::make_shared<WallClockTimer>(target, std::move(callback), utc);
    if (Remaining(timer) <= TimeSpan()) {
        timer->_callback();
        return nullptr;
    }
    Engine::RequestFrame(NextLook(timer).TotalSeconds());
    return _timers.emplace_back(std::move(timer));
}

void WallClockTimers::StopTimer(const WallClockTimerPtr& timer) {
    if (!timer) return;
    std::erase(_timers, timer);
    if (_isUpdating) std::erase(_updateTimers, timer);
}

void WallClockTimers::UpdateAllTimers() {
    // A callback may set up or stop timers. One that leads back here finds the walk running, which already fires
    // whatever is due.
    if (_isUpdating) return;
    const DateTime now = KTime::Now();
    const DateTime utcNow = KTime::UtcNow();
    _isUpdating = true;
    _updateTimers = _timers;
    while (!_updateTimers.empty()) {
        const WallClockTimerPtr timer = _updateTimers.front();
        _updateTimers.erase(_updateTimers.begin());
        if ((timer->_utc ? utcNow : now) < timer->_target) continue;
        std::erase(_timers, timer);
        timer->_callback();
    }
    _isUpdating = false;

    // A timer whose owner has gone would call nothing.
    std::erase_if(_timers, [](const WallClockTimerPtr& timer) { return !timer->_callback; });
}

void WallClockTimers::Update() {
    // Walked afresh each time: a change of zone moves the local targets and leaves the UTC ones.
    const auto due = [](const WallClockTimerPtr& timer) { return Remaining(timer) <= TimeSpan(); };
    if (std::ranges::any_of(_timers, due)) UpdateAllTimers();
    if (_timers.empty()) return;
    TimeSpan next{std::numeric_limits<int64_t>::max()};
    for (const WallClockTimerPtr& timer : _timers) next = std::min(next, NextLook(timer));
    Engine::RequestFrame(next.TotalSeconds());
}

void WallClockTimers::OnApplicationFocus(bool /*focused*/) {
    UpdateAllTimers();
}

}  // namespace veltrix::core
