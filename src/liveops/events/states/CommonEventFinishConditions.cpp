/*
 * Watches for an event's finish in two ways, by completion and by a timer, and sends both to one
 * handler. Each `Start` calls `Stop` first, so starting again replaces the earlier watch.
 */
#include "liveops/events/states/CommonEventFinishConditions.h"

#include "core/extensions/DateTimeExt.h"

namespace veltrix::events {

void CommonEventFinishConditionComplete::Start(std::function<bool()> isComplete, Event<>& completed) {
    Stop();
    if (isComplete()) InvokeFinish();
    _completed = &completed;
    completed.Subscribe(this, &CommonEventFinishConditionComplete::OnDone);
}

void CommonEventFinishConditionComplete::Stop() {
    if (_completed) _completed->Unsubscribe(this, &CommonEventFinishConditionComplete::OnDone);
    // Forgetting the event makes a second `Stop` harmless.
    _completed = nullptr;
}

void CommonEventFinishConditionTimeout::Start(uint32_t targetUnix, EventClock clock) {
    Stop();
    _timerData = EventsTimerBehaviour::SetupTimer(core::FromUnixTimestamp(targetUnix),
                                                  {this, &CommonEventFinishConditionTimeout::OnTimerElapsed}, clock);
}

void CommonEventFinishConditionTimeout::Stop() {
    EventsTimerBehaviour::StopTimer(_timerData);
    _timerData = nullptr;
}

void CommonEventFinishConditionTimeout::OnTimerElapsed() {
    // Cleared before the finish is announced, so a listener that calls `Stop` does not stop an
    // elapsed timer, and one that calls `Start` keeps its new one.
    _timerData = nullptr;
    InvokeFinish();
}

void CommonEventFinishConditions::Initialize(Callback<CommonEventFinishReason> onReached) {
    _onReached = std::move(onReached);
    _timeout.OnFinish.Subscribe(this, &CommonEventFinishConditions::OnReached);
    _complete.OnFinish.Subscribe(this, &CommonEventFinishConditions::OnReached);
}

}  // namespace veltrix::events
