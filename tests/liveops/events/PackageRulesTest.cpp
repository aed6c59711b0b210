/*
 * Checks the rules that decide which packages an event needs, which balance a segment reads, what
 * unregistering undoes, which reminders are planned and what analytics events carry. The package,
 * balance and reminder tests call their rules directly with values built in place. The analytics
 * tests use the platform fixture instead, sending events and reading them back by name as text
 * parameters. Several tests pass the same variables through successive calls, so the order of
 * those calls is part of what they check.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/extensions/DateTimeExt.h"
#include "liveops/events/packages/CommonEventPackageRules.h"
#include "liveops/events/types/EventNotificationPlanner.h"
#include "liveops/events/types/EventTypeAnalytics.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::events {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The update time defaults to 1, so two packages of equal type and id differ only when a test
// passes another time.
MasterConfigEventPackage Package(EventPackageType type, uint32_t id, uint32_t updated = 1) {
    return {.packageType = type, .packageId = id, .updatedAtUnix = updated};
}

TEST(PackageRulesTest, ANewerConfigurationBringsItsPackagesAsUpdatesTypeByType) {
    const std::vector<MasterConfigEventPackage> current = {
        Package(EventPackageType::Banner, 1), Package(EventPackageType::Resources, 2),
        Package(EventPackageType::Localization, 3), Package(EventPackageType::Levels, 4)};
    // Carried through all the calls below: each Prepare starts from the updates the previous one
    // left waiting.
    std::vector<MasterConfigEventPackage> update;

    // Only the levels change: one update, and a change to save.
    std::vector<MasterConfigEventPackage> configured = current;
    // Same type and id, but time 2 against the current 1. The other three entries equal their
    // current ones and so must not appear among the updates.
    configured[3] = Package(EventPackageType::Levels, 4, 2);
    EXPECT_TRUE(CommonEventPackagesUpdatesPreparer::Prepare(current, update, configured));
    EXPECT_THAT(update, ElementsAre(configured[3]));

    // The same again changes nothing.
    EXPECT_FALSE(CommonEventPackagesUpdatesPreparer::Prepare(current, update, configured));
    EXPECT_THAT(update, ElementsAre(configured[3]));

    // A newer one still replaces the one that waits, and never stands beside it.
    configured[3] = Package(EventPackageType::Levels, 4, 3);
    EXPECT_TRUE(CommonEventPackagesUpdatesPreparer::Prepare(current, update, configured));
    EXPECT_THAT(update, ElementsAre(configured[3]));

    // Back to the current one: the update goes, and that is a change too.
    EXPECT_TRUE(CommonEventPackagesUpdatesPreparer::Prepare(current, update, current));
    // The waiting entry with time 3 is dropped because the configuration now asks for what is
    // already current, so nothing is left to fetch.
    EXPECT_THAT(update, IsEmpty());
}

TEST(PackageRulesTest, ASegmentReadsItsOwnBalanceAndFallsBackToSegmentZero) {
    bool isDefault = false;
    // Segment 0 uses the bare name and counts as the default, while segment 3 appends "_3" and
    // does not.
    EXPECT_EQ(SegmentBalanceName("postcard_balance", 0, isDefault), "postcard_balance");
    EXPECT_TRUE(isDefault);
    EXPECT_EQ(SegmentBalanceName("postcard_balance", 3, isDefault), "postcard_balance_3");
    EXPECT_FALSE(isDefault);

    std::vector<std::string> asked;
    // Logs every name it is asked for, so the test can check the order of the reads as well as the
    // value.
    const auto onlyDefault = [&](const std::string& name) -> std::optional<int> {
        asked.push_back(name);
        return name == "postcard_balance" ? std::optional<int>(7) : std::nullopt;
    };
    uint8_t segment = 3;
    bool changed = false;
    // The read of "postcard_balance_3" finds nothing, so "postcard_balance" is tried and gives 7.
    // The segment is passed by reference and comes back as 0, telling the caller which balance it
    // really got.
    EXPECT_EQ(ReadSegmentBalance<int>("postcard_balance", segment, changed, onlyDefault), 7);
    EXPECT_EQ(segment, 0);
    EXPECT_TRUE(changed);
    EXPECT_THAT(asked, ElementsAre("postcard_balance_3", "postcard_balance"));

    // Segment 0 failing has nothing to fall back on: one read.
    asked.clear();
    segment = 0;
    const auto none = [&](const std::string& name) -> std::optional<int> {
        asked.push_back(name);
        return std::nullopt;
    };
    EXPECT_EQ(ReadSegmentBalance<int>("postcard_balance", segment, changed, none), std::nullopt);
    // The flag was still true from the fallback above, so this also proves that the call clears it
    // and does not merely leave it alone.
    EXPECT_FALSE(changed);
    EXPECT_THAT(asked, ElementsAre("postcard_balance"));
}

/// A registrar that records what it takes back from its parts.
struct TakingBackRegistrar : CommonEventPackagesRegistrarBase {
    TakingBackRegistrar()
        : CommonEventPackagesRegistrarBase({std::begin(kEventPackageTypes), std::end(kEventPackageTypes)}, false) {}

    // Marks the given types as registered, then runs TakeBack with callbacks that write down their
    // own names. The result shows which parts were taken back, in what order and how often.
    std::vector<std::string> Unregister(std::initializer_list<EventPackageType> registered) {
        for (const EventPackageType type : registered) MarkRegistered(type);
        std::vector<std::string> taken;
        TakeBack({.texts = [&] { taken.push_back("texts"); },
                  .themes = [&] { taken.push_back("themes"); },
                  .resources = [&] { taken.push_back("resources"); }});
        return taken;
    }
};

TEST(PackageRulesTest, UnregisteringTakesBackOnlyWhatTheRegisteredPackagesBrought) {
    using T = EventPackageType;
    // A banner brings texts and themes, resources bring themes and resources, localization brings
    // texts, and levels bring none of these. With all four registered, texts and themes each have
    // two sources but are still taken back once.
    const struct {
        std::initializer_list<EventPackageType> registered;
        std::vector<std::string> taken;
    } cases[] = {
        {{}, {}},
        {{T::Banner}, {"texts", "themes"}},
        {{T::Localization}, {"texts"}},
        {{T::Resources}, {"themes", "resources"}},
        {{T::Levels}, {}},
        {{T::Banner, T::Resources, T::Localization, T::Levels}, {"texts", "themes", "resources"}},
    };
    for (const auto& each : cases) {
        // A fresh registrar for each case keeps the marks of one case out of the next.
        TakingBackRegistrar registrar;
        EXPECT_EQ(registrar.Unregister(each.registered), each.taken) << each.registered.size() << " registered";
        // The flags stay as they were.
        for (const EventPackageType type : each.registered) EXPECT_TRUE(registrar.IsTypeRegistered(type));
    }
}

EventNotificationData Reminder(std::string id) {
    EventNotificationData notification;
    notification.notificationId = std::move(id);
    return notification;
}

std::vector<std::string> Ids(const std::vector<EventNotificationData>& notifications) {
    std::vector<std::string> ids;
    for (const EventNotificationData& notification : notifications) ids.push_back(notification.notificationId);
    return ids;
}

// The planner must tell the day a reminder stands for from the moment it fires. Event end: 8 March
// at 12:00. A reminder at 18:58 that day would come too late, so it is moved to 18:58 on the 7th,
// the very moment of the 7th's own reminder. Both must be kept, since the first is given the 8th
// as its day.
TEST(PackageRulesTest, AReminderMovedToTheDayBeforeKeepsItsOwnDay) {
    const DateTime now = DateTime::From(2026, 3, 1, 7, 10);
    const DateTime start = DateTime::From(2026, 3, 1);
    const DateTime finish = DateTime::From(2026, 3, 8, 12);
    EventNotificationPlanner planner(now);
    // The last-day reminder at 18:58 of the 7th still stands for the 8th; the 7th's own reminder keeps its day.
    planner.TryAddDay(Reminder("last"), 1, EventNotificationPlanner::At(finish, 18, 58) - TimeSpan::FromDays(1), start,
                      finish, {.day = finish.Date(), .strictlyLater = true});
    planner.TryAddDay(Reminder("seventh"), 3, DateTime::From(2026, 3, 7, 18, 58), start, finish);
    // A reminder due exactly now is refused only when the rules ask for a later one.
    planner.TryAddDay(Reminder("now, strict"), 0, now, start, finish, {.strictlyLater = true});
    planner.TryAddDay(Reminder("now"), 4, now, start, finish);
    // The result follows the order of the calls and not the firing times: "now" is the earliest of
    // the three and comes last.
    EXPECT_THAT(Ids(planner.Result()), ElementsAre("last", "seventh", "now"));
}

class EventTypeAnalyticsTest : public test::PlatformFixture {};

// The same arguments go out under two event names. The time of 42 appears for the lost level and
// is left out for the started one, so the event name decides which parameters are sent.
TEST_F(EventTypeAnalyticsTest, ALevelLostWithoutBoostersStillReportsItsTime) {
    const AnalyticsEventMeta meta(5, "postcard", "1.9.0");
    EventPlayRequest request;
    request.levelNum = 3;
    EventTypeAnalytics::Level("lo_level_lose", meta, request, 0, 1, nullptr, 42, {});
    EventTypeAnalytics::Level("lo_level_start", meta, request, 0, 1, nullptr, 42, {});
    const auto lose = Events("lo_level_lose");
    ASSERT_EQ(lose.size(), 1u);
    EXPECT_EQ(lose[0].Param("time_1s"), "42");
    EXPECT_EQ(lose[0].Param("boosters"), "");
    // Checks that the parameter is there at all, apart from its empty value: without boosters it
    // is sent empty and not dropped.
    EXPECT_TRUE(lose[0].Params().contains("boosters"));
    const auto start = Events("lo_level_start");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_FALSE(start[0].Params().contains("time_1s"));
}

TEST_F(EventTypeAnalyticsTest, TheValidationRestartAndProgressEventsCarryTheEventAndItsExtras) {
    const AnalyticsEventMeta meta(5, "postcard", "1.9.0");
    EventTypeAnalytics::ValidationError(meta, "package_levels_4", "path: postcard_balance. error: x",
                                        {{"uid", 99u}, {"mode", "active"}});
    EventTypeAnalytics::Restart(meta, 2, 3);
    EventTypeAnalytics::Progress(meta, 2, {{"stage", 1u}});
    const auto validation = Events("lo_validation_error");
    ASSERT_EQ(validation.size(), 1u);
    // The extras also hold a uid of 99, but the event's own 5 wins. Extras may add parameters such
    // as "mode", not replace the standard ones.
    EXPECT_EQ(validation[0].Param("uid"), "5");
    EXPECT_EQ(validation[0].Param("object"), "package_levels_4");
    EXPECT_EQ(validation[0].Param("mode"), "active");
    const auto restart = Events("lo_restart");
    ASSERT_EQ(restart.size(), 1u);
    // Of the two numbers given to Restart, the second is the attempt.
    EXPECT_EQ(restart[0].Param("attempt_num"), "3");
    EXPECT_EQ(restart[0].Param("module_ver"), "1.9.0");
    const auto progress = Events("lo_progress");
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_EQ(progress[0].Param("segment_id"), "2");
    EXPECT_EQ(progress[0].Param("stage"), "1");
}

// The game hands its boosters over in its own order, which the report keeps rather than sorting them by name.
TEST_F(EventTypeAnalyticsTest, BoostersAreListedInTheOrderTheyWerePutIn) {
    const AnalyticsEventMeta meta(5, "postcard", "1.9.0");
    // The keys go in as zoom, hint, eraser, which is the reverse of alphabetical order, so a
    // container that sorts would fail the check. A count of "0" is written out too.
    EventBoosters boosters;
    boosters["zoom"] = "1";
    boosters["hint"] = "0";
    boosters["eraser"] = "2";
    EXPECT_EQ(EventTypeAnalytics::BoostersText(boosters), "zoom:1,hint:0,eraser:2");
    EventTypeAnalytics::Level("lo_level_finish", meta, EventPlayRequest{}, 3, 1, &boosters, 40, {});
    // Boosters already written as their text go as they are.
    EventTypeAnalytics::Level("lo_level_finish", meta, EventPlayRequest{}, 3, 1, "a:1,b:0", 40, {});
    const auto sent = Events("lo_level_finish");
    // The two sends differ in how boosters are passed, by pointer to the container or as ready
    // text, and both end up in the same parameter.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Param("boosters"), "zoom:1,hint:0,eraser:2");
    EXPECT_EQ(sent[1].Param("boosters"), "a:1,b:0");
}

// "lo_state" takes a type's extras after its own parameters, and a click reports the state its banner is in.
TEST_F(EventTypeAnalyticsTest, StateTakesExtrasAndABannerClickCarriesTheBannersState) {
    const AnalyticsEventMeta meta(5, "postcard", "1.9.0");
    EventTypeAnalytics::State(meta, "active", 3, "", {{"uid", 99u}, {"stage", 2u}});
    const auto states = Events("lo_state");
    ASSERT_EQ(states.size(), 1u);
    // As with validation errors, an extra uid of 99 does not displace the event's 5, while the
    // extra "stage" gets through.
    EXPECT_EQ(states[0].Param("uid"), "5");
    EXPECT_EQ(states[0].Param("stage"), "2");
    EXPECT_EQ(states[0].Param("state"), "active");

    EventTypeAnalytics::BannerClick(meta, "loading", 3, "", {});
    const auto clicks = Events("lo_banner_click");
    ASSERT_EQ(clicks.size(), 1u);
    // The click repeats the state it was given, here "loading", so it can be matched with the
    // state the banner was showing.
    EXPECT_EQ(clicks[0].Param("state"), "loading");
    EXPECT_EQ(clicks[0].Param("type"), "standard");
}

}  // namespace
}  // namespace veltrix::events
