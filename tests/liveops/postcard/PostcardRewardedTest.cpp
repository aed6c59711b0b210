/*
 * Drives SubControllerRewarded with a recording double in place of the video service, so a test
 * decides when each step of a request is reported. A test launches an event with a chosen
 * keysPerRewarded, calls GetReward, checks the key and count text that arrived, then feeds states
 * back through the stored callback. What the player gets depends on the order of those states:
 * CompletedAd has to come before FinallyDone for the end of the flow to count.
 */
#include "PostcardFixture.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "liveops/postcard/rewarded/SubControllerRewarded.h"

namespace veltrix::postcard::test {
namespace {

/// Keeps what each request asked for, and lets the test report its steps.
struct RecordingRewardedAds final : IPostcardRewardedAds {
    // The callback is stored and not run, so a request stays open until the test calls Report. A
    // later request replaces it, and Report then speaks for the newest one.
    void GetReward(const std::string& key, widgets::RewardCallback callback,
                   const widgets::RewardOptions& options) override {
        keys.push_back(key);
        texts.push_back(options.countText);
        last = std::move(callback);
    }
    void Report(widgets::RewardedState state) {
        // Needs an earlier GetReward that reached this object, since last starts out empty.
        widgets::RewardReport report;
        report.state = state;
        last(report);
    }

    std::vector<std::string> keys;
    std::vector<std::string> texts;
    widgets::RewardCallback last;
};

class PostcardRewardedTest : public PostcardFixture {
protected:
    // The event type has to be started before the launch, and the amount is set on the balance
    // before Launch receives it. The true given to Balance selects the keys mode.
    PostcardEvent& LaunchKeys(uint32_t keysPerRewarded) {
        StartType();
        auto balance = Balance({4}, true);
        balance->meta.keysPerRewarded = keysPerRewarded;
        return Launch(balance);
    }

    RecordingRewardedAds _ads;
};

TEST_F(PostcardRewardedTest, TheKeyFollowsTheAdsAndPopupSwitches) {
    PostcardEvent& event = LaunchKeys(3);
    SubControllerRewarded rewarded(*_type, &_ads);
    struct Case {
        bool noAds;
        bool adsEnabled;
        bool needPopup;
        const char* key;
    };
    // The first row is the one combination that gives the popup key; each other row flips a single
    // switch from it and must fall back to the no-popup key.
    const Case cases[] = {
        {false, true, true, "postcard_keys_rewarded"},
        {false, true, false, "postcard_keys_rewarded_no_popup"},
        {false, false, true, "postcard_keys_rewarded_no_popup"},
        {true, true, true, "postcard_keys_rewarded_no_popup"},
    };
    for (const Case& test : cases) {
        rewarded.SetNoAds(test.noAds);
        // Empty callbacks are enough here, because no state is reported for these requests.
        rewarded.GetReward(event, test.adsEnabled, test.needPopup, {}, {});
        EXPECT_EQ(_ads.keys.back(), test.key) << test.noAds << test.adsEnabled << test.needPopup;
    }
    EXPECT_EQ(_ads.texts.back(), "+3");
}

TEST_F(PostcardRewardedTest, TheKeysComeOnlyAfterACompletedVideo) {
    // A zero amount still has to run both callbacks, with 0 as their argument.
    PostcardEvent& event = LaunchKeys(0);
    SubControllerRewarded rewarded(*_type, &_ads);
    std::vector<std::string> heard;
    const auto listen = [&](const char* name) {
        return Callback<uint32_t>(&rewarded,
                                  [&heard, name](uint32_t amount) { heard.push_back(name + std::to_string(amount)); });
    };

    rewarded.GetReward(event, true, true, listen("completed "), listen("got "));
    // No amount shows no digit.
    EXPECT_EQ(_ads.texts.back(), "+");
    // The video is closed early, so the FinallyDone that follows must not grant anything.
    _ads.Report(widgets::RewardedState::ClosedAd);
    _ads.Report(widgets::RewardedState::FinallyDone);
    EXPECT_TRUE(heard.empty());

    rewarded.GetReward(event, true, true, listen("completed "), listen("got "));
    _ads.Report(widgets::RewardedState::CompletedAd);
    _ads.Report(widgets::RewardedState::FinallyDone);
    // Checks the order as well as the amounts: completed is heard first, and each callback runs
    // once.
    EXPECT_THAT(heard, testing::ElementsAre("completed 0", "got 0"));
}

// Free keys come without a video: the completed step clicks and reports the play, and only a finished event sends
// the player home at the end. Without the game's videos nothing is asked at all.
TEST_F(PostcardRewardedTest, FreeKeysClickReportThePlayAndLeaveOnlyAFinishedEvent) {
    PostcardEvent& event = LaunchKeys(3);
    SubControllerRewarded none(*_type, nullptr);
    EXPECT_FALSE(none.IsEnabled());
    none.GetReward(event, true, true, {}, {});
    EXPECT_TRUE(_ads.keys.empty());

    SubControllerRewarded rewarded(*_type, &_ads);
    ASSERT_TRUE(rewarded.IsEnabled());
    rewarded.SetNoAds(true);
    // The start screen is the game's to open.
    events_ui::SubControllerUi::Instance().Initialize(&_adapters, nullptr);
    int callbacks = 0;
    const Callback<uint32_t> count(&rewarded, [&](uint32_t) { ++callbacks; });
    for (const bool finished : {false, true}) {
        SCOPED_TRACE(finished ? "finished" : "running");
        event.MetaData().generalState = finished ? PostcardGeneralState::Finished : PostcardGeneralState::Active;
        ClearEvents();
        // The counter runs on across both passes, so each pass compares with its own starting
        // value: the finished one expects homes + 1, the running one homes.
        const int homes = _adapters.startScreens;
        rewarded.GetReward(event, true, true, count, count);
        // An end without completion comes first on the same callback, and the CompletedAd after it
        // must still be accepted.
        _ads.Report(widgets::RewardedState::FinallyDone);
        EXPECT_EQ(_adapters.startScreens, homes) << "no start without a completed reward";
        _ads.Report(widgets::RewardedState::CompletedAd);
        const auto actions = Sent("lo_screen_action");
        ASSERT_EQ(actions.size(), 1u);
        EXPECT_EQ(actions[0].Param("type"), "ge_rewarded_no_ads");
        EXPECT_EQ(actions[0].Param("action"), "play");
        _ads.Report(widgets::RewardedState::FinallyDone);
        EXPECT_EQ(_adapters.startScreens, homes + (finished ? 1 : 0));
    }
    EXPECT_EQ(callbacks, 0) << "the free flow grants through the screen, not through the video's callbacks";
    // The shared instance would otherwise keep a pointer to this test's adapters after the test.
    events_ui::SubControllerUi::Instance().Initialize(nullptr, nullptr);
}

}  // namespace
}  // namespace veltrix::postcard::test
