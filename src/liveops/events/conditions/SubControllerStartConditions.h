#pragma once

#include <optional>

#include "engine/base/OrderedMap.h"
#include "liveops/events/EventsAdapters.h"
#include "liveops/events/conditions/IEventStartCondition.h"
#include "platform/app/IQuilAppController.h"

namespace veltrix::events {

/// In the order the configuration lists them.
using StartConditionsMap = OrderedMap<uint32_t, uint32_t>;

/// Turns an event's `startConditions` into condition objects.
class SubControllerStartConditions {
public:
    /// Once, at the framework's start. The gradual controller may be null.
    void Initialize(platform::IQuilAppController& appController, IEventsAdapterTutorial& adapterTutorial,
                    IEventsAdapterLevels& adapterLevels, IGradualController* gradualController);

    /// No list for no conditions; keys of no known kind go to `unrecognised`, which is then made afresh.
    std::optional<StartConditionList> GetConditions(const StartConditionsMap& conditions,
                                                    std::optional<StartConditionsMap>& unrecognised) const;
    /// The same for one event. With `useGradual` and an active gradual launch, that launch gates the levels in place
    /// of the levels condition.
    std::optional<StartConditionList> GetConditions(const StartConditionsMap& conditions,
                                                    std::optional<StartConditionsMap>& unrecognised, uint32_t eventType,
                                                    uint32_t eventId, bool useGradual) const;

private:
    std::optional<StartConditionList> Build(const StartConditionsMap& conditions,
                                            std::optional<StartConditionsMap>& unrecognised,
                                            const std::optional<std::pair<uint32_t, uint32_t>>& ids,
                                            bool dropLevels) const;

    platform::IQuilAppController* _appController = nullptr;
    IEventsAdapterTutorial* _adapterTutorial = nullptr;
    IEventsAdapterLevels* _adapterLevels = nullptr;
    IGradualController* _gradualController = nullptr;
};

}  // namespace veltrix::events
