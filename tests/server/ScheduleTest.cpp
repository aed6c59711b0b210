/*
 * Checks how a JSON schedule becomes dated runs. Intervals and slot definitions are parsed first,
 * then a small fixture schedule is asked for runs by window, by moment and by id, with expected
 * dates worked out by hand from the epoch. The last tests load the shipped schedule and step
 * through years of dates to check what players would find on. A run's start belongs to it and its
 * end does not, and its id is the slot number times 1'000'000 plus its index from the epoch.
 * Changes to the shipped data must keep the last three tests' rules.
 */
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "server/Schedule.h"
#include "support/engine/EngineTest.h"

namespace veltrix::server {
namespace {

using testing::HasSubstr;

// The text must be a date that Parse accepts, since the optional is dereferenced unchecked. Both a
// bare date and a date with a time are used below.
DateTime At(std::string_view text) {
    return *DateTime::Parse(text);
}

TEST(IntervalTest, ReadsMonthsOrASpan) {
    const struct {
        std::string_view text;
        // Empty when the text must be refused. Otherwise it is the number of calendar months, 0
        // for an interval made of days, hours, minutes or seconds.
        std::optional<int> months;
        // The fixed part of the interval: "1d12h" is 86'400 + 43'200 = 129'600. It stays 0 for
        // months, which have no fixed length.
        int64_t seconds = 0;
    } cases[] = {
        {"1mo", 1},        {"3mo", 3},     {"1d", 0, 86'400}, {"1d12h", 0, 129'600},
        {"90m", 0, 5'400}, {"45s", 0, 45}, {"0", 0, 0},       {"", {}},
        {"1", {}},         {"1w", {}},     {"1mo1d", {}},     {"1d1mo", {}},
        {"-1d", {}},       {"d", {}},      {"0d", {}},        {"99999999d", {}},
    };
    for (const auto& each : cases) {
        const std::optional<Interval> interval = Interval::Parse(each.text);
        // An assertion rather than an expectation, because the lines below dereference both
        // optionals. A bare "0" is accepted while "0d" is not, and months cannot be mixed with
        // days in either order.
        ASSERT_EQ(interval.has_value(), each.months.has_value()) << each.text;
        if (!interval) continue;
        EXPECT_EQ(interval->months, *each.months) << each.text;
        EXPECT_EQ(interval->span.ticks, each.seconds * TimeSpan::kTicksPerSecond) << each.text;
    }
}

// Apart from the first three rows, each row breaks one rule of a slot. The id 4294 is refused
// although it is a plain number: run ids are 32 bits wide, and 4294 times 1'000'000 leaves room
// for indices up to 967'295 only, not for a full million.
TEST(ScheduleTest, RefusesASlotThatCannotRecur) {
    const struct {
        std::string_view json;
        std::string_view reason;
    } cases[] = {
        {R"([])", "no JSON object"},
        {R"({"epoch": "2024-01-02", "slots": []})", "first of a month"},
        {R"({"epoch": "2024-01-01", "slots": {}})", "no list"},
        {R"({"epoch": "2024-01-01", "slots": [{"kind": "a", "period": "1d"}]})", "slot ids"},
        {R"({"epoch": "2024-01-01", "slots": [{"id": 4294, "kind": "a", "period": "1d"}]})", "slot ids"},
        {R"({"epoch": "2024-01-01", "slots": [{"id": 1, "kind": "a", "period": "1d"},
                                              {"id": 1, "kind": "b", "period": "1d"}]})",
         "twice"},
        {R"({"epoch": "2024-01-01", "slots": [{"id": 1, "period": "1d"}]})", "no kind"},
        {R"({"epoch": "2024-01-01", "slots": [{"id": 1, "kind": "a"}]})", "lacks \"period\""},
        {R"({"epoch": "2024-01-01", "slots": [{"id": 1, "kind": "a", "period": "0"}]})", "never runs"},
        {R"({"epoch": "2024-01-01", "slots": [{"id": 1, "kind": "a", "period": "1d", "duration": "0"}]})",
         "never runs"},
        {R"({"epoch": "2024-01-01", "slots": [{"id": 1, "kind": "a", "period": 86400}]})", "\"period\""},
        {R"({"epoch": "2024-01-01", "slots": [{"id": 1, "kind": "a", "period": "1d", "phase": "1mo"}]})", "months"},
        {R"({"epoch": "2024-01-01", "slots": [{"id": 1, "kind": "a", "period": "1d", "data": 1}]})", "data"},
        {R"({"epoch": "2024-01-01", "slots": [{"id": 1, "kind": "a", "period": "1d", "months": 12}]})", "months"},
        {R"({"epoch": "2024-01-01", "slots": [{"id": 1, "kind": "a", "period": "1d", "months": []}]})", "months"},
        {R"({"epoch": "2024-01-01", "slots": [{"id": 1, "kind": "a", "period": "1d", "months": [12, 13]}]})", "months"},
        {R"({"epoch": "2024-01-01", "slots": [{"id": 1, "kind": "a", "period": "1d", "months": [0]}]})", "months"},
        {R"({"epoch": "2024-01-01", "slots": [{"id": 1, "kind": "a", "period": "1d", "months": ["1"]}]})", "months"},
    };
    for (const auto& each : cases) {
        try {
            // Parse has to throw, so reaching the next line is the failure. An exception of
            // another type is not caught here and ends the test, leaving the remaining rows
            // unchecked.
            Schedule::Parse(each.json);
            ADD_FAILURE() << each.json;
        } catch (const std::invalid_argument& error) {
            // Only a fragment of the message is compared, so its wording may change around that
            // fragment.
            EXPECT_THAT(error.what(), HasSubstr(each.reason)) << each.json;
        }
    }
}

