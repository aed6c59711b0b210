/*
 * Works out when live-ops run from a JSON calendar of repeating slots. Parsing checks every slot
 * and refuses the whole text on the first error, and the arithmetic further down relies on those
 * checks. No runs are stored: `Run` computes one from the epoch, the slot and an index, and
 * `Between` and `Find` are built on it. A run's id combines slot and index, so it can be turned
 * back into the run without a table.
 */
#include "server/Schedule.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/BuiltInAssets.h"
#include "engine/base/JsonParse.h"
#include "engine/base/Log.h"

namespace veltrix::server {

namespace {

constexpr std::string_view kShippedFile = "liveops/schedule.json";
// Past this, slot ids times the runs of a slot no longer fit 32 bits.
constexpr int kLastSlotId = 4293;
// Keeps every sum of runs far from the ends of the calendar.
constexpr int64_t kLongestTicks = 36'500 * TimeSpan::kTicksPerDay;
constexpr int64_t kMaxMonths = 12 * 10'000;

/// No run starts from here on, which keeps every search short.
DateTime Horizon() {
    return DateTime::From(9000, 1, 1);
}

// Returns 0 for an unknown letter, which `Interval::Parse` takes as a refusal.
int64_t UnitTicks(char unit) {
    switch (unit) {
        case 'd': return TimeSpan::kTicksPerDay;
        case 'h': return TimeSpan::kTicksPerHour;
        case 'm': return TimeSpan::kTicksPerMinute;
        case 's': return TimeSpan::kTicksPerSecond;
        default: return 0;
    }
}

/// About as long as the interval, for a first guess at which run is near a date.
int64_t MeanTicks(const Interval& interval) {
    // A twelfth of the mean Gregorian year: 2,629,746 s is 30.436875 days, and twelve of them make
    // 365.2425.
    constexpr int64_t kMeanMonthTicks = 2'629'746 * TimeSpan::kTicksPerSecond;
    // Used as a divisor, so the interval must not be zero; `Schedule::Parse` refuses such periods.
    return interval.months > 0 ? interval.months * kMeanMonthTicks : interval.span.ticks;
}

// Throws the type that `Shipped` catches.
[[noreturn]] void Refuse(std::string_view what) {
    throw std::invalid_argument(fmt::format("The schedule is wrong: {}", what));
}

// The fallback covers an absent key only. A key that is present but is no string, or does not
// parse, is refused, so a typing error cannot quietly become the default.
Interval ReadInterval(const Json& slot, const char* key, std::optional<Interval> fallback) {
    if (!slot.contains(key)) {
        if (!fallback) Refuse(fmt::format("a slot lacks \"{}\"", key));
        return *fallback;
    }
    const std::optional<Interval> interval =
        slot[key].is_string() ? Interval::Parse(slot[key].get<std::string>()) : std::nullopt;
    if (!interval) {
        Refuse(fmt::format("\"{}\" of slot {} is no length of time", key, slot.value("id", 0)));
    }
    return *interval;
}

// An absent list gives an empty vector, which `IsInSeason` reads as all year. An explicit empty
// list is refused.
std::vector<int> ReadMonths(const Json& slot, int id) {
    if (!slot.contains("months")) return {};
    const Json& list = slot["months"];
    const auto isMonth = [](const Json& month) {
        return month.is_number_integer() && month.get<int>() >= 1 && month.get<int>() <= 12;
    };
    if (!list.is_array() || list.empty() || !std::ranges::all_of(list, isMonth)) {
        Refuse(fmt::format("\"months\" of slot {} is no list of months from 1 to 12", id));
    }
    std::vector<int> months;
    for (const Json& month : list) months.push_back(month.get<int>());
    return months;
}

}  // namespace

// Adds up parts of a number and a unit: "1d12h" gives 36 hours. Months stand alone, as they have
// no fixed length, so "1mo2d" and "2d1mo" are both refused.
std::optional<Interval> Interval::Parse(std::string_view text) {
    if (text == "0") return Interval{};
    Interval interval;
    bool isMonths = false;
    while (!text.empty()) {
        int64_t count = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
        // A number that ends the text has no unit and is refused; a bare "0" was accepted above.
        if (error != std::errc() || end == text.data() + text.size() || count < 0 || count > 1'000'000) return {};
        text.remove_prefix(end - text.data());
        // Tested before the single letters, or "1mo" would be read as one minute followed by a
        // stray "o".
        if (text.starts_with("mo")) {
            if (interval.span.ticks > 0 || isMonths) return {};
            // At most 1,200 months, a hundred years, close to the 36,500 days allowed for the
            // other units.
            if (count > kMaxMonths / 100) return {};
            interval.months = static_cast<int>(count);
            isMonths = true;
            text.remove_prefix(2);
            continue;
        }
        const int64_t unit = UnitTicks(text.front());
        if (unit == 0 || isMonths) return {};
        interval.span.ticks += count * unit;
        if (interval.span.ticks > kLongestTicks) return {};
        text.remove_prefix(1);
    }
    // "0d" ends here: zero is written "0" and no other way.
    if (interval.months == 0 && interval.span.ticks == 0) return {};
    return interval;
}

// Multiplies from the starting date instead of stepping, so month lengths do not add up to a drift
// over many runs.
DateTime Interval::After(DateTime from, int64_t times) const {
    if (months > 0)
        return from.AddMonths(static_cast<int>(std::clamp<int64_t>(months * times, -kMaxMonths, kMaxMonths)));
    int64_t ticks = 0;
    // A product too large for 64 bits becomes the end of the calendar on that side, so comparisons
    // with other dates still work.
    if (__builtin_mul_overflow(span.ticks, times, &ticks))
        return times > 0 ? DateTime::MaxValue() : DateTime::MinValue();
    return from + TimeSpan{ticks};
}

Schedule Schedule::Parse(std::string_view text) {
    const Json json = engine::TryParseJson(text);
    if (!json.is_object()) Refuse("it is no JSON object");

    Schedule schedule;
    const std::optional<DateTime> epoch = json.contains("epoch") && json["epoch"].is_string()
                                              ? DateTime::Parse(json["epoch"].get<std::string>())
                                              : std::nullopt;
    // Months count from the first of one, so that every monthly run starts on a first too.
    if (!epoch || epoch->Day() != 1 || epoch->TimeOfDay().ticks != 0) Refuse("\"epoch\" is no first of a month");
    schedule._epoch = *epoch;

    if (!json.contains("slots") || !json["slots"].is_array()) Refuse("\"slots\" is no list");
    for (const Json& entry : json["slots"]) {
        if (!entry.is_object()) Refuse("a slot is no object");
        Slot slot;
        slot.id = entry.value("id", 0);
        if (slot.id < 1 || slot.id > kLastSlotId) Refuse(fmt::format("slot ids run from 1 to {}", kLastSlotId));
        // Run ids are built from the slot id, so a repeated one would make them ambiguous.
        if (schedule._slots.contains(slot.id)) Refuse(fmt::format("slot {} comes twice", slot.id));
        slot.kind = entry.value("kind", "");
        if (slot.kind.empty()) Refuse(fmt::format("slot {} has no kind", slot.id));
        slot.period = ReadInterval(entry, "period", std::nullopt);
        // Without a duration a run lasts the whole period, and the next starts as it ends.
        slot.duration = ReadInterval(entry, "duration", slot.period);
        // A zero period would make `MeanTicks` zero, and `FirstRunEndingAfter` divides by it.
        if (slot.period.IsZero() || slot.duration.IsZero()) Refuse(fmt::format("slot {} never runs", slot.id));
        const Interval phase = ReadInterval(entry, "phase", Interval{});
        if (phase.months > 0) Refuse(fmt::format("the phase of slot {} is in months", slot.id));
        slot.phase = phase.span;
        slot.months = ReadMonths(entry, slot.id);
        const Json data = entry.value("data", Json::object());
        if (!data.is_object()) Refuse(fmt::format("the data of slot {} is no object", slot.id));
        // Each `Occurrence` carries a plain pointer to this JSON, so it must not outlive every
        // schedule that shares the slot's data.
        slot.data = std::make_shared<const Json>(data);
        schedule._slots.emplace(slot.id, std::move(slot));
    }
    return schedule;
}

Schedule Schedule::Shipped() {
    try {
        const std::optional<std::string> text = BuiltInAssets::ReadText(kShippedFile);
        if (!text) Refuse(fmt::format("{} is missing", kShippedFile));
        return Parse(*text);
    } catch (const std::invalid_argument& error) {
        // The back end still serves everything else; a test of the shipped file keeps this from happening.
        Log::Error(error.what());
        return {};
    }
}

// Gives runs that end after `from` and start no later than `to`: one that ends exactly at `from`
// is left out, one that starts exactly at `to` is in.
std::vector<Occurrence> Schedule::Between(std::string_view kind, DateTime from, DateTime to) const {
    std::vector<Occurrence> runs;
    if (from >= Horizon()) return runs;
    to = std::min(to, Horizon());
    for (const auto& [id, slot] : _slots) {
        if (slot.kind != kind) continue;
        for (int64_t index = FirstRunEndingAfter(slot, from); index < Occurrence::kRunsPerSlot; ++index) {
            Occurrence run = Run(slot, index);
            // Starts grow with the index, so no later run of this slot can fit either.
            if (run.start > to) break;
            if (slot.IsInSeason(run)) runs.push_back(std::move(run));
        }
    }
    std::ranges::sort(runs, [](const Occurrence& a, const Occurrence& b) {
        // Runs that start together are ordered by id, which keeps the result the same from call to
        // call.
        return a.start != b.start ? a.start < b.start : a.id < b.id;
    });
    return runs;
}

// Undoes the id made in `Run`: 3 * kRunsPerSlot + 7 divides into slot 3 and leaves index 7. A run
// out of season is not found, just as `Between` does not list it.
std::optional<Occurrence> Schedule::Find(uint32_t id) const {
    const auto slot = _slots.find(static_cast<int>(id / Occurrence::kRunsPerSlot));
    if (slot == _slots.end()) return std::nullopt;
    Occurrence run = Run(slot->second, id % Occurrence::kRunsPerSlot);
    if (run.start >= Horizon() || !slot->second.IsInSeason(run)) return std::nullopt;
    return run;
}

// Names each kind once, in the order in which the slots first bring it up.
std::vector<std::string> Schedule::Kinds() const {
    std::vector<std::string> kinds;
    for (const auto& [id, slot] : _slots) {
        if (std::ranges::find(kinds, slot.kind) == kinds.end()) kinds.push_back(slot.kind);
    }
    return kinds;
}

bool Schedule::Slot::IsInSeason(const Occurrence& run) const {
    if (months.empty()) return true;
    const auto isIn = [this](DateTime moment) { return std::ranges::find(months, moment.Month()) != months.end(); };
    // The last moment that the run is on: one that ends at midnight on the first of a month belongs to the one before.
    return isIn(run.start) && isIn(run.end - TimeSpan{1});
}

// With an epoch of 1 January, a period of "7d", a phase of "1d" and a duration of "2d", index 2
// starts on 16 January (1 + 14 + 1) and ends on the 18th.
Occurrence Schedule::Run(const Slot& slot, int64_t index) const {
    const DateTime start = slot.period.After(_epoch, index) + slot.phase;
    return {.id = static_cast<uint32_t>(slot.id * Occurrence::kRunsPerSlot + index),
            .kind = slot.kind,
            .slot = slot.id,
            .index = index,
            .start = start,
            .end = slot.duration.After(start),
            .data = slot.data.get()};
}

// In the slot of that example, midnight on 18 January is 17 days in, so the guess is 17 / 7 = 2.
// Run 2 ends at that very moment, which does not count as after it, so the answer is 3. A moment
// before the epoch starts from 0, and a result of kRunsPerSlot means that no run is left.
int64_t Schedule::FirstRunEndingAfter(const Slot& slot, DateTime moment) const {
    // Ends grow with the index, so a guess from the mean period only needs a few steps either way.
    int64_t index = std::clamp<int64_t>((moment - _epoch).ticks / MeanTicks(slot.period), 0, Occurrence::kRunsPerSlot);
    while (index > 0 && Run(slot, index - 1).end > moment) --index;
    while (index < Occurrence::kRunsPerSlot && Run(slot, index).end <= moment) ++index;
    return index;
}

}  // namespace veltrix::server
