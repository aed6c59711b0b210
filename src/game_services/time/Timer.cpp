#include "game_services/time/Timer.h"

#include <algorithm>
#include <stdexcept>

#include "core/time/KTime.h"

namespace veltrix::game_services {

Timer::Timer(float tickInterval) : _tickInterval(tickInterval) {
    if (!(tickInterval > 0)) throw std::invalid_argument("Tick period must be greater than 0 (tickInterval)");
}

void Timer::SetTime(float seconds) {
    _time = seconds;
    UpdateLastTickTime();
    Tick.Raise(_time);
}

void Timer::Start() {
    if (IsStarted()) return;
    UpdateLastTickTime();
    _isFrozen = false;
    _tween = Sequence::Create(this).AppendInterval(_tickInterval).SetLoops(-1);
    _tween.OnStepComplete({this, &Timer::TickCallback});
}

void Timer::Pause() {
    std::exchange(_tween, nullptr).Kill();
}

void Timer::Reset(bool keepActive) {
    const bool wasStarted = IsStarted();
    Pause();
    SetTime(0);
    if (wasStarted && keepActive) Start();
}

void Timer::Restart() {
    Reset();
    Start();
}

void Timer::UpdateLastTickTime() {
    _lastTickTime = core::KTime::UtcNow();
}

void Timer::SetFrozen(bool isFrozen) {
    // Unchanged state is left alone: restamping the last tick of a running timer would drop the time since that tick.
    if (!IsStarted() || isFrozen == _isFrozen) return;
    _isFrozen = isFrozen;
    if (isFrozen) {
        _tween.Pause();
        TickCallback();
    } else {
        UpdateLastTickTime();
        _tween.Play();
    }
}

void Timer::TickCallback() {
    // A clock moved back takes nothing away.
    SetTime(_time + static_cast<float>(std::max((core::KTime::UtcNow() - _lastTickTime).TotalSeconds(), 0.0)));
}

}  // namespace veltrix::game_services