// Three slots chosen to differ: slot 7 starts daily but lasts two days, so its runs overlap; slot
// 8 has no duration and fills its whole week; slot 9 follows calendar months. The phase shifts a
// slot's first start from the epoch, so run 0 of slot 7 begins on 1 January at 06:00.
class ScheduleFixture : public testing::Test {
protected:
    const Schedule schedule = Schedule::Parse(R"({
        "epoch": "2024-01-01",
        "slots": [
            {"id": 7, "kind": "events", "period": "1d", "phase": "6h", "duration": "2d", "data": {"type": 101}},
            {"id": 8, "kind": "events", "period": "7d"},
            {"id": 9, "kind": "months", "period": "1mo", "phase": "12h"}
        ]})");
};

TEST_F(ScheduleFixture, GivesTheRunsOfAKindThatOverlapAWindowByStart) {
    // The window cuts through runs at both ends. Run 7 of slot 7 starts on 8 January at 06:00 and
    // ends on the 10th at 06:00, six hours into the window, so it counts. Run 10 would start on
    // the 11th at 06:00, an hour after the window closes, so it does not.
    const std::vector<Occurrence> runs = schedule.Between("events", At("2024-01-10T00:00Z"), At("2024-01-11T05:00Z"));
    std::vector<std::tuple<uint32_t, std::string, std::string>> seen;
    for (const Occurrence& run : runs) {
        seen.emplace_back(run.id, run.start.ToString(), run.end.ToString());
        EXPECT_EQ(run.kind, "events");
    }
    EXPECT_THAT(seen, testing::ElementsAre(std::tuple(8'000'001u, "2024-01-08T00:00:00", "2024-01-15T00:00:00"),
                                           std::tuple(7'000'007u, "2024-01-08T06:00:00", "2024-01-10T06:00:00"),
                                           std::tuple(7'000'008u, "2024-01-09T06:00:00", "2024-01-11T06:00:00"),
                                           std::tuple(7'000'009u, "2024-01-10T06:00:00", "2024-01-12T06:00:00")));
    // A slot without data still gives its runs an object, an empty one, so callers can look into
    // it without a null check.
    EXPECT_TRUE(runs[0].data->empty());
    EXPECT_EQ((*runs[1].data)["type"], 101);

    EXPECT_TRUE(schedule.Between("events", At("2023-01-01"), At("2023-12-31T23:59Z")).empty());
    EXPECT_TRUE(schedule.Between("nothing", At("2024-01-01"), At("2025-01-01")).empty());
    // Runs stop at a horizon before the year 9999. This is not for want of ids: the weekly slot 8
    // would need only about 416'000 of its million indices to get there.
    EXPECT_TRUE(schedule.Between("events", At("9999-01-01"), DateTime::MaxValue()).empty());
}

