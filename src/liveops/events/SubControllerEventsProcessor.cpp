/*
 * Sorts the events of a master configuration by type and hands each group to the controller of
 * that type. Initialize fills the ordered list and the id map, then subscribes to the
 * configuration event, which drives the delivery. Both restriction lists change through Switch.
 * The one for new events alters the delivered events by way of Prepared, while the temporary one
 * is only kept, answered and reported here.
 */
#include "liveops/events/SubControllerEventsProcessor.h"

#include "liveops/events/EventConditionType.h"
#include "liveops/events/EventTypeController.h"
#include "liveops/events/EventsController.h"
#include "liveops/events/EventsCoreAnalytics.h"

namespace veltrix::events {

void SubControllerEventsProcessor::Initialize(std::vector<IEventTypeController*> subs,
                                              std::vector<uint32_t> disabledNewEvents,
                                              std::vector<uint32_t> temporarilyDisabled) {
    _subs = std::move(subs);
    _disabledNewEvents = std::move(disabledNewEvents);
    _temporarilyDisabled = std::move(temporarilyDisabled);
    for (IEventTypeController* sub : _subs) {
        // The first controller with an id wins the map entry; a second one with the same id stays
        // in `_subs`, but GetSub does not find it. Null entries stay in `_subs` too, which is why
        // the loops over it test for null.
        if (sub) _byId.emplace(sub->EventTypeId(), sub);
    }
    _controller.MasterConfig().MasterConfigReceived.Subscribe(this,
                                                              &SubControllerEventsProcessor::OnMasterConfigReceived);
}

IEventTypeController* SubControllerEventsProcessor::GetSub(uint32_t typeId) const {
    const auto found = _byId.find(typeId);
    return found == _byId.end() ? nullptr : found->second;
}

std::vector<IEventTypeController*> SubControllerEventsProcessor::EnabledSubs() const {
    std::vector<IEventTypeController*> enabled;
    for (IEventTypeController* sub : _subs) {
        if (sub && sub->IsEnabled()) enabled.push_back(sub);
    }
    return enabled;
}

bool SubControllerEventsProcessor::IsTemporarilyDisabled(uint32_t typeId) const {
    return (std::ranges::find(_temporarilyDisabled, typeId) != _temporarilyDisabled.end());
}

bool SubControllerEventsProcessor::IsNewEventsDisabled(uint32_t typeId) const {
    return (std::ranges::find(_disabledNewEvents, typeId) != _disabledNewEvents.end());
}

bool SubControllerEventsProcessor::IsPruned(uint32_t typeId) const {
    EventsCoreDataController* coreData = _controller.CoreData();
    // Without core data no type counts as pruned.
    return coreData && coreData->IsPruned(typeId);
}

MasterConfigEvent SubControllerEventsProcessor::WithImpossibleStart(const MasterConfigEvent& event) {
    MasterConfigEvent copy = event;
    // The condition goes into a copy, so the event in the current configuration keeps its own
    // conditions and can be delivered unaltered once new events are switched on again.
    copy.meta.startConditions[static_cast<uint32_t>(EventConditionType::ImpossibleToLaunch)] = 0;
    return copy;
}

MasterConfigEvent SubControllerEventsProcessor::Prepared(const MasterConfigEvent& event) const {
    return IsNewEventsDisabled(event.meta.eventType) ? WithImpossibleStart(event) : event;
}

void SubControllerEventsProcessor::OnMasterConfigReceived(const MasterConfig& config, bool, bool) {
    if (_byId.empty()) return;
    std::map<uint32_t, std::vector<MasterConfigEvent>> groups;
    // Every registered type gets a group, even an empty one, so an event whose type has no group
    // is of an unregistered type and is dropped below.
    for (const auto& [id, sub] : _byId) groups[id];
    // Each event is a value that carries its meta, so none is missing to be reported and skipped.
    for (const MasterConfigEvent& event : config.content) {
        const auto group = groups.find(event.meta.eventType);
        if (group != groups.end()) group->second.push_back(Prepared(event));
    }
    for (IEventTypeController* sub : _subs) {
        // A pruned type gets nothing from a configuration raised from the cache. A fresh one
        // clears the pruned ids before it is raised, so the type is served again then.
        if (!sub || !sub->IsEnabled() || IsPruned(sub->EventTypeId())) continue;
        const std::vector<MasterConfigEvent>& events = groups[sub->EventTypeId()];
        // Null tells the controller that the configuration has no events of its type. Otherwise
        // the pointer leads into the local map, so it is valid only during the call.
        sub->SetEvents(events.empty() ? nullptr : &events);
    }
}

bool SubControllerEventsProcessor::Switch(std::vector<uint32_t>& list, uint32_t typeId, bool isEnabled) {
    const bool listed = (std::ranges::find(list, typeId) != list.end());
    // Being listed means being disabled, so there is work only when `listed` equals `isEnabled`.
    // With type 7 listed, true erases it, while false returns here and adds no second entry.
    if (listed != isEnabled) return false;
    if (isEnabled) {
        std::erase(list, typeId);
    } else {
        list.push_back(typeId);
    }
    return true;
}

void SubControllerEventsProcessor::SetSubDisabledNewEventsState(uint32_t typeId, bool isEnabled) {
    // The switch comes before the other tests, so the list changes even when the type is not
    // registered.
    if (!Switch(_disabledNewEvents, typeId, isEnabled) || _byId.empty()) return;
    IEventTypeController* sub = GetSub(typeId);
    if (!sub) return;
    // The report goes out ahead of the next test, so a type that is not enabled or is pruned is
    // still reported.
    SendAvailability(*sub);
    if (!sub->IsEnabled() || IsPruned(typeId)) return;
    const MasterConfig* config = _controller.MasterConfig().CurrentMasterConfig();
    if (!config) return;
    std::vector<MasterConfigEvent> events;
    for (const MasterConfigEvent& event : config->content) {
        // Prepared reads the list that was just switched, so the events go out with the impossible
        // condition after switching off and without it after switching on.
        if (event.meta.eventType == typeId) events.push_back(Prepared(event));
    }
    if (!events.empty()) sub->SetEvents(&events);
}

void SubControllerEventsProcessor::SetSubTemporarilyDisabledState(uint32_t typeId, bool isEnabled) {
    if (!Switch(_temporarilyDisabled, typeId, isEnabled) || _byId.empty()) return;
    // No events are sent again, since this restriction does not alter them.
    if (IEventTypeController* sub = GetSub(typeId)) SendAvailability(*sub);
}

void SubControllerEventsProcessor::SendAvailability(const IEventTypeController& sub) const {
    // The two flags point opposite ways: the first is true when new events are allowed, the second
    // when the type is temporarily disabled.
    EventsCoreAnalytics::AvailabilityChanged(sub, !IsNewEventsDisabled(sub.EventTypeId()),
                                             IsTemporarilyDisabled(sub.EventTypeId()));
}

void SubControllerEventsProcessor::SendAnalyticsInitialAvailability() const {
    if (_byId.empty()) return;
    for (const IEventTypeController* sub : _subs) {
        if (sub) SendAvailability(*sub);
    }
}

}  // namespace veltrix::events
