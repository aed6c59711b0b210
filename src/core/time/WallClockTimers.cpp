#include "core/time/WallClockTimers.h"

#include <algorithm>

#include "core/runtime/PersistentHost.h"
#include "core/time/KTime.h"
#include "engine/scene/Engine.h"

namespace veltrix::core {

WallClockTimers* WallClockTimers::Instance() {
    return PersistentHost<WallClockTimers>("WallClockTimers");
}

WallClockTimerPtr WallClockTimers::SetupTimer(DateTime target, Action callback) {
    const auto same = std::ranges::find_if(_timers, [&](const WallClockTimerPtr& timer) {
        return timer->_target == target && timer->_callback == callback;
    });
    if (same != _timers.end()) return *same;
    if (target <= KTime::Now()) {
        callback();
        return nullptr;
    }
    _earliest = std::min(_earliest, target);
    Engine::RequestFrame((target - KTime::Now()).TotalSeconds());
    return _timers.emplace_back(std::make_shared<WallClockTimer>(target, std::move(callback)));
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
    _isUpdating = true;
    _updateTimers = _timers;
    while (!_updateTimers.empty()) {
        const WallClockTimerPtr timer = _updateTimers.front();
        _updateTimers.erase(_updateTimers.begin());
        if (now < timer->_target) continue;
        std::erase(_timers, timer);
        timer->_callback();
    }
    _isUpdating = false;

    // A timer whose owner has gone would call nothing.
    std::erase_if(_timers, [](const WallClockTimerPtr& timer) { return !timer->_callback; });
    _earliest = DateTime::MaxValue();
    for (const WallClockTimerPtr& timer : _timers) _earliest = std::min(_earliest, timer->_target);
}

void WallClockTimers::Update() {
    if (_timers.empty()) return;
    if (KTime::Now() >= _earliest) UpdateAllTimers();
    if (!_timers.empty()) Engine::RequestFrame((_earliest - KTime::Now()).TotalSeconds());
}

void WallClockTimers::OnApplicationFocus(bool /*focused*/) {
    UpdateAllTimers();
}

}  // namespace veltrix::core
