#pragma once

#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Object.h"
#include "liveops/events/SubControllerNetwork.h"
#include "liveops/preparation/PreparationRecords.h"

namespace veltrix::preparation {

class EventPreparationController;
class EventPreparationUiBanner;
class PreparationEvent;

/// What a banner hands its taps and its event's state changes to.
class EventPreparationBannerStrategyBase : public Object {
public:
    /// The least time that the loading screen of a tap stands.
    static constexpr int64_t kMinLoadingTimeMs = 1000;

    /// Without a banner the tap's path runs alone, with no countdown to look after.
    EventPreparationBannerStrategyBase(EventPreparationController& controller, EventPreparationUiBanner* banner)
        : _controller(controller), _banner(banner) {}

    virtual void Initialize(uint32_t eventId) { _eventId = eventId; }
    virtual void OnClick() = 0;
    virtual void OnStateChanged(PreparationEventState state) = 0;
    /// Run by the banner as it is destroyed.
    virtual void OnDestroyBanner() {}

protected:
    EventPreparationController& Controller() const { return _controller; }
    EventPreparationUiBanner* Banner() const { return _banner; }
    PreparationEvent* Event() const;
    uint32_t EventId() const { return _eventId; }

    DateTime _startLoadingTime;

private:
    EventPreparationController& _controller;
    EventPreparationUiBanner* _banner;
    uint32_t _eventId = 0;
};

/// The tap opens the event screen at once when the event has all it needs, the NoInternet alert offline, and otherwise
/// the loading screen while the resources download, for at least a second. The countdown runs while the event does.
class EventPreparationBannerStrategyDefault final : public EventPreparationBannerStrategyBase {
public:
    using EventPreparationBannerStrategyBase::EventPreparationBannerStrategyBase;
    ~EventPreparationBannerStrategyDefault() override { StopListening(); }

    /// The onboarding, the click's sound and analytics, then the gradual-launch popup or the opening.
    void OnClick() override;
    void OnStateChanged(PreparationEventState state) override;
    void OnDestroyBanner() override;
    void TryOpenEvent();
    bool IsWaiting() const { return _isListening; }

private:
    void OnResourcesLoaded(events::PackageCallbackReason reason);
    void StopListening();

    bool _isListening = false;
};

}  // namespace veltrix::preparation
