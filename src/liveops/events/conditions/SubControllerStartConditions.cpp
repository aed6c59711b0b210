/*
 * Turns a map of condition keys and values into a list of condition objects, in the map's order.
 * Both `GetConditions` overloads end in `Build`; the one for a single event adds its ids and
 * decides whether the levels condition is left out. `Initialize` has to come first, because
 * `Build` dereferences the pointers it stores. The conditions come back unstarted, so the caller
 * can subscribe to `Reached` before calling `Start`.
 */
#include "liveops/events/conditions/SubControllerStartConditions.h"

#include "liveops/events/EventConditionType.h"
#include "liveops/events/conditions/EventStartConditions.h"

namespace veltrix::events {

namespace {

/// Builds a condition with or without the event's ids.
template <class Condition, class... Args>
std::unique_ptr<IEventStartCondition> Make(const std::optional<std::pair<uint32_t, uint32_t>>& ids, Args&&... args) {
    // The ids go last because the condition constructors take the event type and id after their
    // own arguments.
    if (ids) return std::make_unique<Condition>(std::forward<Args>(args)..., ids->first, ids->second);
    return std::make_unique<Condition>(std::forward<Args>(args)...);
}

}  // namespace

void SubControllerStartConditions::Initialize(platform::IQuilAppController& appController,
                                              IEventsAdapterTutorial& adapterTutorial,
                                              IEventsAdapterLevels& adapterLevels,
                                              IGradualController* gradualController) {
    // Only addresses are kept here, and the built conditions hold references to the same objects,
    // so these must outlive both.
    _appController = &appController;
    _adapterTutorial = &adapterTutorial;
    _adapterLevels = &adapterLevels;
    _gradualController = gradualController;
}

std::optional<StartConditionList> SubControllerStartConditions::GetConditions(
    const StartConditionsMap& conditions, std::optional<StartConditionsMap>& unrecognised) const {
    return Build(conditions, unrecognised, std::nullopt, false);
}

std::optional<StartConditionList> SubControllerStartConditions::GetConditions(
    const StartConditionsMap& conditions, std::optional<StartConditionsMap>& unrecognised, uint32_t eventType,
    uint32_t eventId, bool useGradual) const {
    // The null test comes before the call, as a missing gradual controller is allowed and leaves
    // the levels condition in place.
    const bool dropLevels = useGradual && _gradualController && _gradualController->IsControllerActive();
    return Build(conditions, unrecognised, std::pair(eventType, eventId), dropLevels);
}

std::optional<StartConditionList> SubControllerStartConditions::Build(
    const StartConditionsMap& conditions, std::optional<StartConditionsMap>& unrecognised,
    const std::optional<std::pair<uint32_t, uint32_t>>& ids, bool dropLevels) const {
    unrecognised.reset();
    if (conditions.empty()) return std::nullopt;
    // An empty map here means that every key was known, while no map at all means that there were
    // no conditions to look at.
    unrecognised.emplace();
    StartConditionList list;
    list.reserve(conditions.size());
    for (const auto& [key, value] : conditions) {
        switch (static_cast<EventConditionType>(key)) {
            case EventConditionType::DateLocal: list.push_back(Make<EventStartConditionDateLocal>(ids, value)); break;
            case EventConditionType::DateUtc: list.push_back(Make<EventStartConditionDateUtc>(ids, value)); break;
            case EventConditionType::Levels:
                // A dropped levels condition is not reported as unrecognised. If it was the sole
                // entry, the result is an empty list and not `nullopt`.
                if (!dropLevels) list.push_back(Make<EventStartConditionLevels>(ids, value, *_adapterLevels));
                break;
            case EventConditionType::Sessions:
                list.push_back(Make<EventStartConditionSessions>(ids, value, *_appController));
                break;
            case EventConditionType::Tutorial:
                list.push_back(Make<EventStartConditionTutorial>(ids, *_adapterTutorial));
                break;
            case EventConditionType::Days:
                list.push_back(Make<EventStartConditionDays>(ids, value, *_appController));
                break;
            case EventConditionType::ImpossibleToLaunch:
                list.push_back(Make<EventStartConditionImpossibleToLaunch>(ids));
                break;
            default: unrecognised->emplace(key, value);
        }
    }
    return list;
}

}  // namespace veltrix::events