TEST_F(ScheduleFixture, FollowsCalendarMonths) {
    std::vector<std::string> starts;
    // The first span reaches back from the moment and the second forward. Were the day counted
    // forward, to 23:00 on 1 March, the run that starts at 12:00 that day would be listed too.
    for (const Occurrence& run : schedule.Around("months", At("2024-02-29T23:00Z"), TimeSpan::FromDays(1), {})) {
        starts.push_back(run.start.ToString() + " " + run.end.ToString());
    }
    EXPECT_THAT(starts, testing::ElementsAre("2024-02-01T12:00:00 2024-03-01T12:00:00"));
    // Index 13 counts months from January 2024, which gives February 2025. The 12 hours of phase
    // are added to the first of that month.
    EXPECT_EQ(schedule.Find(9'000'013)->start, At("2025-02-01T12:00Z"));
}

// A run must lie wholly within its slot's months: one that starts in winter and ends in spring is no winter run.
TEST(ScheduleTest, ASeasonalSlotOffersOnlyTheRunsWithinItsMonths) {
    const Schedule schedule = Schedule::Parse(R"({
        "epoch": "2024-01-01",
        "slots": [{"id": 3, "kind": "holiday", "period": "9d", "duration": "3d", "months": [12, 1, 2]}]})");
    std::vector<std::string> runs;
    // Starts fall every nine days from 1 January, so run 4 is 36 days on, 6 February. Run 3, 28 to
    // 31 January, is in season but ends before the window opens.
    for (const Occurrence& run : schedule.Between("holiday", At("2024-02-01"), At("2024-12-31"))) {
        runs.push_back(run.start.ToString());
    }
    // The run of 29 November to 2 December straddles the season's start.
    EXPECT_THAT(runs, testing::ElementsAre("2024-02-06T00:00:00", "2024-02-15T00:00:00", "2024-02-24T00:00:00",
                                           "2024-12-08T00:00:00", "2024-12-17T00:00:00", "2024-12-26T00:00:00"));
    EXPECT_TRUE(
        schedule.Around("holiday", At("2024-04-10T12:00Z"), TimeSpan::FromDays(30), TimeSpan::FromDays(30)).empty());
    // Runs that the months rule out still use up their index, so an id does not depend on which
    // runs are offered: 8 December is run 38 even though run 37 is skipped. Find applies the same
    // rule as Between and gives nothing for a skipped run.
    EXPECT_TRUE(schedule.Find(3'000'003)) << "28 to 31 January";
    EXPECT_FALSE(schedule.Find(3'000'037)) << "29 November to 2 December";
    EXPECT_FALSE(schedule.Find(3'000'010)) << "31 March to 3 April";
}

TEST_F(ScheduleFixture, FindsARunByItsId) {
    for (const Occurrence& run : schedule.Between("events", At("2030-06-01"), At("2030-06-20"))) {
        const std::optional<Occurrence> found = schedule.Find(run.id);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->start, run.start);
        EXPECT_EQ(found->end, run.end);
        // An id must split back into the slot and index it was made from.
        EXPECT_EQ(found->slot * Occurrence::kRunsPerSlot + found->index, run.id);
    }
    // Id 0 names slot 0 and 1'000'000 names slot 1, and the fixture has neither.
    EXPECT_FALSE(schedule.Find(0));
    EXPECT_FALSE(schedule.Find(1'000'000));
    EXPECT_FALSE(schedule.Find(8'999'999)) << "past the horizon";
    // Two slots share the kind "events", yet it is listed once.
    EXPECT_EQ(schedule.Kinds(), (std::vector<std::string>{"events", "months"}));
}

