#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "liveops/events/types/EventRecordWrapper.h"
#include "storage/Schema.h"

namespace veltrix::events {

/// The ids of an event type's events that ended for good, and a copy of the type's own flags of its common record.
struct FinishedEventsData {
    std::vector<uint32_t> eventIds;
    /// Each type says what its bits are.
    uint64_t moduleFlags = 0;

    static constexpr auto Schema =
        storage::Record<1>("FinishedEventsData", storage::ListField<1>(&FinishedEventsData::eventIds),
                           storage::Field<2>(&FinishedEventsData::moduleFlags));
};

/// An event type's ended events, in a file of their own beside its common record. The common record lists them too,
/// but one that no copy gives back is made anew, and an ended event whose own record went at its end would then start
/// again from nothing. Each of the two mends the other at the start; the type's module flags are kept the same way.
class FinishedEventsMarks final : public EventRecordWrapper<FinishedEventsData> {
public:
    using EventRecordWrapper::EventRecordWrapper;

    const std::vector<uint32_t>& Ids() { return Record().eventIds; }
    bool Contains(uint32_t eventId) { return std::ranges::find(Ids(), eventId) != Ids().end(); }

    /// Writes only a new id.
    void Add(uint32_t eventId) {
        if (Contains(eventId)) return;
        Record().eventIds.push_back(eventId);
        Save();
    }

    /// The flags that a common record made anew would have lost: what the player has seen stays seen.
    uint64_t ModuleFlags() { return Record().moduleFlags; }
    /// Writes only a change.
    void KeepModuleFlags(uint64_t flags) {
        if (std::exchange(Record().moduleFlags, flags) != flags) Save();
    }
};

}  // namespace veltrix::events
