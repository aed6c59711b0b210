/*
 * Checks which kinds of ads are on offer, when game sound is muted, when the progress interstitial
 * may appear and how often the cross promotion is attempted. All tests but the settings one begin
 * with Start, which sets up the native side, then the game data, then waits for the ads state
 * handler. An ad's life is then played by sending native messages such as "shown" and "closed",
 * and time passes by running frames. Results are read from the services, the playback mute flags,
 * completion counters or the recorded native calls.
 */
#include <gmock/gmock.h>

#include "game_data/profiles/GameProfileManager.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_services/ads/AdsAudioSilencer.h"
#include "game_services/ads/AdsStateHandler.h"
#include "game_services/ads/CrossPromoManager.h"
#include "game_services/ads/OnProgressInterManager.h"
#include "sound/PlaybackController.h"
#include "support/game_services/GameServicesFixture.h"

namespace veltrix::game_services {

namespace {

using namespace game_data;
using namespace platform;
using sound::PlaybackController;
using testing::Contains;

class AdsTest : public test::GameServicesFixture {
protected:
    // The native answers are set before the game data starts and the handler is bound, so that
    // both find them in place. `config` is handed on to the game data as remote settings.
    void Start(std::string_view config = {}) {
        ConfigureNative("Ads", R"({"interval": 0})");
        ConfigureNative("CrossPromo", R"({"interval": 0})");
        StartGameData(config);
        Bind<AdsStateHandler>();
        // A failed ASSERT leaves only this helper: the test body that called Start still runs on,
        // so expect follow-up failures when initialization times out.
        ASSERT_TRUE(RunUntil([] { return Service<AdsStateHandler>().IsInitialized(); }));
    }

    // The order is banner, interstitial, cross promotion, rewarded. Comparing the whole array
    // shows all four switches in one failure message.
    static std::array<bool, 4> Switches() {
        const auto& ads = Service<IAdsManager>();
        return {ads.IsBannerEnable(), ads.IsInterstitialEnable(), ads.IsCrossPromoEnable(), ads.IsRewardedEnable()};
    }

