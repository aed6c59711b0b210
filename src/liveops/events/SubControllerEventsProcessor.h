#pragma once

#include <map>
#include <vector>

#include "engine/base/Object.h"
#include "liveops/events/EventsRecords.h"

namespace veltrix::events {

class EventsController;
class IEventTypeController;

/// The registry of event types: it hands each enabled type its events of every master configuration, and keeps the
/// two restrictions that the game can switch per type.
class SubControllerEventsProcessor final : public Object {
public:
    explicit SubControllerEventsProcessor(EventsController& controller) : _controller(controller) {}

    void Initialize(std::vector<IEventTypeController*> subs, std::vector<uint32_t> disabledNewEvents,
                    std::vector<uint32_t> temporarilyDisabled);

    IEventTypeController* GetSub(uint32_t typeId) const;
    const std::vector<IEventTypeController*>& Subs() const { return _subs; }
    /// The registered types whose `IsEnabled` is true, in order.
    std::vector<IEventTypeController*> EnabledSubs() const;
    bool AreSubsEmpty() const { return _byId.empty(); }
    bool IsTemporarilyDisabled(uint32_t typeId) const;
    bool IsNewEventsDisabled(uint32_t typeId) const;

    void SetSubDisabledNewEventsState(uint32_t typeId, bool isEnabled);
    void SetSubTemporarilyDisabledState(uint32_t typeId, bool isEnabled);

    void SendAnalyticsInitialAvailability() const;
    void OnMasterConfigReceived(const MasterConfig& config, bool isFromCache, bool isChanged);

    /// A copy whose start conditions can never be met, for a type whose new events are off.
    static MasterConfigEvent WithImpossibleStart(const MasterConfigEvent& event);

private:
    bool IsPruned(uint32_t typeId) const;
    MasterConfigEvent Prepared(const MasterConfigEvent& event) const;
    void SendAvailability(const IEventTypeController& sub) const;
    /// Gives whether the change was made.
    static bool Switch(std::vector<uint32_t>& list, uint32_t typeId, bool isEnabled);

    EventsController& _controller;
    std::vector<IEventTypeController*> _subs;
    std::map<uint32_t, IEventTypeController*> _byId;
    std::vector<uint32_t> _disabledNewEvents;
    std::vector<uint32_t> _temporarilyDisabled;
};

}  // namespace veltrix::events
