/*
 * Runs the events framework inside the game with a served event type standing in for a real one,
 * and follows it from start-up to banners, links and awards. The tests act on that type directly
 * or through commands, then check what it received, what the menu shows and which analytics events
 * went out. A game_handled_exception among those events counts as a failure.
 */
#include <fstream>

#include "GameTest.h"
#include "app/features/EventsCoreFacade.h"
#include "core/container/ProjectContext.h"
#include "driver/ServedEvents.h"
#include "game_services/features/IEventsCoreFacade.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/awards/data/AwardsDataManager.h"

namespace veltrix::test {
namespace {

using core::ProjectContext;
using namespace events;

class EventsIntegrationTest : public GameTest {
protected:
    // Built with the fixture, so it exists before a test sends its first command, and lasts until
    // the test is over.
    driver::ServedEvents _served;

    void Configure(const std::string& json) {
        options.host.configFile = Folder() / "config.json";
        // The unnamed stream closes at the end of this statement, so the file is complete before a
        // launch reads it.
        std::ofstream(options.host.configFile) << json;
    }

    // Picks out the events of one name, but reading takes the others off the list too. A second
    // call with another name sees just what was sent in between.
    std::vector<Json> Sent(const std::string& name) {
        std::vector<Json> found;
        const Json answer = Do("events");
        for (const Json& event : answer["events"]) {
            if (event["name"] == name) found.push_back(event);
        }
        return found;
    }

    // May be null, so most tests assert it after the game has started and before using it.
    static driver::ServedEventType* Type() { return driver::ServedEvents::Type(); }
};

TEST_F(EventsIntegrationTest, StartUpReportsTheTypeAndReceivesItsScheduledEventsWithoutAHandledFailure) {
    Do("progress 3");
    Do("wait 3");
    ASSERT_NE(Type(), nullptr);
    EXPECT_TRUE(ProjectContext::Require<game_services::IEventsCoreFacade>().IsEnabled());
    EXPECT_GT(Type()->deliveries, 0);
    ASSERT_FALSE(Type()->received.empty());
    for (const MasterConfigEvent& event : Type()->received) EXPECT_EQ(event.meta.eventType, 101u);

    const Json answer = Do("events");
    // Both checks share one answer, because a second read would no longer contain these events.
    const std::vector<Json> events = answer["events"];
    int availability = 0;
    for (const Json& event : events) {
        EXPECT_NE(event["name"], "game_handled_exception") << event.dump();
        if (event["name"] == "lo_availability") {
            ++availability;
            EXPECT_EQ(event["params"]["lo_type"], "test");
        }
    }
    EXPECT_EQ(availability, 1);
}

TEST_F(EventsIntegrationTest, AnEventStartingWhileTheMenuIsHiddenGetsOneBannerOnReturnOrNoneIfWithdrawn) {
    Do("progress 3");
    Do("until main_screen");
    ASSERT_NE(Type(), nullptr);
    EXPECT_TRUE(FindItems("test_banner").empty());

    Do("open settings");
    Do("until settings");
    // The menu lies under the settings here. Banner 1 has to wait for its return, while 2 is
    // withdrawn before it could enter, which leaves one banner.
    Type()->banners.Show(1);
    Type()->banners.Show(2);
    Type()->banners.Hide(2);
    Do("back");
    Do("until options");
    Do("back");
    Do("until main_screen");
    Do("wait 3");
    EXPECT_EQ(InTheTopWindow("test_banner"), 1u);

    // On the visible menu a banner enters at once, and leaves when its event ends.
    Type()->banners.Show(3);
    Do("wait 3");
    EXPECT_EQ(InTheTopWindow("test_banner"), 2u);
    // Banners 1 and 3 were showing, so 3 remains.
    Type()->banners.Hide(1);
    Do("wait 3");
    EXPECT_EQ(InTheTopWindow("test_banner"), 1u);
    EXPECT_TRUE(Sent("game_handled_exception").empty());
}

TEST_F(EventsIntegrationTest, ALinkReachesItsEventTypeAndEventAwardsAreClaimedThroughTheFramework) {
    Do("progress 3");
    Do("until main_screen");
    ASSERT_NE(Type(), nullptr);
    Do("link veltrix://test?eventid=5");
    Do("wait 1");
    EXPECT_THAT(Type()->links->opened, testing::ElementsAre(5u));

    awards::AwardsDataManager& awards = *awards::AwardsManager::Instance()->DataManager();
    // No record exists beforehand, so the one found below was made by the claim.
    EXPECT_EQ(awards.FindEvent(1101), nullptr);
    EventsController::Instance()->Awards().ClaimAward(1101, false);
    EXPECT_NE(awards.FindEvent(1101), nullptr);
    EXPECT_TRUE(Sent("game_handled_exception").empty());
}

TEST_F(EventsIntegrationTest, OnlyExactlyOneStartsTheFrameworkWhoseFacadeStartsAnyway) {
    // Neither zero nor another non-zero number may enable the framework; the setting is not read
    // as a plain true or false.
    for (const char* value : {"0", "2"}) {
        SCOPED_TRACE(value);
        Configure(std::string(R"({"events_core_enabled": )") + value + "}");
        // The launch comes after Configure so that the new file is read, and Quit ends the run
        // before the next value overwrites it.
        Launch();
        Do("progress 3");
        Do("wait 3");
        auto& facade = ProjectContext::Require<game_services::IEventsCoreFacade>();
        EXPECT_FALSE(facade.IsEnabled());
        // Asserted by pointer first, because the cast to a reference below would throw on a
        // mismatch.
        ASSERT_NE(dynamic_cast<app::EventsCoreFacade*>(&facade), nullptr);
        // Initialized but not enabled: the facade is ready to be called, while no events are
        // delivered and no availability is reported.
        EXPECT_TRUE(dynamic_cast<app::EventsCoreFacade&>(facade).IsInitialized());
        EXPECT_EQ(Type()->deliveries, 0);
        EXPECT_TRUE(Sent("lo_availability").empty());
        Quit();
    }
}

}  // namespace
}  // namespace veltrix::test
