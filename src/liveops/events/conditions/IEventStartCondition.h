#pragma once

#include <memory>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"

namespace veltrix::events {

/// One condition of an event's start. It is started once, becomes reached at most once and is then done; nothing of
/// it is stored, so its owner builds a fresh one from the configuration whenever it needs one.
class IEventStartCondition {
public:
    virtual ~IEventStartCondition() = default;

    virtual bool IsStarted() const = 0;
    virtual bool IsReached() const = 0;
    /// Once, when it becomes reached; inside `Start` when it is reached already, so listen before starting.
    Event<> Reached;

    virtual void Start() = 0;
    /// Stops the wait of a started condition that is not reached; it can then never be started again.
    virtual void Abort() = 0;
    /// The local date it waits for, once started; only the two date kinds have one.
    virtual bool TryGetStartDate(DateTime& date) const = 0;
};

using StartConditionList = std::vector<std::unique_ptr<IEventStartCondition>>;

}  // namespace veltrix::events
