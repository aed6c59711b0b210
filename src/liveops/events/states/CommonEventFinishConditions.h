#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "liveops/events/timers/EventsTimerBehaviour.h"
#include "storage/RecordRules.h"

namespace veltrix::events {

/// The life states that the event types store, with the same numbers in each.
enum class CommonEventGeneralState : uint8_t { Idle, Active, Finished };
enum class CommonEventFinishReason : uint8_t { None, Timeout, Complete };

/// Every stored event meta in `metas` has a state and a finish reason that this version writes.
template <class Meta>
bool AreStoredLivesSound(const std::vector<Meta>& metas) {
    return std::ranges::all_of(metas, [](const Meta& meta) {
        return storage::IsStoredUpTo(meta.generalState, CommonEventGeneralState::Finished) &&
               storage::IsStoredUpTo(meta.finishReason, CommonEventFinishReason::Complete);
    });
}

/// The bits of an event's stored flags that the shared life reads and sets; a type adds its own in the gaps.
namespace CommonEventFlags {
inline constexpr uint64_t ConditionsPassed = 0x1;
inline constexpr uint64_t RemovedFromConfig = 0x2;
inline constexpr uint64_t SegmentSelected = 0x4;
inline constexpr uint64_t Terminated = 0x8;
inline constexpr uint64_t LastChanceUsed = 0x10;
inline constexpr uint64_t AppearedFromSync = 0x20;
inline constexpr uint64_t ConditionsPassedFromSync = 0x40;
inline constexpr uint64_t BannerShown = 0x400;
inline constexpr uint64_t BannerShownWithReadyResources = 0x800;
inline constexpr uint64_t BannerShownAfterFinish = 0x1000;
inline constexpr uint64_t BannerDisappearShown = 0x2000;
inline constexpr uint64_t ScreenShown = 0x100000;
inline constexpr uint64_t FinishPopupShown = 0x200000;
/// The stored dates of an event on UTC count UTC seconds; before, they counted local ones. Bit 32 lies among the bits
/// that the stored format leaves unused: a build from before never sets or reads it and keeps all 64 bits through a
/// read and a write, so it reads its dates as local ones, as it always did, and a later build moves them once.
inline constexpr uint64_t DatesOnUtc = 0x1'0000'0000;
}  // namespace CommonEventFlags

/// A way an event ends.
class CommonEventFinishConditionBase : public Object {
public:
    virtual CommonEventFinishReason Reason() const = 0;
    Event<CommonEventFinishReason> OnFinish;

protected:
    void InvokeFinish() { OnFinish.Raise(Reason()); }
};

/// The event's progress became complete.
class CommonEventFinishConditionComplete final : public CommonEventFinishConditionBase {
public:
    ~CommonEventFinishConditionComplete() override { Stop(); }
    CommonEventFinishReason Reason() const override { return CommonEventFinishReason::Complete; }
    /// Raises at once for a progress complete already, then waits for `completed`.
    void Start(std::function<bool()> isComplete, Event<>& completed);
    void Stop();

private:
    void OnDone() { InvokeFinish(); }

    Event<>* _completed = nullptr;
};

/// The finish date came, on the wall clock.
class CommonEventFinishConditionTimeout final : public CommonEventFinishConditionBase {
public:
    ~CommonEventFinishConditionTimeout() override { Stop(); }
    CommonEventFinishReason Reason() const override { return CommonEventFinishReason::Timeout; }
    /// Unix seconds on that clock; a target at or before now raises inside the call.
    void Start(uint32_t targetUnix, EventClock clock = EventClock::Local());
    void Stop();

private:
    void OnTimerElapsed();

    TimerData _timerData;
};

/// The two ways an event ends, reported to one callback.
class CommonEventFinishConditions final : public Object {
public:
    void Initialize(Callback<CommonEventFinishReason> onReached);
    void StartCheckTimeout(uint32_t finishUnix, EventClock clock = EventClock::Local()) {
        _timeout.Start(finishUnix, clock);
    }
    void StartCheckComplete(std::function<bool()> isComplete, Event<>& completed) {
        _complete.Start(std::move(isComplete), completed);
    }
    void StopCheckTimeout() { _timeout.Stop(); }
    void StopAll() {
        _timeout.Stop();
        _complete.Stop();
    }

private:
    void OnReached(CommonEventFinishReason reason) { _onReached(reason); }

    CommonEventFinishConditionTimeout _timeout;
    CommonEventFinishConditionComplete _complete;
    Callback<CommonEventFinishReason> _onReached;
};

}  // namespace veltrix::events
