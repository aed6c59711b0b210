#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Event.h"
#include "liveops/events/gradual/GradualConditionsModels.h"

namespace veltrix::events {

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

/// The game's counters behind the gradual launch; what each condition id counts is the game's.
class IAdapterGradual {
public:
    virtual ~IAdapterGradual() = default;
    virtual uint32_t GetConditionCount(uint32_t conditionId) const = 0;

    /// (condition id, new count), on the main thread.
    Event<uint32_t, uint32_t> ConditionCountChanged;
};

}  // namespace veltrix::events