    /// Whole seconds, in long frames.
    void Play(int seconds) {
        // Four frames of 0.25 s make one second, so Play(7) runs 28 frames. A quarter is exact in
        // binary, so the summed time carries no rounding error at a limit.
        for (int i = 0; i < seconds * 4; ++i) RunFrame(0.25f);
    }
};

TEST_F(AdsTest, SwitchesFollowTheAdFreeTime) {
    Start();
    EXPECT_EQ(Switches(), (std::array{true, true, true, true}));
    // Five ad-free seconds turn all four switches off, rewarded videos included. The seven seconds
    // played next run past that end, and the switches come back without any further call.
    Service<UserProfileManager>().ExtendAdFreeTime(TimeSpan::FromSeconds(5));
    EXPECT_EQ(Switches(), (std::array{false, false, false, false}));
    Play(7);
    EXPECT_EQ(Switches(), (std::array{true, true, true, true}));

    // UINT32_MAX does not fit the signed 32-bit number the native call carries: it has to arrive
    // as 2147483647, the largest such value, and not wrap round to -1.
    Service<GameProfileManager>().SetLevelsAttempts(GameMode::Default, UINT32_MAX);
    EXPECT_THAT(TakeNativeCalls("Ads"), Contains(testing::HasSubstr("(2147483647)")));
}

TEST_F(AdsTest, ACustomCompositionKeepsRewardedVideos) {
    Start(R"({"booster_buttons": {"booster2_type": 2}})");
    Service<UserProfileManager>().DisableAdsPermanently();
    // Only the last switch stays on. Under the default composition, ad-free time switched rewarded
    // videos off as well.
    EXPECT_EQ(Switches(), (std::array{false, false, false, true}));
}

TEST_F(AdsTest, SoundIsMutedUntilTheLastAdEndsHoweverItEnds) {
    Start();
    Bind<SoundManager>().FollowPreferences(Service<UserProfileManager>());
    Bind<AdsAudioSilencer>();

    // In each round two ads overlap: the cross promotion closes while the rewarded one is still
    // up, so a single "ad shown" flag cleared by any end would unmute too early. The rewarded ad
    // then ends in a different way each time, and each round needs the unmuted state left by the
    // one before.
    for (const char* end : {"closed", "noads", "idle"}) {
        SendCrossPromo("shown");
        SendRewarded("showing");
        SendRewarded("clicked");
        SendCrossPromo("closed");
        // Muted means both sound and music are off; the check after the end uses "or" because
        // neither may stay muted.
        EXPECT_TRUE(PlaybackController::SoundMute() && PlaybackController::MusicMute()) << end;
        SendRewarded(end);
        EXPECT_FALSE(PlaybackController::SoundMute() || PlaybackController::MusicMute()) << end;
    }

    // With the player's sound switched off, the end of an ad brings back only the music. The
    // silencer must return to the preferences instead of simply unmuting both.
    Service<UserProfileManager>().SetIsSound(false);
    SendInterstitial("shown");
    SendInterstitial("closed");
    EXPECT_TRUE(PlaybackController::SoundMute());
    EXPECT_FALSE(PlaybackController::MusicMute());
    Service<UserProfileManager>().SetIsSound(true);
    EXPECT_FALSE(PlaybackController::SoundMute());
}

TEST_F(AdsTest, TheProgressInterstitialNeedsUnbrokenPlay) {
    Start();
    // In order: interval in seconds, then whether interstitials, rewarded ads and cross promotions
    // restart the count. Here only rewarded ads do.
    Bind<OnProgressInterShowSettingsProvider>().SetActiveSettings({10, false, true, false});
    auto& manager = Bind<OnProgressInterManager>();
    int completions = 0;
    // A refused request runs its completion at once, while a shown ad holds it back until the ad
    // closes. An unchanged counter right after the call therefore means an ad is under way.
    const auto isShown = [&] {
        const int before = completions;
        manager.TryShowInterOnProgress({this, [&] { ++completions; }});
        return completions == before;
    };

    // The rewarded ad sets the first 9 seconds back to 0. Another 9 follow, and the 20 under the
    // interstitial are not counted, which leaves 9 of the 10 needed. The interstitial itself does
    // not restart the count, so 2 more seconds give 11 and the request passes.
    manager.StartTimer();
    Play(9);
    SendRewarded("shown");
    SendRewarded("closed");
    Play(9);
    SendInterstitial("shown");
    Play(20);
    SendInterstitial("closed");
    EXPECT_FALSE(isShown());

    Play(2);
    // The refused request above has already completed once, so the count starts afresh here.
    completions = 0;
    ASSERT_TRUE(isShown());
    EXPECT_THAT(TakeNativeCalls("Ads"), Contains("ShowInterstitial(interstitial_on_progress)"));
    // A request while the ad is under way ends at once and leaves the first its completion.
    EXPECT_FALSE(isShown());
    EXPECT_EQ(completions, 1);
    SendInterstitial("shown");
    SendInterstitial("closed");
    // The second completion belongs to the first request and comes only when its ad closes. With
    // no play since then, the next request is refused again.
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(isShown());
}

TEST_F(AdsTest, ProgressSettingsAreTakenWholeOrNotAtAll) {
    auto& provider = Bind<OnProgressInterShowSettingsProvider>();
    int updates = 0;
    provider.SettingsUpdated.Subscribe(this, [&](const OnProgressInterShowSettings&) { ++updates; });

    // The delay of 60 is valid by itself, but "perhaps" is no boolean, so the whole set is
    // refused, the defaults stay active and a failure is reported.
    SetRemoteConfig(R"({"gsinter_delay": 60, "gsinter_crosspromo": "perhaps"})");
    provider.UpdateSettings();
    EXPECT_EQ(provider.ActiveSettings(), OnProgressInterShowSettings{});
    EXPECT_EQ(HandledFailures().back().Param("source"), "game_inter_show_settings");

    SetRemoteConfig(
        R"({"gsinter_delay": 60, "gsinter_inters": true, "gsinter_rewarded": true, "gsinter_crosspromo": false})");
    // The second call brings equal settings and raises no event. Of the three updates in this
    // test, one refused, one taken and one unchanged, only the taken one is counted.
    provider.UpdateSettings();
    provider.UpdateSettings();
    EXPECT_EQ(provider.ActiveSettings(), (OnProgressInterShowSettings{60, true, true, false}));
    EXPECT_EQ(updates, 1);

    // Every value counts in the hash, as in equality.
    const std::hash<OnProgressInterShowSettings> hash;
    // Each entry departs from 180, true, true, true in a single field, so a field left out of the
    // hash would show up as an equal value. Only the interval is printed on failure, so the last
    // three entries read alike.
    for (const OnProgressInterShowSettings& other :
         {OnProgressInterShowSettings{181, true, true, true}, OnProgressInterShowSettings{180, false, true, true},
          OnProgressInterShowSettings{180, true, false, true}, OnProgressInterShowSettings{180, true, true, false}}) {
        EXPECT_NE(hash(other), hash({})) << other.showInterval;
    }
}

// A window that offers a place for the cross promotion, with a readiness the test switches by
// hand.
struct PromoHost : test::BlankWindow<PromoHost>, ICrossPromoPlacement {
    std::string ScreenId() const override { return "host"; }
    bool IsReadyForCrossPromo() const override { return isReady; }
    bool isReady = false;
};

TEST_F(AdsTest, TheCrossPromotionHasOneAttemptASession) {
    Start();
    auto& manager = Bind<CrossPromoManager>();
    EnterScene(ProjectScenes::Menu);
    PromoHost& host = *Windows().Open<PromoHost>();

    // This try finds a host that is not ready, yet it uses up the session's one attempt. The
    // second try therefore shows nothing, although the host is ready by then; the frames after it
    // give a delayed ad time to appear.
    manager.TryShowCrossPromo();
    host.isReady = true;
    manager.TryShowCrossPromo();
    RunFrames(3);
    EXPECT_FALSE(Service<IAdsManager>().IsCrossPromoShown());

    // The new session state grants another attempt and also starts it: the test does not call
    // TryShowCrossPromo again.
    Service<IQuilAppController>().SessionStateChanged.Raise(QuilSessionState::merged);
    EXPECT_TRUE(RunUntil([] { return Service<IAdsManager>().IsCrossPromoShown(); }));
}

TEST_F(AdsTest, ALateSessionStateTriesTheCrossPromotionInTheMainLoop) {
    Start();
    auto& manager = Bind<CrossPromoManager>();
    EnterScene(ProjectScenes::Menu);
    Windows().Open<PromoHost>()->isReady = true;

    // Right after the event the attempt is still unused, as CanShowCrossPromo tells, so nothing
    // was shown from inside the event handler. The promotion comes in a later frame.
    Service<IQuilAppController>().SessionStateChanged.Raise(QuilSessionState::stopped);
    EXPECT_TRUE(manager.CanShowCrossPromo());
    EXPECT_TRUE(RunUntil([] { return Service<IAdsManager>().IsCrossPromoShown(); }));
}

}  // namespace

}  // namespace veltrix::game_services
