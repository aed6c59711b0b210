/*
 * Sends a launched event's analytics and checks what was recorded: how many events carry a name,
 * which parameters they have in which order, and their values. The type is started before a test
 * body runs; the body launches a balance, makes its calls and reads the record back by event name.
 * The record lasts for the whole test, so an exact count holds only because ClearEvents runs after
 * the preparation and before the calls being checked.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PostcardFixture.h"
#include "core/extensions/DateTimeExt.h"
#include "liveops/postcard/PostcardAnalytics.h"

namespace veltrix::postcard::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The parameter names in the order they were sent.
std::vector<std::string> Keys(const desktop::AnalyticsEvent& event) {
    // Held in a named local because items() only refers to the object it iterates. The order
    // checks below list keys out of alphabetical order, so they also need Json to keep insertion
    // order.
    const Json params = event.Params();
    std::vector<std::string> keys;
    for (const auto& [key, value] : params.items()) keys.push_back(key);
    return keys;
}

class PostcardAnalyticsTest : public PostcardFixture {
protected:
    void SetUp() override {
        // The base fixture must be ready before the type starts on it. Launching is left to the
        // test, as each one picks its own balance.
        PostcardFixture::SetUp();
        StartType();
    }

    /// On its second stage of two levels each, one level of the first stage won.
    PostcardEvent& OnSecondStage() {
        // Winning s0_0 and s0_1 completes stage 0, so the event now stands on 0-based stage 1.
        // Clearing last drops what the launch and the two wins sent.
        PostcardEvent& event = Launch(Balance({2, 2}));
        event.Progress().LevelCompleted(Won("s0_0"), 5);
        event.Progress().LevelCompleted(Won("s0_1"), 5);
        ClearEvents();
        return event;
    }
};

TEST_F(PostcardAnalyticsTest, AWidgetGivesItsAdditionsInOrderWithTheStageAsItIsWhereTheFinishAddsOne) {
    PostcardEvent& event = OnSecondStage();
    PostcardAnalytics::WidgetShow(event, PostcardAnalytics::WidgetType::promo, 3, 5, true);
    // The value of -1 and the false flag are the two cases in which a parameter is left out
    // altogether, not sent as "-1" or as an empty text.
    PostcardAnalytics::WidgetAction(event, PostcardAnalytics::WidgetType::locked,
                                    PostcardAnalytics::WidgetActionType::double_currency, 1, -1, false);
    PostcardAnalytics::EventFinish(event, false);

    const auto shown = Sent("lo_widget");
    // Asserted, not just expected: the next lines index the list and would read past its end if
    // nothing was sent.
    ASSERT_THAT(shown, SizeIs(1));
    EXPECT_THAT(Keys(shown[0]), ElementsAre("uid", "lo_type", "module_ver", "position", "progress", "segment_id",
                                            "stage", "state", "type", "lo_progress_source", "value", "boosters"));
    EXPECT_EQ(shown[0].Param("position"), "3");
    EXPECT_EQ(shown[0].Param("progress"), std::to_string(event.Progress().CurrentLevelIndexGlobal()));
    EXPECT_EQ(shown[0].Param("stage"), "1");
    EXPECT_EQ(shown[0].Param("state"), "Active");
    EXPECT_EQ(shown[0].Param("type"), "promo");
    EXPECT_EQ(shown[0].Param("value"), "5");
    EXPECT_EQ(shown[0].Param("boosters"), "rewarded");

    // No value below 0 and no booster unless asked.
    const auto tapped = Sent("lo_widget_action");
    ASSERT_THAT(tapped, SizeIs(1));
    EXPECT_EQ(tapped[0].Param("action"), "double_currency");
    EXPECT_FALSE(tapped[0].Params().contains("value"));
    EXPECT_FALSE(tapped[0].Params().contains("boosters"));

    const auto finish = Sent("lo_finish");
    ASSERT_THAT(finish, SizeIs(1));
    // The event is still on 0-based stage 1, which the widget reports as it is; the finish reports
    // 1 + 1 = 2.
    EXPECT_EQ(finish[0].Param("stage"), "2");
    EXPECT_EQ(finish[0].Param("reason"), "time");
}

TEST_F(PostcardAnalyticsTest, ABannerInFocusIsReportedOncePerSessionAndAgainWhenASessionStarts) {
    PostcardEvent& event = Launch(Balance({2}));
    PostcardEventBannerAnalytics& banner = event.BannerAnalytics();
    banner.SetBannerType("wide");
    ClearEvents();
    // Counts afresh at every call, so the totals below add up over the whole test: 1, then 2, then
    // 3.
    const auto shows = [this] { return Sent("lo_show_banner").size(); };

    // The first focus reports and sets the session's mark. Losing focus leaves the mark in place,
    // so the second focus sends nothing.
    banner.OnFocusChanged(true);
    banner.OnFocusChanged(false);
    banner.OnFocusChanged(true);
    EXPECT_EQ(shows(), 1u) << "once in a session";
    ASSERT_EQ(Sent("lo_show_banner")[0].Param("type"), "wide");

    // The banner was last told it is in focus, so the session start clears the mark and reports at
    // once, without another focus change.
    _type->OnSessionStateChanged(platform::QuilSessionState::started);
    EXPECT_EQ(shows(), 2u) << "a new session finds it in focus";

    // Out of focus, a new session only clears the mark: the next focus reports it.
    banner.OnFocusChanged(false);
    _type->OnSessionStateChanged(platform::QuilSessionState::started);
    EXPECT_EQ(shows(), 2u);
    banner.OnFocusChanged(true);
    EXPECT_EQ(shows(), 3u);
}

TEST_F(PostcardAnalyticsTest, TheModulesOwnEventsAndReportsTakeTheirValues) {
    PostcardEvent& event = OnSecondStage();
    std::vector<uint32_t> ids;
    // More ids than the report takes: of these 25 the message lists the first 20, and 21 to 25 are
    // cut off.
    for (uint32_t id = 1; id <= 25; ++id) ids.push_back(id);
    PostcardAnalytics::OnSyncFinished(ids);
    PostcardAnalytics::OnSyncFinished({});
    PostcardAnalytics::OnFinishedEventMigration(31);
    PostcardAnalytics::OnEventMigration(32, PostcardGeneralState::Active, 6, 1, 2);
    PostcardAnalytics::RewardsClaim(event, std::nullopt, {}, std::nullopt);
    PostcardAnalytics::OnBannerShown(event, "");
    // The text of 200 characters is longer than the failure report keeps; 128 of them arrive in
    // the message.
    PostcardAnalytics::HandleSyncException(std::runtime_error(std::string(200, 'e')), false,
                                           events::ExceptionReason::parse_error);
    PostcardAnalytics::ActionSheetDataError(event, "no sheet");

    const auto synced = Events("lo_synced");
    ASSERT_THAT(synced, SizeIs(1)) << "an empty list sends nothing";
    EXPECT_EQ(synced[0].Param("message"), "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20");
    EXPECT_EQ(synced[0].Param("state"), "Finished");

    // Both migration calls send the same event name and are told apart by call order. The finished
    // one stops after the module version, while the other goes on with level, stage and segment.
    const auto migrated = Events("lo_migrated");
    ASSERT_THAT(migrated, SizeIs(2));
    EXPECT_THAT(Keys(migrated[0]), ElementsAre("uid", "lo_type", "state", "module_ver"));
    EXPECT_THAT(Keys(migrated[1]),
                ElementsAre("uid", "lo_type", "state", "module_ver", "level_num", "stage", "segment_id"));
    EXPECT_EQ(migrated[1].Param("state"), "Active");

    EXPECT_THAT(Events("lo_reward_claim"), IsEmpty()) << "nothing to claim";
    const auto banner = Sent("lo_show_banner");
    ASSERT_THAT(banner, SizeIs(1));
    EXPECT_EQ(banner[0].Param("type"), "standard");
    EXPECT_EQ(banner[0].Param("state"), "ready");

    // In call order: the sync exception comes first, the action sheet error second.
    const auto failures = HandledFailures();
    ASSERT_THAT(failures, SizeIs(2));
    EXPECT_EQ(failures[0].Param("source"), "sync.setData");
    EXPECT_EQ(failures[0].Param("reason"), "parse_error");
    EXPECT_EQ(failures[0].Param("message"), std::string(128, 'e'));
    EXPECT_EQ(failures[1].Param("source"), "packages");
    EXPECT_EQ(failures[1].Param("reason"), "no_data");
    // Only the event id, 7001, is fixed by the fixture; the number at the end is left open by the
    // pattern.
    EXPECT_THAT(failures[1].Param("object"), testing::MatchesRegex("ev_7001_resources_[0-9]+"));
    EXPECT_EQ(failures[1].Param("module"), "postcard");
    EXPECT_EQ(failures[1].Param("version"), "1.9.0");
}

TEST_F(PostcardAnalyticsTest, AClaimListsItsAwardRewardsByTypeAndAvatarWithTheSecondsSinceTheStart) {
    PostcardEvent& event = OnSecondStage();
    // Moved only after the launch and the wins, so that those run at the fixture's time and just
    // the claims see 5400 seconds since the start.
    Clock::SetManual(core::FromUnixTimestamp(event.StartDate() + 5400));
    // Type 1 comes twice, around type 2. The message adds it up to 2 + 3 = 5 at the place where it
    // first appears, giving Hints:5 before Coins:100.
    const std::vector<PostcardEventBalanceReward> rewards = {
        {.rewardType = 1, .amount = 2}, {.rewardType = 2, .amount = 100}, {.rewardType = 1, .amount = 3}};
    PostcardAnalytics::RewardsClaim(event, 15, rewards, 4);
    // With neither award nor avatar their parts disappear from the message, separators included,
    // leaving "Coins:7".
    PostcardAnalytics::RewardsClaim(event, std::nullopt, {{.rewardType = 2, .amount = 7}}, std::nullopt);

    const auto claims = Sent("lo_reward_claim");
    ASSERT_THAT(claims, SizeIs(2));
    EXPECT_EQ(claims[0].Param("message"), "award:15,Hints:5,Coins:100,avatar:4");
    EXPECT_EQ(claims[0].Param("time_1s"), "5400");
    EXPECT_EQ(claims[0].Param("mode"), "active") << "an event without gradual conditions is active";
    EXPECT_EQ(claims[0].Param("lo_progress_source"), "unique_levels");
    EXPECT_EQ(claims[1].Param("message"), "Coins:7");
}

}  // namespace
}  // namespace veltrix::postcard::test
