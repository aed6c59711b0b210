#include <fstream>

#include "core/text/ArabicFixerTool.h"
#include "desktop/overlays/LocalPage.h"
#include "engine/base/Clock.h"
#include "engine/scene/Application.h"
#include "engine/scene/Input.h"
#include "engine/ui/graphics/Label.h"
#include "platform/ads/IAdsManager.h"
#include "platform/device/NativeDevice.h"
#include "platform/utils/IQuilUtils.h"
#include "support/engine/UiTest.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::desktop {
namespace {

using namespace testing;
using namespace platform;

class OverlaysTest : public test::PlatformFixture {
protected:
    OverlaysTest() {
        ads.SetInterstitialEnable(true);
        ads.SetRewardedEnable(true);
        ads.SetCrossPromoEnable(true);
        RunFrames();
        ads.RewardedStateChanged.Subscribe(this, [this](AdState state) { heard += EnumName(state) + " "; });
        Application::FocusChanged().Subscribe(this, [this](bool hasFocus) { heard += hasFocus ? "focus " : "blur "; });
    }

    IAdsManager& ads = Service<IAdsManager>();
    std::string heard;
};

/// The banner stands in for an ad that a network shows in the device's language, not in English everywhere.
class BannerLanguageTest : public test::PlatformFixture,
                           public WithParamInterface<std::pair<std::string, std::string>> {
protected:
    BannerLanguageTest() : PlatformFixture(Start::Now, {.language = GetParam().first}) {}
};

TEST_P(BannerLanguageTest, TheBannerSpeaksTheDevicesLanguage) {
    IAdsManager& ads = Service<IAdsManager>();
    ads.SetBannerEnable(true);
    ads.ShowBanner(QuilBannerPosition::bottom, "game");
    RunFrames();
    ASSERT_TRUE(Overlays().IsBannerShown());
    std::string texts;
    for (const Label* label : Overlays().Banner()->GetComponentsInChildren<Label>()) texts += label->Text() + "|";
    EXPECT_EQ(texts, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, BannerLanguageTest,
    Values(std::pair{"en-US", "Ad|Placeholder banner|"}, std::pair{"de-DE", "Anzeige|Platzhalter-Banner|"},
           std::pair{"fr_FR.UTF-8", "Pub|Bannière factice|"}, std::pair{"es", "Anuncio|Banner de muestra|"},
           std::pair{"ru-RU", "Реклама|Баннер-заглушка|"}, std::pair{"pt-BR", "Ad|Placeholder banner|"}));

TEST_F(OverlaysTest, AnArabicBannerComesShapedWithItsBadgeOnTheRight) {
    Overlays().ShowBanner(false, 0, 150, "ar");
    RunFrames();
    const auto labels = Overlays().Banner()->GetComponentsInChildren<Label>();
    ASSERT_EQ(labels.size(), 2u);
    const Label& text = *labels[0];
    const Label& badge = *labels[1];
    EXPECT_EQ(badge.Text(), core::ArabicFixerTool::FixLine("إعلان", {.useHinduNumbers = false}));
    EXPECT_NE(badge.Text(), "إعلان") << "joined and in visual order";
    EXPECT_GT(test::FrameOf(badge.GetNode()).x, test::FrameOf(text.GetNode()).x);
}

TEST_F(OverlaysTest, ARewardedAdPaysAfterThreeSeconds) {
    ASSERT_TRUE(ads.ShowRewardedVideo("hint"));
    RunFor(2.9);
    EXPECT_EQ(heard, "showing blur shown ");
    RunFor(0.3);
    Overlays().Press("Close");
    EXPECT_EQ(heard, "showing blur shown completed closed focus ");
}

TEST_F(OverlaysTest, ASkippedAdPaysNothingAndDoesNotHurryTheNext) {
    ads.ShowRewardedVideo("hint");
    RunFor(2.5);
    Overlays().Press("Close");
    ads.ShowRewardedVideo("hint");
    RunFor(2.5);
    EXPECT_EQ(heard, "showing blur shown closed focus showing blur shown ");
}

TEST_F(OverlaysTest, UnaskedAdsKeepFiveMinutesApart) {
    EXPECT_FALSE(ads.ShowInterstitial("start") || ads.ShowCrossPromo());
    Clock::Skip(TimeSpan::FromSeconds(301));
    Application::SetOnline(false);
    EXPECT_FALSE(ads.IsInterstitialReady("offline") || ads.IsRewardedReady("offline"));
    Application::SetOnline(true);

    ASSERT_TRUE(ads.ShowInterstitial("win"));
    RunFrames();
    Overlays().Press("Close");
    Clock::Skip(TimeSpan::FromSeconds(298));
    EXPECT_FALSE(ads.IsInterstitialReady("win") || ads.ShowCrossPromo());
    EXPECT_TRUE(ads.IsRewardedReady("hint"));
    Clock::Skip(TimeSpan::FromSeconds(3));
    EXPECT_TRUE(ads.IsInterstitialReady("win"));
}

TEST_F(OverlaysTest, TheGameGetsNeitherFocusNorBackWhileOneIsOpen) {
    bool gameSawBack = false;
    Engine::EveryFrame(FramePhase::Update, {this, [&] { gameSawBack |= Input::BackPressed(); }});
    RateUsHelper::ShowRateUsDialog();
    Application::OpenUrl("https://example.com");
    Desktop().GoToBackground();
    Desktop().GoToForeground();

    Input::FeedBack();
    RunFrames();
    EXPECT_EQ(TopOverlay(), "rating");
    EXPECT_EQ(heard, "blur ");
    Input::FeedBack();
    RunFrames();
    EXPECT_EQ(heard, "blur focus ");
    EXPECT_FALSE(gameSawBack);
}

TEST_F(OverlaysTest, ALocalPageShowsItsSectionsAndAnyOtherLinkItsAddress) {
    const std::filesystem::path file = DataFolder() / "licenses.md";
    std::ofstream(file)
        << "# Licences\n\nBuilt on these.\n\n## libz 1.3\n\nFiles: *\n <a@b.c>\n .\n\n## libpng 1.6\nZlib\n";
    Application::OpenUrl("file://" + file.string());
    ASSERT_EQ(TopOverlay(), "page");
    const Overlay& page = *Overlays().Top();
    EXPECT_EQ(page.title, "Licences");
    EXPECT_EQ(page.text, "Built on these.");
    ASSERT_EQ(page.rows.size(), 2u);
    EXPECT_EQ(page.rows[0].title, "libz 1.3");
    EXPECT_EQ(page.rows[0].text, "Files: *\n <a@b.c>\n .");
    EXPECT_EQ(page.rows[1].text, "Zlib");
    Overlays().Press("Close");

    for (const std::string url : {"https://example.com", "file:///no/such/page.md"}) {
        Application::OpenUrl(url);
        ASSERT_EQ(TopOverlay(), "link");
        EXPECT_EQ(Overlays().Top()->text, url);
        Overlays().Press("Close");
    }
}

TEST_F(OverlaysTest, TheRatingDialogComesAfterItsDelayAndReportsTheOutcome) {
    auto& utils = Service<IQuilUtils>();
    utils.RateDialogStateChanged.Subscribe(this, [this](RateDialogState state) { heard += EnumName(state) + " "; });

    EXPECT_TRUE(utils.ShowRateDialog(2000));
    EXPECT_THAT(TakeNativeCalls("Rate"), ElementsAre(R"(RateDialogShow({"show_delay_ms":2000}))"));
    RunFor(1.9);
    EXPECT_EQ(TopOverlay(), "");
    RunFor(0.2);
    Overlays().PressStar(5);
    EXPECT_EQ(heard, "blur shown rated closed focus ");
}

}  // namespace
}  // namespace veltrix::desktop
