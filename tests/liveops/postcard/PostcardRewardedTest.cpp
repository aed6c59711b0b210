#include "PostcardFixture.h"
#include "liveops/postcard/rewarded/SubControllerRewarded.h"

namespace veltrix::postcard::test {
namespace {

/// Keeps what each request asked for, and lets the test report its steps.
struct RecordingRewardedAds final : IPostcardRewardedAds {
    void GetReward(const std::string& key, widgets::RewardCallback callback,
                   const widgets::RewardOptions& options) override {
        keys.push_back(key);
        texts.push_back(options.countText);
        last = std::move(callback);
    }
    void Report(widgets::RewardedState state) {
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
    const Case cases[] = {
        {false, true, true, "postcard_keys_rewarded"},
        {false, true, false, "postcard_keys_rewarded_no_popup"},
        {false, false, true, "postcard_keys_rewarded_no_popup"},
        {true, true, true, "postcard_keys_rewarded_no_popup"},
    };
    for (const Case& test : cases) {
        rewarded.SetNoAds(test.noAds);
        rewarded.GetReward(event, test.adsEnabled, test.needPopup, {}, {});
        EXPECT_EQ(_ads.keys.back(), test.key) << test.noAds << test.adsEnabled << test.needPopup;
    }
    EXPECT_EQ(_ads.texts.back(), "+3");
}

TEST_F(PostcardRewardedTest, TheKeysComeOnlyAfterACompletedVideo) {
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
    _ads.Report(widgets::RewardedState::ClosedAd);
    _ads.Report(widgets::RewardedState::FinallyDone);
    EXPECT_TRUE(heard.empty());

    rewarded.GetReward(event, true, true, listen("completed "), listen("got "));
    _ads.Report(widgets::RewardedState::CompletedAd);
    _ads.Report(widgets::RewardedState::FinallyDone);
    EXPECT_THAT(heard, testing::ElementsAre("completed 0", "got 0"));
}

}  // namespace
}  // namespace veltrix::postcard::test
