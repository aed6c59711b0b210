#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Event.h"

namespace veltrix::events {

/// One unlock counter of an event, for its locked banner, widget and popup.
struct GradualConditionsProgress {
    uint32_t conditionId = 0;
    uint32_t currentValue = 0;
    uint32_t targetValue = 0;

    bool operator==(const GradualConditionsProgress&) const = default;
};

/// The gradual launch of one event: when its banner may show, and when the event unlocks. Each only goes from false
/// to true.
class IGradualPersonalController {
public:
    virtual ~IGradualPersonalController() = default;

    Event<> BannerShowConditionReached;
    Event<> EventUnlockConditionsReached;
    virtual bool IsBannerShowConditionReached() const = 0;
    virtual bool IsEventUnlockConditionsReached() const = 0;
    virtual std::vector<GradualConditionsProgress> GetCurrentConditions() const = 0;
};

/// Opens the event types to a player one after another. Inactive, it holds nothing back.
class IGradualController {
public:
    virtual ~IGradualController() = default;
    virtual bool IsControllerActive() const = 0;
    /// Per event type (the sub-module) and event; the controller lives as long as this service.
    virtual bool TryGetGradualPersonalController(uint32_t subId, uint32_t eventId,
                                                 IGradualPersonalController*& controller) = 0;
};

}  // namespace veltrix::events
