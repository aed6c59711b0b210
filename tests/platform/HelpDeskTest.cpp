/*
 * Runs the help desk service against a simulated native module. Settings given by ConfigureNative
 * and events sent by SendNative play the module's answers, and TakeNativeCalls returns the calls
 * that reached it since the last take. The polling tests depend on their order of steps, because
 * each request, opening and unread count changes whether the next request goes out.
 */
#include "core/container/ContainerExceptions.h"
#include "engine/base/Clock.h"
#include "platform/helpdesk/IQuilZendesk.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::platform {
namespace {

using namespace testing;

class HelpDeskTest : public test::PlatformFixture {
protected:
    static IQuilZendesk& Desk() { return Service<IQuilZendesk>(); }

    /// Whether asking for the count after that long reaches the module.
    bool PollsAfter(TimeSpan span) {
        // Calls made up to this point are thrown away after the clock has moved, so whatever is
        // taken at the end comes from this one request.
        Clock::Skip(span);
        TakeNativeCalls("Zendesk");
        Desk().RequestUnreadMessagesCount();
        RunFrames();
        return !TakeNativeCalls("Zendesk").empty();
    }
};

TEST_F(HelpDeskTest, ThrowsBeforeItIsInitialised) {
    RestartPlatform(Start::Later);
    BindPlatform();
    // Before initialisation a parameter may be stored and the count reads 0; only showing a window
    // throws.
    Desk().SetCustomParameter("1", "early");
    EXPECT_THROW(Desk().ShowHelpCenter(0), core::KNotInitializedException);
    EXPECT_EQ(Desk().MessagesCount(), 0);
}

TEST_F(HelpDeskTest, TicketsCarryThePlayersFields) {
    ConfigureNative("Stability", R"({"free_bytes":5000000000})");
    ConfigureNative("Ab", R"({"groups":{"one":"a","two":"b"}})");
    RunFrames();
    Desk().SetCustomParameter(IQuilZendesk::kKuidKey, "me");

    // A field passed with the ticket beats the stored one: "say hi" replaces "me", with its quotes
    // and line break removed. The second ticket passes none and falls back to "me". The groups'
    // values are joined as "a,b".
    Desk().SendTicketWithoutUI(0, "Hello", {{IQuilZendesk::kKuidKey, "say \"hi\"\n"}, {"9", "extra"}});
    Desk().SendTicketWithoutUI(0, "", {});

    EXPECT_THAT(TakeNativeCalls("Zendesk"),
                ElementsAre(R"(SendTicketWithoutUI({"1006":"2026-03-14T12:00:00.0000000Z","1004":"say hi",)"
                            R"("1001":"a,b","1007":"5000000000","9":"extra"}, Hello))",
                            HasSubstr(R"("1004":"me","1001":"a,b","1007":"5000000000"}, ))")));
    EXPECT_EQ(TopOverlay(), "");
}

TEST_F(HelpDeskTest, PollsAtMostOncePerIntervalAndOnlyForSomeDaysAfterAnOpening) {
    EXPECT_TRUE(PollsAfter({}));
    // The interval counts from the last request that went out: 59 seconds are too few, and the
    // refused attempt does not restart it, so 2 more make 61 and are enough.
    EXPECT_FALSE(PollsAfter(TimeSpan::FromSeconds(59)));
    EXPECT_TRUE(PollsAfter(TimeSpan::FromSeconds(2)));
    SetRemoteConfig(R"({"zendesk_requests_interval_sec":5})");
    EXPECT_TRUE(PollsAfter(TimeSpan::FromSeconds(6)));

    // The opening is remembered across the restart. Eleven days later the default window is over,
    // and widening it to 12 days lets the same moment poll again.
    Desk().ShowHelpCenter(0);
    RestartPlatform();
    EXPECT_FALSE(PollsAfter(TimeSpan::FromDays(11)));
    SetRemoteConfig(R"({"zendesk_days_after_ticket":12})");
    EXPECT_TRUE(PollsAfter({}));
}

TEST_F(HelpDeskTest, UnreadMessagesStopThePollingUntilTheTicketsWereSeen) {
    std::vector<int32_t> counts;
    int closings = 0;
    Desk().UpdateMessagesCount.Subscribe(this, [&](int32_t count) { counts.push_back(count); });
    Desk().ZendeskClosed.Subscribe(this, [&] { ++closings; });
    ConfigureNative("Zendesk", R"({"unread":3})");

    EXPECT_TRUE(PollsAfter({}));
    // "many" is not a number, so the count stays 3 and is announced a second time, which gives the
    // two threes below.
    SendNative("KTicketsCountUpdated", "many");
    EXPECT_FALSE(PollsAfter(TimeSpan::FromHours(1)));

    Desk().ShowUserTickets(0);
    Overlays().Press("NewRequest");
    // Starting a new request from the ticket list must not count as closing; only Close does, and
    // by then the count is back to 0.
    EXPECT_EQ(closings, 0);
    Overlays().Press("Close");
    RunFrames();
    EXPECT_EQ(closings, 1);
    EXPECT_THAT(counts, ElementsAre(3, 3, 0));
}

}  // namespace
}  // namespace veltrix::platform
