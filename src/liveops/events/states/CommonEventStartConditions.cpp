/*
 * Combines an event's start conditions into one group that is reached when the last of them is.
 * Start subscribes to each condition, every report rechecks the whole list, and Reached is raised
 * once for that list. Restart swaps the list while the group is still waiting.
 */
#include "liveops/events/states/CommonEventStartConditions.h"

#include <algorithm>

namespace veltrix::events {

CommonEventStartConditions::CommonEventStartConditions(StartConditionList conditions)
    : _eventTypeId("unknown"), _eventId("unknown"), _conditions(std::move(conditions)) {}

CommonEventStartConditions::CommonEventStartConditions(StartConditionList conditions, uint32_t eventTypeId,
                                                       uint32_t eventId)
    : _eventTypeId(std::to_string(eventTypeId)),
      _eventId(std::to_string(eventId)),
      _conditions(std::move(conditions)) {}

std::unique_ptr<CommonEventStartConditions> CommonEventStartConditions::ForEvent(
    const SubControllerStartConditions* factory, const StartConditionsMap& configured, uint32_t eventTypeId,
    uint32_t eventId, bool useGradual) {
    return std::make_unique<CommonEventStartConditions>(
        ListForEvent(factory, configured, eventTypeId, eventId, useGradual), eventTypeId, eventId);
}

StartConditionList CommonEventStartConditions::ListForEvent(const SubControllerStartConditions* factory,
                                                            const StartConditionsMap& configured, uint32_t eventTypeId,
                                                            uint32_t eventId, bool useGradual) {
    if (!factory) return {};
    std::optional<StartConditionsMap> unrecognised;
    std::optional<StartConditionList> made =
        factory->GetConditions(configured, unrecognised, eventTypeId, eventId, useGradual);
    // No list from the factory becomes an empty one, which Start treats as reached at once.
    return made ? std::move(*made) : StartConditionList();
}

void CommonEventStartConditions::Start() {
    if (_isStarted) return;
    _isStarted = true;
    if (_conditions.empty()) {
        _isReached = true;
        // Raised inside Start, so a caller must subscribe before starting or check IsReached
        // afterwards.
        Reached.Raise();
        return;
    }
    // Each listens before it starts, so the group cannot be reached before its last condition has started.
    for (const auto& condition : _conditions) {
        condition->Reached.Subscribe(this, &CommonEventStartConditions::OnConditionReached);
        condition->Start();
    }
}

void CommonEventStartConditions::OnConditionReached() {
    if (_isReached) return;
    // With three conditions and two reached, this returns; the report of the third gets past it.
    if (!std::ranges::all_of(_conditions, [](const auto& condition) { return condition->IsReached(); })) return;
    _isReached = true;
    Reached.Raise();
}

// `_isStarted` stays true, which is why a later Start does nothing. Only Restart clears it.
void CommonEventStartConditions::Abort() {
    if (!_isStarted || _isReached || _conditions.empty()) return;
    for (const auto& condition : _conditions) {
        condition->Reached.Unsubscribe(this, &CommonEventStartConditions::OnConditionReached);
        condition->Abort();
    }
}

void CommonEventStartConditions::Restart(StartConditionList conditions) {
    if (_isReached) return;
    // Must run before the list and `_isStarted` change: Abort needs both to unsubscribe from the
    // old conditions.
    Abort();
    _conditions = std::move(conditions);
    _isStarted = false;
    _isReached = false;
    Start();
}

// Conditions without a date are skipped, so dates of 5 and 10 March beside an undated condition
// give 5 March. On false, `date` is left at its default.
bool CommonEventStartConditions::TryGetStartDate(DateTime& date) const {
    date = {};
    if (!_isStarted || _conditions.empty()) return false;
    bool found = false;
    for (const auto& condition : _conditions) {
        DateTime own;
        if (!condition->TryGetStartDate(own)) continue;
        // `found` lets the first date replace the default, which could otherwise compare as
        // earlier.
        if (!found || own < date) date = own;
        found = true;
    }
    return found;
}

}  // namespace veltrix::events
