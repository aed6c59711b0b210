#pragma once

#include <functional>

#include "game_services/time/Timer.h"

namespace veltrix::game_services {

/// A timer that does not count while a condition holds for its freeze data.
template <class T>
class TimerFreezable : public Timer {
public:
    TimerFreezable(std::function<bool(T)> freezeCondition, float tickInterval)
        : Timer(tickInterval), _freezeConditionResolver(std::move(freezeCondition)) {}

    T FreezeStateData() const { return _freezeStateData; }
    void SetFreezeStateData(T data) {
        _freezeStateData = data;
        ApplyFreezeCondition();
    }

    void Start() override {
        Timer::Start();
        ApplyFreezeCondition();
    }

private:
    void ApplyFreezeCondition() {
        if (_freezeConditionResolver) SetFrozen(_freezeConditionResolver(_freezeStateData));
    }

    std::function<bool(T)> _freezeConditionResolver;
    T _freezeStateData{};
};

/// A timer that is frozen while any flag of a set is up.
template <class Flags>
class FlagFrozenTimer final : public TimerFreezable<Flags> {
public:
    explicit FlagFrozenTimer(float tickInterval)
        : TimerFreezable<Flags>([](Flags flags) { return flags != Flags{}; }, tickInterval) {}

    void SetFlag(Flags flag, bool state) {
        const auto bits = static_cast<uint32_t>(this->FreezeStateData());
        const auto bit = static_cast<uint32_t>(flag);
        this->SetFreezeStateData(static_cast<Flags>(state ? bits | bit : bits & ~bit));
    }
};

}  // namespace veltrix::game_services