// Whatever the date, a player finds live-ops on: checked over three years, every seven hours to meet each hour of day.
// Postcard and map events run back to back, one set after the other.
TEST(ShippedScheduleTest, OnAnyDateEventsAMonthOfTheDailyChallengeAndATournamentRun) {
    const Schedule schedule = Schedule::Shipped();
    std::set<int> types;
    for (const Occurrence& run : schedule.Between("events", At("2025-01-01"), At("2025-01-03"))) {
        types.insert((*run.data)["type"].get<int>());
    }
    EXPECT_EQ(types, (std::set<int>{101, 107, 108}));

    // Because 7 and 24 share no factor, 24 steps, which take 168 hours or one week, land on each
    // hour of the day once.
    for (DateTime now = At("2025-01-01T00:30Z"); now < At("2028-01-01"); now = now.AddHours(7)) {
        const TimeSpan day = TimeSpan::FromDays(1);
        // The holiday keeps to its seasons, which the test below checks.
        for (const int type : {107, 108}) {
            // The window is wider than the moment, so it can bring in runs that are over or still
            // to come. IsOnAt keeps the ones that count.
            const auto on = std::ranges::count_if(schedule.Around("events", now, day + day, day), [&](const auto& run) {
                return (*run.data)["type"] == type && run.IsOnAt(now);
            });
            ASSERT_GE(on, 1) << "type " << type << " at " << now.ToString();
        }

        // With both spans zero only runs on at this very moment are returned. There must be
        // exactly one, starting on the first of the current month.
        const std::vector<Occurrence> months = schedule.Around("daily_challenge", now, {}, {});
        ASSERT_EQ(months.size(), 1u) << now.ToString();
        EXPECT_EQ(months[0].start, DateTime::From(now.Year(), now.Month(), 1));

        // One tournament runs, or the next starts within hours of the last one's end.
        const std::vector<Occurrence> tournaments =
            schedule.Around("tournaments", now, TimeSpan::FromHours(6), TimeSpan::FromHours(6));
        ASSERT_FALSE(tournaments.empty()) << now.ToString();
        // The six hours on either side may catch the end of one tournament and the start of the
        // next, so more than one may be listed, but two must not be on together.
        ASSERT_LE(std::ranges::count_if(tournaments, [&](const Occurrence& run) { return run.IsOnAt(now); }), 1);
    }
}

