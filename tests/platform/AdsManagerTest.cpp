/*
 * Drives the ads manager against a simulated native module. A test configures the module with
 * JSON, sends it state messages or presses buttons on its overlays, and then compares the recorded
 * native calls and the states that reached the callbacks. Taking the recorded calls also empties
 * the record, so a check sees what happened since the last take. Messages and module answers need
 * frames to pass before they show up.
 */
#include "engine/scene/Application.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "platform/ads/AdsManager.h"
#include "platform/ads/BannerRectHandler.h"
#include "platform/app/QuilAppController.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::platform {
namespace {

using namespace testing;

class AdsManagerTest : public test::PlatformFixture {
protected:
    AdsManagerTest() { ConfigureNative("Ads", R"({"interval":0})"); }

    // Looked up again on each call rather than kept, because some tests restart the platform and
    // bind another manager.
    static IAdsManager& Ads() { return Service<IAdsManager>(); }
    template <class State = AdState>
    Callback<State> Into(std::string& log) {
        // The log is captured by reference and must outlive the last state sent to this callback.
        // Each state adds its name and a blank, so two states read as "showing noads ".
        return {this, [&log](State state) { log += EnumName(state) + " "; }};
    }
    // "Interstitial" becomes the message KAInterstitialStateChanged. The state is pasted into the
    // JSON as it is, so it must not need escaping.
    static void SendState(const std::string& format, const std::string& state) {
        SendNative("KA" + format + "StateChanged", R"({"state":")" + state + R"("})");
    }
};

TEST_F(AdsManagerTest, BeforeTheModuleIsReadyAdsAreRefusedAndTheBannerWaits) {
    for (const bool isCancelled : {false, true}) {
        RestartPlatform(Start::Later);
        Screen::SetMetrics({.size = {1080, 1920}, .scale = 3});
        BindPlatform();
        // Switching an ad kind on before the module is ready can throw, as the rewarded switch
        // shows below, so the banner is enabled from the readiness callback.
        Ads().Initialized().Subscribe(this, [](auto&) { Ads().SetBannerEnable(true); });

        std::string states;
        Ads().ShowInterstitial("early", Into(states));
        EXPECT_EQ(states, "noads ");
        EXPECT_THAT([] { Ads().SetRewardedEnable(true); }, ThrowsMessage<std::exception>(StrEq("Ads not initialized")));
        EXPECT_EQ(Ads().GetBannerHeight(), 0);
        // The two rectangles differ so that the replayed calls can be told apart: on a screen 1920
        // high, 0.05 gives 96 pixels and 0.1 gives 192. The height is known from the rectangle
        // even before the module is ready.
        Ads().SetBannerNormalizedRect({0, 0.95f, 1, 0.05f}, false);
        Ads().SetBannerNormalizedRect({0, 0.9f, 1, 0.1f}, false);
        EXPECT_EQ(Ads().GetBannerHeight(), 192);
        Ads().ShowBanner(QuilBannerPosition::top, "replaced");
        // The later of two waiting shows is the one that must come out, with its own placement,
        // position and offset of 12. In the second round HideBanner cancels it, and no such call
        // may appear.
        Ads().ShowBanner(QuilBannerPosition::bottom, "game", 12);
        if (isCancelled) Ads().HideBanner();

        RunFrames(3);
        const auto calls = TakeNativeCalls("Ads");
        // Every early request is repeated, in order.
        EXPECT_THAT(calls, IsSupersetOf({"GetBannerHeight(96)", "GetBannerHeight(192)"}));
        EXPECT_LT(std::ranges::find(calls, "GetBannerHeight(96)"), std::ranges::find(calls, "GetBannerHeight(192)"));
        EXPECT_THAT(calls, Contains("ShowBanner(game, BOTTOM, 12)").Times(isCancelled ? 0 : 1));
        // Once the module is ready the height is no longer the 192 that the rectangle gave.
        EXPECT_EQ(Ads().GetBannerHeight(), 150);
        EXPECT_EQ(Ads().IsBannerShown(), !isCancelled);
        EXPECT_EQ(Overlays().IsBannerShown(), !isCancelled);
    }
}

TEST_F(AdsManagerTest, SwitchesReachTheModuleOnlyWhenTheyChange) {
    // All kinds are still switched off here. The exact call list below has no entry for this
    // banner or for the refused rewarded video, so neither reached the module.
    Ads().ShowBanner(QuilBannerPosition::bottom, "off");
    EXPECT_FALSE(Ads().IsInterstitialReady("off") || Ads().ShowRewardedVideo("off") || Ads().ShowCrossPromo());
    // The repeated true must add no call: four settings give three interstitial calls. Cross
    // promotion is started once, and switching it off and on again sends nothing more.
    for (const bool isEnabled : {true, true, false, true}) {
        Ads().SetInterstitialEnable(isEnabled);
        Ads().SetCrossPromoEnable(isEnabled);
    }
    EXPECT_THAT(TakeNativeCalls("Ads"),
                ElementsAre("EnableInterstitial()", "DisableInterstitial()", "EnableInterstitial()"));
    EXPECT_THAT(TakeNativeCalls("CrossPromo"), ElementsAre("CrossPromoInit()"));

    std::vector<bool> changes;
    Ads().ModuleBannerEnableChanged.Subscribe(this, [&](bool isEnabled) { changes.push_back(isEnabled); });
    // The first message brings no event, since the one change heard is false. The second leaves
    // banner_enabled out, and that counts as switched off. Cross promotion stays enabled although
    // neither message names it.
    SendNative("KAAdsStatusChanged", R"({"banner_enabled":true})");
    SendNative("KAAdsStatusChanged", R"({"rewarded_enabled":true})");
    EXPECT_THAT(changes, ElementsAre(false));
    EXPECT_TRUE(Ads().IsNativeRewardedEnabled() && Ads().IsNativeCrossPromoEnabled());
}

TEST_F(AdsManagerTest, ABottomBannerCanKeepOutOfTheUnsafeArea) {
    Ads().SetBannerEnable(true);
    Ads().SetSafeAreaBannerEnabled(true);
    // Neither show gives an offset. With the safe-area switch on, the bottom banner gets 16, while
    // the top one stays at 0.
    Ads().ShowBanner(QuilBannerPosition::bottom, "a");
    Ads().ShowBanner(QuilBannerPosition::top, "b");
    EXPECT_THAT(TakeNativeCalls("Ads"), IsSupersetOf({"ShowBanner(a, BOTTOM, 16)", "ShowBanner(b, TOP, 0)"}));
}

TEST_F(AdsManagerTest, AScreenReportsItsBannerAreaInFractionsOfTheScreen) {
    // SetLocalRotation below is given degrees, but std::cos needs radians.
    constexpr float kTen = 10 * kDegToRad;
    Screen::SetMetrics({.size = {800, 1600}, .scale = 2});
    Ref<BannerRectHandler> strip;
    Ref<Node> narrow;
    ui::Layer(0, ui::Box().Left(100).Right().Bottom(60).Height(40).With<BannerRectHandler>().Into(strip),
              ui::Box().Right().Top().Size(100).Into(narrow))
        .Build(nullptr);

    // At scale 2 the strip starts 200 of 800 pixels from the left, which gives 0.25, and its top
    // edge lies (60 + 40) * 2 = 200 pixels above the bottom, which gives 1400 / 1600 = 0.875. Its
    // height is 80 / 1600 = 0.05.
    EXPECT_EQ(GetNativeAdPos(*strip->GetNode()), (Rect{0.25f, 0.875f, 0.75f, 0.05f}));
    // The box covers just the right quarter of the width, yet the reported area runs from 0 to the
    // full width. Its height is kept: 200 / 1600 = 0.125.
    EXPECT_EQ(GetNativeAdPos(*narrow), (Rect{0, 0, 1, 0.125f}));

    // A turned strip gives the span between its top-left and bottom-right corners, not its upright box.
    Node& node = *strip->GetNode();
    node.SetLocalRotation(10);
    const Vec2 topLeft = LocalToScreen(node, {node.LocalRect().x, node.LocalRect().Max().y});
    const Rect turned = GetNativeAdPos(node);
    EXPECT_NEAR(turned.x, topLeft.x / 800, 1e-4f);
    // Screen coordinates grow upwards from the bottom, whereas the ad area is measured from the
    // top, hence the subtraction from 1.
    EXPECT_NEAR(turned.y, 1 - topLeft.y / 1600, 1e-4f);
    EXPECT_EQ(turned.width, 1);
    EXPECT_NEAR(turned.height, 80 * std::cos(kTen) / 1600, 1e-4f);
    // Turned back so that the height is the plain 0.05 * 1600 = 80 pixels again.
    node.SetLocalRotation(0);
    strip->Apply(Ads());
    EXPECT_EQ(Ads().GetBannerHeight(), 80);
}

TEST_F(AdsManagerTest, OneAdAtATimeAndItsCallbackHearsItToTheEnd) {
    Ads().SetInterstitialEnable(true);
    Ads().SetRewardedEnable(true);
    std::string first, second;
    Ads().ShowInterstitial("win", Into(first));
    // Refused at once with "noads" because the interstitial is already on its way. The same call
    // is accepted at the end, after that ad has closed.
    Ads().ShowRewardedVideo("hint", Into(second));
    RunFrames(3);
    // A state may come as a number: this message is what puts "clicked" into the log. The next two
    // add nothing, one because its spelling differs in case, the other because it belongs to the
    // rewarded format.
    SendState("Interstitial", "4");
    SendState("Interstitial", "Shown");
    SendState("Rewarded", "idle");
    EXPECT_TRUE(Ads().IsInterstitialShown());
    Overlays().Press("Close");
    // Arrives after "closed", which ended the show, so the callback no longer hears it.
    SendState("Interstitial", "cached");

    EXPECT_EQ(first, "showing shown clicked completed closed ");
    EXPECT_FALSE(Ads().IsInterstitialShown());
    Ads().ShowRewardedVideo("hint", Into(second));
    EXPECT_EQ(second, "noads showing ");
}

TEST_F(AdsManagerTest, AnAcceptedShowThatComesToNothingBlocksNoLaterAd) {
    Ads().SetRewardedEnable(true);
    ConfigureNative("Ads", R"({"fail_after_accept":true})");
    RunFrames();
    std::vector<bool> shownAtEachState;
    // Reads the flag from inside the event. It must already be false when "noads" is announced, so
    // that a listener can start another ad right there.
    Ads().RewardedStateChanged.Subscribe(this, [&](AdState) { shownAtEachState.push_back(Ads().IsRewardedShown()); });

    std::string states;
    Ads().ShowRewardedVideo("hint", Into(states));
    RunFrames();
    Ads().ShowRewardedVideo("hint", Into(states));
    RunFrames();
    EXPECT_EQ(states, "showing noads showing noads ");
    EXPECT_THAT(shownAtEachState, ElementsAre(true, false, true, false));

    ConfigureNative("Ads", R"({"fail_after_accept":null})");
    // A show without a callback is allowed. A plain "idle" is enough to end it, though neither
    // "closed" nor "noads" has come.
    Ads().ShowRewardedVideo("hint", {});
    SendState("Rewarded", "idle");
    EXPECT_FALSE(Ads().IsRewardedShown());
}

TEST_F(AdsManagerTest, TheScreenRotatorHearsEveryShowAndEveryAdState) {
    struct Rotator : Object, IAdsScreenRotator {
        void BeforeShowCall() override { log += "before "; }
        void OnAdsStateChanged(AdState state) override { log += EnumName(state) + " "; }
        std::string log;
    } rotator;
    RestartPlatform(Start::Later);
    ConfigureNative("Ads", R"({"interval":0})");
    ConfigureNative("CrossPromo", R"({"interval":0})");
    test::TestContext::Get().BindWithImplementation<IQuilAppController>(std::make_shared<QuilAppController>());
    // Bound by hand instead of through BindPlatform, because the manager has to be given this
    // test's rotator.
    test::TestContext::Get().BindWithImplementation<IAdsManager>(std::make_shared<AdsManager>(Ref(&rotator)));
    ASSERT_TRUE(RunUntil([] { return Service<AdsManager>().IsInitialized(); }));
    Ads().SetInterstitialEnable(true);
    Ads().SetCrossPromoEnable(true);

    EXPECT_TRUE(Ads().ShowInterstitial("win"));
    RunFrames(3);
    Overlays().Press("Close");
    EXPECT_TRUE(Ads().ShowCrossPromo());
    EXPECT_FALSE(Ads().ShowRewardedVideo("off"));

    // The interstitial gives "before" and its four states. Cross promotion gives just the second
    // "before", as its states are of another type, and the refused rewarded video gives nothing.
    EXPECT_EQ(rotator.log, "before showing shown completed closed before ");
}

TEST_F(AdsManagerTest, AProviderStartsTheModuleWithItsLogSwitchAndReportsThroughWhatWasSet) {
    const auto provider = AdsProviderFactory::Create();
    int readiness = 0;
    std::vector<bool> bannerCalls;
    provider->SetInitialized({this, [&] { ++readiness; }});
    provider->SetBannerShowHideCall({this, [&](bool isShown) { bannerCalls.push_back(isShown); }});
    EXPECT_TRUE(provider->Initialized());
    // Empties the record, so that the next check sees the calls made by Initialize alone.
    TakeNativeCalls("Ads");
    provider->Initialize(true);
    EXPECT_THAT(TakeNativeCalls("Ads"), ElementsAre(R"(AdsInit({"logs":True}))"));
    RunFrames(3);
    EXPECT_EQ(readiness, 1);
    provider->ShowBanner(QuilBannerPosition::top, "game", std::nullopt);
    provider->HideBanner();
    EXPECT_THAT(bannerCalls, ElementsAre(true, false));
}

TEST_F(AdsManagerTest, TheMediationDebuggerOpensFromTheManager) {
    Ads().ShowMaxMediationDebugger();
    EXPECT_THAT(TakeNativeCalls("Ads"), Contains("ShowMaxMediationDebugger()"));
    EXPECT_EQ(TopOverlay(), "ads_debugger");
}

TEST_F(AdsManagerTest, CrossPromotionHasItsOwnStates) {
    ConfigureNative("CrossPromo", R"({"interval":0})");
    Ads().SetCrossPromoEnable(true);
    std::string states;
    Ads().ShowCrossPromo(Into<CrossPromoState>(states));
    // Refused while the first is still showing. Both callbacks write to one log, so "noAds" lands
    // between the first one's "showing" and "shown".
    Ads().ShowCrossPromo(Into<CrossPromoState>(states));
    RunFrames(3);
    EXPECT_TRUE(Ads().IsCrossPromoShown());
    Overlays().Press("Close");

    EXPECT_EQ(states, "showing noAds shown closed ");
    EXPECT_FALSE(Ads().IsCrossPromoShown());
}

}  // namespace
}  // namespace veltrix::platform
