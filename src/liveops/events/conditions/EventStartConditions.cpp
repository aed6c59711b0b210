#include "liveops/events/conditions/EventStartConditions.h"

#include <fmt/format.h>

#include "core/extensions/DateTimeExt.h"
#include "core/time/KTime.h"
#include "engine/base/Clock.h"

namespace veltrix::events {

EventStartConditionBase::EventStartConditionBase(uint32_t eventType, uint32_t eventId)
    : _eventType(eventType), _eventId(eventId), _eventInfo(fmt::format("ev_type: {}, ev_id: {}", eventType, eventId)) {}

void EventStartConditionBase::Start() {
    if (_isStarted) return;
    _isStarted = true;
    OnStart();
}

void EventStartConditionBase::Abort() {
    if (_isStarted && !_isReached) OnAbort();
}

void EventStartConditionBase::OnReached() {
    if (_isReached) return;
    _isReached = true;
    OnReachedCustomLogic();
    Reached.Raise();
}

void EventStartConditionDateBase::OnStart() {
    _requiredDateTime = RequiredDateTime();
    if (Clock().Now() >= _requiredDateTime) return OnReached();
    // A date that passes meanwhile calls back inside the set-up and gives no timer.
    _timerData =
        EventsTimerBehaviour::SetupTimer(_requiredDateTime, {this, &EventStartConditionDateBase::OnReached}, Clock());
}

void EventStartConditionDateBase::StopTimer() {
    EventsTimerBehaviour::StopTimer(_timerData);
    _timerData = nullptr;
}

DateTime EventStartConditionDateLocal::RequiredDateTime() const {
    return core::FromUnixTimestamp(_dateTimeUnix);
}

DateTime EventStartConditionDateUtc::RequiredDateTime() const {
    return core::FromUnixTimestamp(_dateTimeUnix);
}

bool EventStartConditionConfiguredDate::TryGetStartDate(DateTime& date) const {
    // The zone's offset is read at the asking, not kept from the start, so that a zone moved since gives the same
    // instant. Hours then minutes, both with the offset's sign.
    date = DateTime();
    if (!IsStarted()) return false;
    date = _requiredDateTime;
    if (Clock().IsUtc()) {
        const TimeSpan offset = engine::Clock::ZoneOffset(_requiredDateTime);
        date = date.AddHours(offset.Hours()).AddMinutes(offset.Minutes());
    }
    return true;
}

DateTime EventStartConditionDays::RequiredDateTime() const {
    // The install date's own calendar date, read as a local wall-clock date like the configured dates are; turning it
    // to local first would move a late install to the next day east of UTC.
    return _appController.InstallDate().Date().AddHours(7).AddDays(_days);
}

void EventStartConditionLevels::OnStart() {
    if (_adapter.CompletedLevelsCount() >= _requiredCount) return OnReached();
    _adapter.CompletedLevelsCountChanged.Subscribe(this, &EventStartConditionLevels::CountChanged);
}

void EventStartConditionLevels::CountChanged(uint32_t count) {
    if (count >= _requiredCount) OnReached();
}

void EventStartConditionSessions::OnStart() {
    if (IsCountReached()) return OnReached();
    _appController.SessionStateChanged.Subscribe(this, &EventStartConditionSessions::SessionStateChanged);
}

void EventStartConditionSessions::SessionStateChanged(platform::QuilSessionState state) {
    if (state == platform::QuilSessionState::started && IsCountReached()) OnReached();
}

void EventStartConditionTutorial::OnStart() {
    if (_adapterTutorial.IsTutorialCompleted()) return OnReached();
    _adapterTutorial.TutorialCompleted.Subscribe(this, &EventStartConditionTutorial::OnReached);
}

}  // namespace veltrix::events