// Each holiday is named for a season and runs only in it: no Winter Festival in April, no Spring Festival at New
// Year. One runs at a time, and a festival runs once a season: a player told that it is over does not meet it again
// days later as if new, as when its two modes took turns three days apart.
TEST(ShippedScheduleTest, EachHolidayRunsOnceInTheSeasonItIsNamedFor) {
    const Schedule schedule = Schedule::Shipped();
    const std::map<std::string, std::set<int>> seasons = {{"winter", {12, 1, 2}}, {"spring", {3, 4, 5}}};
    // An event that names no resources package counts as the winter scene, so leaving the name out
    // of a spring event makes the season check fail.
    const auto scene = [](const Occurrence& run) {
        return (*run.data).value("packages", Json::object()).value("resources", std::string("winter"));
    };
    const DateTime from = At("2026-01-01"), to = At("2030-01-01");
    std::map<std::string, std::vector<Occurrence>> byScene;
    std::set<std::string> modes;
    for (const Occurrence& run : schedule.Between("events", from, to)) {
        if ((*run.data)["type"] != 101) continue;
        const std::string name = scene(run);
        ASSERT_TRUE(seasons.contains(name)) << name;
        EXPECT_TRUE(seasons.at(name).contains(run.start.Month())) << name << " from " << run.start.ToString();
        // The end is exclusive, so one tick is taken off before asking for its month. A winter run
        // that ends at 00:00 on 1 March still has its last moment in February.
        EXPECT_TRUE(seasons.at(name).contains((run.end - TimeSpan{1}).Month())) << name << " to " << run.end.ToString();
        EXPECT_GE(run.end - run.start, TimeSpan::FromDays(14)) << name << " from " << run.start.ToString();
        byScene[name].push_back(run);
        // A holiday without a mode adds an empty string to the set, which the comparison below
        // then rejects.
        modes.insert((*run.data).value("specific", Json::object()).value("mode", ""));
    }
    EXPECT_EQ(modes, (std::set<std::string>{"default", "currency", "any_level"}));
    ASSERT_EQ(byScene.size(), seasons.size());
    for (auto& [name, runs] : byScene) {
        // The gap check compares neighbours, so the runs have to be in order of start.
        std::ranges::sort(runs, {}, &Occurrence::start);
        EXPECT_GE(runs.size(), 4u) << name;
        for (size_t i = 1; i < runs.size(); ++i) {
            // A season spans about three months, so two runs within one season could not lie 300
            // days apart. Runs a year apart can, even when each lasts several weeks.
            EXPECT_GE(runs[i].start - runs[i - 1].end, TimeSpan::FromDays(300))
                << name << " at " << runs[i].start.ToString();
        }
    }
    for (DateTime now = from; now < to; now = now.AddHours(1)) {
        const auto on = std::ranges::count_if(schedule.Around("events", now, {}, {}),
                                              [](const Occurrence& run) { return (*run.data)["type"] == 101; });
        // None is allowed, since there are months without a holiday. The fixed dates below make
        // sure that one is on when it should be.
        ASSERT_LE(on, 1) << now.ToString();
    }
    // Over the turn of the year the winter scene runs, and in early April the spring one.
    for (const std::string_view day :
         {"2026-12-29T10:00Z", "2027-01-05T12:00Z", "2027-03-29T10:00Z", "2027-04-06T12:00Z", "2027-12-31T18:00Z"}) {
        const auto runs = schedule.Around("events", At(day), {}, {});
        EXPECT_EQ(std::ranges::count_if(runs, [](const Occurrence& run) { return (*run.data)["type"] == 101; }), 1)
            << day;
    }
}

// A device keeps one copy of an event type's package set, so two runs of one set at once would share their content
// and awards. The postcard's two sets (own levels and keys) and the map's two (meadow and winter) take turns, so that
// one run of each type is always on.
TEST(ShippedScheduleTest, NoTwoRunsOfOnePackageSetAreOnAtOnce) {
    const Schedule schedule = Schedule::Shipped();
    const DateTime from = At("2026-01-01"), to = At("2027-01-01");
    for (const int type : {107, 108}) {
        SCOPED_TRACE(type);
        std::map<std::string, std::vector<Occurrence>> bySet;
        for (const Occurrence& run : schedule.Between("events", from, to)) {
            // The whole packages object, written out as text, is the key, so runs share a set only
            // when every part of it agrees. Runs without packages would be grouped under "{}".
            if ((*run.data)["type"] == type) bySet[(*run.data).value("packages", Json::object()).dump()].push_back(run);
        }
        ASSERT_EQ(bySet.size(), 2u);
        for (auto& [set, runs] : bySet) {
            std::ranges::sort(runs, {}, &Occurrence::start);
            EXPECT_GE(runs.size(), 20u) << set;
            for (size_t i = 1; i < runs.size(); ++i) {
                // One run may end at the very moment the next starts, as the end is exclusive.
                EXPECT_LE(runs[i - 1].end, runs[i].start) << set << " at " << runs[i].start.ToString();
            }
        }
        for (DateTime now = from; now < to; now = now.AddHours(1)) {
            const auto on = std::ranges::count_if(schedule.Around("events", now, {}, {}),
                                                  [&](const Occurrence& run) { return (*run.data)["type"] == type; });
            // Exactly one, so this hourly walk catches both a gap between the two sets and an
            // overlap of them, which the check within each set cannot see.
            ASSERT_EQ(on, 1) << now.ToString();
        }
    }
}

}  // namespace
}  // namespace veltrix::server
