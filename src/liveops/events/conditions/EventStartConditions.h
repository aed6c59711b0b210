#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Object.h"
#include "liveops/events/EventsAdapters.h"
#include "liveops/events/conditions/IEventStartCondition.h"
#include "liveops/events/timers/EventsTimerBehaviour.h"

namespace veltrix::events {

/// The shared life of a condition: started once, reached once, and a wait that reaching or aborting releases.
class EventStartConditionBase : public Object, public IEventStartCondition {
public:
    EventStartConditionBase() : _eventInfo("ev_type: undefined, ev_id: unknown") {}
    EventStartConditionBase(uint32_t eventType, uint32_t eventId);

    bool IsStarted() const final { return _isStarted; }
    bool IsReached() const final { return _isReached; }
    void Start() final;
    void Abort() final;
    bool TryGetStartDate(DateTime& date) const override {
        date = {};
        return false;
    }

    uint32_t EventType() const { return _eventType; }
    uint32_t EventId() const { return _eventId; }
    /// For diagnostics.
    const std::string& EventInfo() const { return _eventInfo; }

protected:
    /// Marks it reached, releases its wait and tells the listeners; timers and adapter events call it.
    void OnReached();

    virtual void OnStart() = 0;
    virtual void OnAbort() = 0;
    /// Releases the timer or subscription.
    virtual void OnReachedCustomLogic() = 0;

private:
    bool _isStarted = false;
    bool _isReached = false;
    uint32_t _eventType = 0;
    uint32_t _eventId = 0;
    std::string _eventInfo;
};

/// The kinds that wait for a local date: a timer reaches them, or `Start` at once when the date has come.
class EventStartConditionDateBase : public EventStartConditionBase {
public:
    using EventStartConditionBase::EventStartConditionBase;

protected:
    /// The date-time to wait for on `Clock`, computed at `Start`.
    virtual DateTime RequiredDateTime() const = 0;
    virtual EventClock Clock() const { return EventClock::Local(); }

    void OnStart() final;
    void OnAbort() final { StopTimer(); }
    void OnReachedCustomLogic() final { StopTimer(); }

    DateTime _requiredDateTime;

private:
    void StopTimer();

    TimerData _timerData;
};

/// The two kinds whose value is a configured date, which they give as the event's start date once started.
class EventStartConditionConfiguredDate : public EventStartConditionDateBase {
public:
    explicit EventStartConditionConfiguredDate(uint32_t dateTimeUnix) : _dateTimeUnix(dateTimeUnix) {}
    EventStartConditionConfiguredDate(uint32_t dateTimeUnix, uint32_t eventType, uint32_t eventId)
        : EventStartConditionDateBase(eventType, eventId), _dateTimeUnix(dateTimeUnix) {}

    bool TryGetStartDate(DateTime& date) const final;

protected:
    uint32_t _dateTimeUnix;
};

/// Key 1: the configured seconds read as a wall-clock time of the device's own zone, the same clock time everywhere.
class EventStartConditionDateLocal final : public EventStartConditionConfiguredDate {
public:
    using EventStartConditionConfiguredDate::EventStartConditionConfiguredDate;

private:
    DateTime RequiredDateTime() const override;
};

/// Key 2: an absolute instant, the same moment everywhere. It waits on UTC, so a zone that changes meanwhile moves it
/// not; its start date is that instant in the local time of the zone in force when asked.
class EventStartConditionDateUtc final : public EventStartConditionConfiguredDate {
public:
    using EventStartConditionConfiguredDate::EventStartConditionConfiguredDate;

private:
    DateTime RequiredDateTime() const override;
    EventClock Clock() const override { return EventClock::Utc(); }
};

/// Key 6: 07:00 local on the install's calendar date, that many days later.
class EventStartConditionDays final : public EventStartConditionDateBase {
public:
    EventStartConditionDays(uint32_t days, const platform::IQuilAppController& appController)
        : _days(days), _appController(appController) {}
    EventStartConditionDays(uint32_t days, const platform::IQuilAppController& appController, uint32_t eventType,
                            uint32_t eventId)
        : EventStartConditionDateBase(eventType, eventId), _days(days), _appController(appController) {}

private:
    DateTime RequiredDateTime() const override;

    uint32_t _days;
    const platform::IQuilAppController& _appController;
};

/// Key 3: the completed levels that the game counts.
class EventStartConditionLevels final : public EventStartConditionBase {
public:
    EventStartConditionLevels(uint32_t requiredCount, IEventsAdapterLevels& adapter)
        : _requiredCount(requiredCount), _adapter(adapter) {}
    EventStartConditionLevels(uint32_t requiredCount, IEventsAdapterLevels& adapter, uint32_t eventType,
                              uint32_t eventId)
        : EventStartConditionBase(eventType, eventId), _requiredCount(requiredCount), _adapter(adapter) {}

private:
    void OnStart() override;
    void OnAbort() override { Unsubscribe(); }
    void OnReachedCustomLogic() override { Unsubscribe(); }
    void CountChanged(uint32_t count);
    void Unsubscribe() {
        _adapter.CompletedLevelsCountChanged.Unsubscribe(this, &EventStartConditionLevels::CountChanged);
    }

    uint32_t _requiredCount;
    IEventsAdapterLevels& _adapter;
};

/// Key 4: the app's session number; only a session that starts can raise it.
class EventStartConditionSessions final : public EventStartConditionBase {
public:
    EventStartConditionSessions(uint32_t requiredCount, platform::IQuilAppController& appController)
        : _requiredCount(requiredCount), _appController(appController) {}
    EventStartConditionSessions(uint32_t requiredCount, platform::IQuilAppController& appController, uint32_t eventType,
                                uint32_t eventId)
        : EventStartConditionBase(eventType, eventId), _requiredCount(requiredCount), _appController(appController) {}

private:
    void OnStart() override;
    void OnAbort() override { Unsubscribe(); }
    void OnReachedCustomLogic() override { Unsubscribe(); }
    void SessionStateChanged(platform::QuilSessionState state);
    bool IsCountReached() const { return int64_t(_appController.SessionNumber()) >= int64_t(_requiredCount); }
    void Unsubscribe() {
        _appController.SessionStateChanged.Unsubscribe(this, &EventStartConditionSessions::SessionStateChanged);
    }

    uint32_t _requiredCount;
    platform::IQuilAppController& _appController;
};

/// Key 5: the zoom tutorial done; the value means nothing.
class EventStartConditionTutorial final : public EventStartConditionBase {
public:
    explicit EventStartConditionTutorial(IEventsAdapterTutorial& adapter) : _adapterTutorial(adapter) {}
    EventStartConditionTutorial(IEventsAdapterTutorial& adapter, uint32_t eventType, uint32_t eventId)
        : EventStartConditionBase(eventType, eventId), _adapterTutorial(adapter) {}

private:
    void OnStart() override;
    void OnAbort() override { Unsubscribe(); }
    void OnReachedCustomLogic() override { Unsubscribe(); }
    void Unsubscribe() {
        _adapterTutorial.TutorialCompleted.Unsubscribe(this, &EventStartConditionTutorial::OnReached);
    }

    IEventsAdapterTutorial& _adapterTutorial;
};

/// Key 100: never reached, so an event that has it never starts.
class EventStartConditionImpossibleToLaunch final : public EventStartConditionBase {
public:
    using EventStartConditionBase::EventStartConditionBase;

private:
    void OnStart() override {}
    void OnAbort() override {}
    void OnReachedCustomLogic() override {}
};

}  // namespace veltrix::events
