#include <nlohmann/json.hpp>

#include "PostcardFixture.h"
#include "core/extensions/DateTimeExt.h"
#include "liveops/events/EventLinks.h"
#include "liveops/postcard/notifications/PostcardFeatures.h"

namespace veltrix::postcard::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PostcardFeaturesTest : public PostcardFixture {};

TEST_F(PostcardFeaturesTest, ALinkToThePostcardReportsTheEventItNamedWhetherOrNotItsScreenOpened) {
    StartType();
    PostcardEvent& event = Launch(Balance({4, 4}));
    ASSERT_TRUE(event.IsCanShowFullUi());
    ClearEvents();
    PostcardFeatureDeeplink links(*_type);

    // Another target, or a link that is none, is not the postcard's: nothing is sent.
    EXPECT_FALSE(links.TryOpenByDeeplink(events::EventDeeplink("veltrix://holiday?eventid=7001")));
    EXPECT_FALSE(links.TryOpenByDeeplink(events::EventDeeplink("postcard")));
    EXPECT_THAT(Events("lo_deeplink"), IsEmpty());

    // These screens open nothing: the named event is still reported, with result 0.
    EXPECT_FALSE(links.TryOpenByDeeplink(events::EventDeeplink("veltrix://postcard?eventid=7001")));
    // A number that is not one counts as no event id; an unknown id reports no event.
    EXPECT_FALSE(links.TryOpenByDeeplink(events::EventDeeplink("veltrix://postcard?eventid=abc")));
    EXPECT_FALSE(links.TryOpenByDeeplink(events::EventDeeplink("veltrix://postcard?eventid=99")));
    const auto sent = Events("lo_deeplink");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].Param("uid"), "7001");
    EXPECT_EQ(sent[0].Param("result"), "0");
    EXPECT_EQ(sent[0].Param("url"), "veltrix://postcard?eventid=7001");
    EXPECT_EQ(sent[0].Param("mode"), "active");
    // Without an id every event is tried in turn, and none opened: no event is named.
    EXPECT_EQ(sent[1].Param("uid"), "0");
    EXPECT_FALSE(sent[1].Params().contains("mode"));
    EXPECT_EQ(sent[2].Param("uid"), "0");
}

// A postcard on UTC dates ends at its UTC hour in every zone: its last-day reminder comes the evening before, and
// its link opens up to that hour and not after it.
TEST_F(PostcardFeaturesTest, APostcardOnUtcDatesRemindsAndOpensByItsUtcFinish) {
    const uint32_t start = core::ToUnixTimestamp(kNow) - 3600;
    const uint32_t finish = core::ToUnixTimestamp(DateTime::From(2026, 3, 12, 20));
    const struct {
        int hours;
        const char* lastDay;
    } zones[] = {{-5, "2026-03-11 18:58"}, {9, "2026-03-12 18:58"}};
    uint32_t id = kEventId;
    for (const auto& zone : zones) {
        SCOPED_TRACE(zone.hours);
        const TimeSpan offset = TimeSpan::FromHours(zone.hours);
        Clock::SetManual(kNow, offset);
        StartType();
        PostcardEvent& event = Launch(Balance({4}), Config(++id, finish - start, {{2, start}}));
        ASSERT_EQ(event.FinishDate(), finish);
        events::EventPlayRequest won = Won("s0_0");
        won.eventId = id;
        event.Progress().LevelCompleted(won, 10);

        const DateTime localFinish = core::FromUnixTimestamp(finish) + offset;
        std::vector<std::string> lastDay;
        for (const events::EventNotificationData& reminder : PostcardFeatureNotifications(*_type).GetNotifications()) {
            if (reminder.eventId != id) continue;
            const DateTime at = core::FromUnixTimestamp(reminder.timeUnixSec);
            EXPECT_LT(at, localFinish) << reminder.notificationId;
            if (reminder.notificationId.starts_with(Constants::Notifications::EventDayLast::Id))
                lastDay.push_back(at.ToString("yyyy-MM-dd HH:mm"));
        }
        EXPECT_THAT(lastDay, ElementsAre(zone.lastDay));

        // The link names the event it found open, whether or not its screen then opened.
        event.MetaData().SetFlag(PostcardEventFlags::GradualConditionsPassed);
        PostcardFeatureDeeplink links(*_type);
        const events::EventDeeplink link("veltrix://postcard?eventid=" + std::to_string(id));
        const auto found = [&](uint32_t at) {
            Clock::SetManual(core::FromUnixTimestamp(at), offset);
            links.TryOpenByDeeplink(link);
            return Events("lo_deeplink").back().Param("uid");
        };
        EXPECT_EQ(found(finish - 60), std::to_string(id)) << "a minute before its finish";
        EXPECT_EQ(found(finish + 60), "0") << "a minute after its finish";
    }
}

TEST_F(PostcardFeaturesTest, AnOrdinaryWinEarnsKeysOnlyForAKeysEventInACountedMode) {
    StartType();
    // Both in one configuration, so that neither leaves it.
    Deliver({Config(), Config(kEventId + 1)});
    Registrar().RegisterAll(Balance({4}));
    Registrar(kEventId + 1).RegisterAll(Balance({4}, true));
    PostcardEvent& own = *Event();
    PostcardEvent& keys = *Event(kEventId + 1);
    const uint32_t before = keys.Progress().Currency().CurrentBalance();
    ClearEvents();

    PostcardFeatureAnyLevels everyMode(*_type, {});
    everyMode.AnyLevelStarted("level_12", 0, 2);
    everyMode.AnyLevelCompleted("level_12", 0, 2, std::any());
    EXPECT_EQ(keys.Progress().Currency().CurrentBalance(), before + 3);
    EXPECT_EQ(own.Progress().Currency().CurrentBalance(), 0u);
    EXPECT_EQ(Sent("lo_level_finish", kEventId + 1).size(), 1u);
    EXPECT_THAT(Sent("lo_level_finish"), IsEmpty());
    const auto start = Sent("lo_level_start", kEventId + 1);
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0].Param("level_id"), "level_12");
    EXPECT_EQ(start[0].Param("lo_progress_source"), "cross_levels");
    // An ordinary level reports the 0-based stage, where the event's own levels report it from 1.
    EXPECT_EQ(start[0].Param("stage"), "0");
    EXPECT_EQ(Sent("lo_level_finish", kEventId + 1)[0].Param("stage"), "0");

    // A mode that the game does not count earns nothing.
    PostcardFeatureAnyLevels dailyOnly(*_type, {1});
    dailyOnly.AnyLevelCompleted("level_13", 0, 2, std::any());
    EXPECT_EQ(keys.Progress().Currency().CurrentBalance(), before + 3);
}

}  // namespace
}  // namespace veltrix::postcard::test
