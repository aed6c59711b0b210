#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"

namespace veltrix::server {

/// A length of time in whole calendar months, or in a fixed span; never both.
struct Interval {
    int months = 0;
    TimeSpan span;

    /// Reads "1mo", or numbers with units d, h, m and s, such as "1d12h" or "90m"; "0" is nothing.
    static std::optional<Interval> Parse(std::string_view text);
    bool IsZero() const { return months == 0 && span.ticks == 0; }
    /// The moment `times` intervals after `from`.
    DateTime After(DateTime from, int64_t times = 1) const;
};

/// One run of a recurring slot of the schedule.
struct Occurrence {
    /// Largest number of runs of a slot; the schedule offers none past it.
    static constexpr int64_t kRunsPerSlot = 1'000'000;

    /// `slot` * `kRunsPerSlot` + `index`: stable, never 0, and unique across the whole schedule.
    uint32_t id = 0;
    std::string kind;
    int slot = 0;
    /// Counts the slot's runs from the schedule's epoch, the first being 0.
    int64_t index = 0;
    /// UTC; the run is on from `start` until just before `end`.
    DateTime start;
    DateTime end;
    /// The slot's own settings, such as an event's type; an object, maybe empty. It lives as long as the schedule.
    const Json* data = nullptr;

    bool IsOnAt(DateTime utc) const { return start <= utc && utc < end; }
};

/// When live-ops run, as slots that recur from an epoch: on any date the game finds some running, some about to
/// start and some just over. The calendar is data ("liveops/schedule.json"); the present is the caller's, so that the
/// game's clock drives its own back end.
class Schedule {
public:
    /// Throws `std::invalid_argument` naming what is wrong.
    static Schedule Parse(std::string_view json);
    /// The one that the game ships.
    static Schedule Shipped();

    /// The runs of a kind that are on at some moment from `from` to `to`, both included, by start, then by id.
    std::vector<Occurrence> Between(std::string_view kind, DateTime from, DateTime to) const;
    /// The runs of a kind on at `now`, those that ended at most `before` ago and those starting within `after`.
    std::vector<Occurrence> Around(std::string_view kind, DateTime now, TimeSpan before, TimeSpan after) const {
        return Between(kind, now - before, now + after);
    }
    /// The run with this id, such as one that a client names in a request.
    std::optional<Occurrence> Find(uint32_t id) const;

    std::vector<std::string> Kinds() const;

private:
    struct Slot {
        std::string kind;
        int id = 0;
        Interval period;
        TimeSpan phase;
        Interval duration;
        /// The months (1 to 12, UTC) that a run must lie within, start to end, for the slot to offer it; none is every
        /// month. A holiday named for a season runs only in that season.
        std::vector<int> months;
        std::shared_ptr<const Json> data;

        bool IsInSeason(const Occurrence& run) const;
    };

    Occurrence Run(const Slot& slot, int64_t index) const;
    int64_t FirstRunEndingAfter(const Slot& slot, DateTime moment) const;

    DateTime _epoch;
    /// By slot id.
    std::map<int, Slot> _slots;
};

}  // namespace veltrix::server
