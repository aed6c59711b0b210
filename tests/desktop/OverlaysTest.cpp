/*
 * Opens the desktop overlays that stand in for ads, the rating dialog, web links and local pages,
 * then checks what they show and which events the game receives. Calls go through the platform
 * services or `Application`, frames or skipped time let them take effect, and `Overlays()` gives
 * the top overlay to read or press. One fixture gathers ad states and focus changes in a single
 * string, so a comparison proves their order as well as their presence. The other runs one
 * scenario per device language.
 */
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
    // Subscribing comes after the ads are enabled and the first frames have run, so whatever those
    // raise stays out of `heard`.
    OverlaysTest() {
        ads.SetInterstitialEnable(true);
        ads.SetRewardedEnable(true);
        ads.SetCrossPromoEnable(true);
        RunFrames();
        // Each event adds its name and a space, which is why the expected strings end in a space.
        ads.RewardedStateChanged.Subscribe(this, [this](AdState state) { heard += EnumName(state) + " "; });
        Application::FocusChanged().Subscribe(this, [this](bool hasFocus) { heard += hasFocus ? "focus " : "blur "; });
    }

    IAdsManager& ads = Service<IAdsManager>();
    std::string heard;
};

/// The stand-ins play ads that a network shows in the device's language, not in English everywhere.
struct AdLanguageCase {
    // The device's language as a system may spell it: "es", "de-DE" or "fr_FR.UTF-8".
    std::string language;
    // The banner's label texts in component order, each followed by a bar, such as "Ad|Placeholder
    // banner|".
    std::string banner;
    /// The badge, title, text and button of a full-screen ad, then of a video a second in, then of the paid one.
    std::string interstitial;
    // Taken 1.1 s into a three-second video: 1.9 s are left, and the title counts them as 2.
    std::string video;
    std::string earned;
    /// The title of another game's promotion.
    std::string promo;

    // GoogleTest finds this by argument-dependent lookup and names a failing case by its language
    // instead of dumping the struct's bytes.
    friend void PrintTo(const AdLanguageCase& adCase, std::ostream* out) { *out << adCase.language; }
};

class AdLanguageTest : public test::PlatformFixture, public WithParamInterface<AdLanguageCase> {
protected:
    // The language has to reach the base constructor, because the platform starts there.
    // `GetParam()` is static and its value is set before the fixture is built, so it can be read
    // this early.
    AdLanguageTest() : PlatformFixture(Start::Now, {.language = GetParam().language}) {
        ads.SetBannerEnable(true);
        ads.SetInterstitialEnable(true);
        ads.SetRewardedEnable(true);
        ads.SetCrossPromoEnable(true);
        RunFrames();
    }

    // Flattens the top overlay into one string, badge first and buttons last, each part followed
    // by a bar: "Placeholder ad|Ad break|…|Close|". With no overlay open it gives "none", so a
    // missing ad shows up as a readable mismatch rather than a null dereference.
    std::string TopTexts() const {
        const Overlay* top = Overlays().Top();
        if (!top) return "none";
        std::string texts = top->adLabel + "|" + top->title + "|" + top->text + "|";
        for (const OverlayButton& button : top->buttons) texts += button.label + "|";
        return texts;
    }

    IAdsManager& ads = Service<IAdsManager>();
};

TEST_P(AdLanguageTest, EveryAdSpeaksTheDevicesLanguage) {
    ads.ShowBanner(QuilBannerPosition::bottom, "game");
    RunFrames();
    ASSERT_TRUE(Overlays().IsBannerShown());
    std::string texts;
    for (const Label* label : Overlays().Banner()->GetComponentsInChildren<Label>()) texts += label->Text() + "|";
    EXPECT_EQ(texts, GetParam().banner);

    // Unasked ads must be five minutes apart, counted from the start too, so 301 s just clears the
    // 300 s gap.
    Clock::Skip(TimeSpan::FromSeconds(301));
    ASSERT_TRUE(ads.ShowInterstitial("level_end"));
    RunFrames();
    EXPECT_EQ(TopTexts(), GetParam().interstitial);
    // The same "Close" works in every language of the suite, so the press does not go by the
    // translated label.
    Overlays().Press("Close");

    // The promotion shares its gap with the interstitial just shown, hence a second skip. The
    // rewarded video below is asked for by the player and needs none.
    Clock::Skip(TimeSpan::FromSeconds(301));
    ASSERT_TRUE(ads.ShowCrossPromo());
    RunFrames();
    ASSERT_NE(Overlays().Top(), nullptr);
    EXPECT_EQ(Overlays().Top()->title, GetParam().promo);
    Overlays().Press("Close");

    ASSERT_TRUE(ads.ShowRewardedVideo("hint"));
    RunFor(1.1);
    EXPECT_EQ(TopTexts(), GetParam().video);
    // Brings the video to 3.2 s, past the three seconds that earn the reward, so title and button
    // both change.
    RunFor(2.1);
    EXPECT_EQ(TopTexts(), GetParam().earned);
}

/// Arabic comes joined and in visual order.
AdLanguageCase ArabicCase() {
    // Each text is shaped on its own and the bars are added afterwards, so that reordering cannot
    // move a bar. Hindu numerals are off, so the countdown expects a plain 2.
    const auto shaped = [](std::string_view text) {
        return core::ArabicFixerTool::FixLine(text, {.useHinduNumbers = false});
    };
    const std::string ad = shaped("إعلان تجريبي") + "|";
    const std::string video = shaped("على الهاتف، سيعرض هنا فيديو قصير.") + "|";
    // The banner's text precedes its badge here, the reverse of the other languages, because the
    // Arabic badge is the second label and sits on the right.
    return {"ar",
            shaped("لافتة تجريبية") + "|" + shaped("إعلان") + "|",
            ad + shaped("فاصل إعلاني") + "|" + shaped("على الهاتف، سيظهر هنا إعلان بملء الشاشة.") + "|" +
                shaped("إغلاق") + "|",
            ad + shaped("المكافأة بعد 2") + "|" + video + shaped("تخطي المكافأة") + "|",
            ad + shaped("حصلت على المكافأة") + "|" + video + shaped("إغلاق") + "|",
            shaped("المزيد من الألغاز")};
}

// The pt-BR case repeats the English texts word for word: a language without texts of its own
// falls back to English. The names mix hyphens, an underscore with an encoding, and a bare
// language, so their parsing is exercised too.
INSTANTIATE_TEST_SUITE_P(
    Languages, AdLanguageTest,
    Values(AdLanguageCase{"en-US", "Ad|Placeholder banner|",
                          "Placeholder ad|Ad break|On a phone, a full-screen ad would appear here.|Close|",
                          "Placeholder ad|Reward in 2|On a phone, a short video would play here.|Skip reward|",
                          "Placeholder ad|Reward earned|On a phone, a short video would play here.|Close|",
                          "More puzzles"},
           AdLanguageCase{"de-DE", "Anzeige|Platzhalter-Banner|",
                          "Platzhalter-Anzeige|Werbepause|Auf einem Handy erschiene hier eine Vollbild-Anzeige.|"
                          "Schließen|",
                          "Platzhalter-Anzeige|Belohnung in 2|Auf einem Handy liefe hier ein kurzes Video.|"
                          "Belohnung überspringen|",
                          "Platzhalter-Anzeige|Belohnung erhalten|Auf einem Handy liefe hier ein kurzes Video.|"
                          "Schließen|",
                          "Mehr Rätsel"},
           AdLanguageCase{"fr_FR.UTF-8", "Pub|Bannière factice|",
                          "Pub factice|Page de pub|Sur un téléphone, une pub plein écran s'afficherait ici.|Fermer|",
                          "Pub factice|Récompense dans 2|Sur un téléphone, une courte vidéo serait diffusée ici.|"
                          "Passer la récompense|",
                          "Pub factice|Récompense obtenue|Sur un téléphone, une courte vidéo serait diffusée ici.|"
                          "Fermer|",
                          "Plus de puzzles"},
           AdLanguageCase{"es", "Anuncio|Banner de muestra|",
                          "Anuncio de muestra|Pausa publicitaria|En un teléfono, aquí aparecería un anuncio a "
                          "pantalla completa.|Cerrar|",
                          "Anuncio de muestra|Recompensa en 2|En un teléfono, aquí se reproduciría un vídeo "
                          "corto.|Saltar recompensa|",
                          "Anuncio de muestra|Recompensa obtenida|En un teléfono, aquí se reproduciría un vídeo "
                          "corto.|Cerrar|",
                          "Más puzles"},
           AdLanguageCase{"ru-RU", "Реклама|Баннер-заглушка|",
                          "Реклама-заглушка|Рекламная пауза|На телефоне здесь появилась бы полноэкранная "
                          "реклама.|Закрыть|",
                          "Реклама-заглушка|Награда через 2|На телефоне здесь шло бы короткое видео.|"
                          "Пропустить награду|",
                          "Реклама-заглушка|Награда получена|На телефоне здесь шло бы короткое видео.|Закрыть|",
                          "Больше головоломок"},
           AdLanguageCase{"pt-BR", "Ad|Placeholder banner|",
                          "Placeholder ad|Ad break|On a phone, a full-screen ad would appear here.|Close|",
                          "Placeholder ad|Reward in 2|On a phone, a short video would play here.|Skip reward|",
                          "Placeholder ad|Reward earned|On a phone, a short video would play here.|Close|",
                          "More puzzles"},
           ArabicCase()));

TEST_F(OverlaysTest, AnArabicBannerComesShapedWithItsBadgeOnTheRight) {
    Overlays().ShowBanner(false, 0, 150, "ar");
    RunFrames();
    const auto labels = Overlays().Banner()->GetComponentsInChildren<Label>();
    // The count is asserted first because both labels are then taken by index.
    ASSERT_EQ(labels.size(), 2u);
    const Label& text = *labels[0];
    const Label& badge = *labels[1];
    EXPECT_EQ(badge.Text(), core::ArabicFixerTool::FixLine("إعلان", {.useHinduNumbers = false}));
    // Guards the comparison above, which would also hold if the shaping tool returned its input
    // unchanged.
    EXPECT_NE(badge.Text(), "إعلان") << "joined and in visual order";
    EXPECT_GT(test::FrameOf(badge.GetNode()).x, test::FrameOf(text.GetNode()).x);
}

TEST_F(OverlaysTest, ARewardedAdPaysAfterThreeSeconds) {
    ASSERT_TRUE(ads.ShowRewardedVideo("hint"));
    RunFor(2.9);
    // At 2.9 s the reward is not yet due. Focus leaves the game between "showing" and "shown", so
    // a game that pauses on blur has done so before the ad is up.
    EXPECT_EQ(heard, "showing blur shown ");
    // 2.9 s and 0.3 s make 3.2 s. "completed" must come before "closed", and focus returns last.
    RunFor(0.3);
    Overlays().Press("Close");
    EXPECT_EQ(heard, "showing blur shown completed closed focus ");
}

// Both ads are watched for 2.5 s. If the first one's time carried over, the second would stand at
// 5 s and "completed" would appear in `heard`.
TEST_F(OverlaysTest, ASkippedAdPaysNothingAndDoesNotHurryTheNext) {
    ads.ShowRewardedVideo("hint");
    RunFor(2.5);
    Overlays().Press("Close");
    ads.ShowRewardedVideo("hint");
    RunFor(2.5);
    EXPECT_EQ(heard, "showing blur shown closed focus showing blur shown ");
}

TEST_F(OverlaysTest, UnaskedAdsKeepFiveMinutesApart) {
    // Nothing has been shown yet, but the gap also runs from the start. Since the first call must
    // return false, the promotion is tried as well.
    EXPECT_FALSE(ads.ShowInterstitial("start") || ads.ShowCrossPromo());
    Clock::Skip(TimeSpan::FromSeconds(301));
    // The gap has passed by now, so being offline is the one thing left to hold the interstitial
    // back.
    Application::SetOnline(false);
    EXPECT_FALSE(ads.IsInterstitialReady("offline") || ads.IsRewardedReady("offline"));
    Application::SetOnline(true);

    ASSERT_TRUE(ads.ShowInterstitial("win"));
    RunFrames();
    Overlays().Press("Close");
    // 298 s after the ad falls short of 300 for the interstitial and the promotion alike, while
    // the rewarded ad stays ready. The 3 s added below make 301.
    Clock::Skip(TimeSpan::FromSeconds(298));
    EXPECT_FALSE(ads.IsInterstitialReady("win") || ads.ShowCrossPromo());
    EXPECT_TRUE(ads.IsRewardedReady("hint"));
    Clock::Skip(TimeSpan::FromSeconds(3));
    EXPECT_TRUE(ads.IsInterstitialReady("win"));
}

TEST_F(OverlaysTest, TheGameGetsNeitherFocusNorBackWhileOneIsOpen) {
    bool gameSawBack = false;
    // Samples the back key in every update, since a press that leaked to the game might be visible
    // for a single frame.
    Engine::EveryFrame(FramePhase::Update, {this, [&] { gameSawBack |= Input::BackPressed(); }});
    RateUsHelper::ShowRateUsDialog();
    // The link opens on top of the rating dialog, so two overlays are stacked when the window goes
    // to the background and returns.
    Application::OpenUrl("https://example.com");
    Desktop().GoToBackground();
    Desktop().GoToForeground();

    Input::FeedBack();
    RunFrames();
    // One back press closes just the top overlay. A single "blur " shows that neither the second
    // overlay nor the trip to the background sent another focus event.
    EXPECT_EQ(TopOverlay(), "rating");
    EXPECT_EQ(heard, "blur ");
    Input::FeedBack();
    RunFrames();
    // Focus returns once the last overlay has closed.
    EXPECT_EQ(heard, "blur focus ");
    EXPECT_FALSE(gameSawBack);
}

TEST_F(OverlaysTest, ALocalPageShowsItsSectionsAndAnyOtherLinkItsAddress) {
    const std::filesystem::path file = DataFolder() / "licenses.md";
    // The stream is a temporary, destroyed at the end of this statement, so the text is flushed to
    // disk before the page is opened.
    std::ofstream(file)
        << "# Licences\n\nBuilt on these.\n\n## libz 1.3\n\nFiles: *\n <a@b.c>\n .\n\n## libpng 1.6\nZlib\n";
    Application::OpenUrl("file://" + file.string());
    ASSERT_EQ(TopOverlay(), "page");
    // Refers to the open overlay itself, so everything is read from it before "Close" is pressed.
    const Overlay& page = *Overlays().Top();
    EXPECT_EQ(page.title, "Licences");
    EXPECT_EQ(page.text, "Built on these.");
    ASSERT_EQ(page.rows.size(), 2u);
    EXPECT_EQ(page.rows[0].title, "libz 1.3");
    // Blank lines around a section are trimmed, but its inner line breaks, leading spaces and
    // angle brackets stay as written.
    EXPECT_EQ(page.rows[0].text, "Files: *\n <a@b.c>\n .");
    EXPECT_EQ(page.rows[1].text, "Zlib");
    Overlays().Press("Close");

    // A file address that leads to no page is treated like a web link: the overlay shows the
    // address.
    for (const std::string url : {"https://example.com", "file:///no/such/page.md"}) {
        Application::OpenUrl(url);
        ASSERT_EQ(TopOverlay(), "link");
        EXPECT_EQ(Overlays().Top()->text, url);
        Overlays().Press("Close");
    }
}

TEST_F(OverlaysTest, TheRatingDialogComesAfterItsDelayAndReportsTheOutcome) {
    auto& utils = Service<IQuilUtils>();
    // Dialog states go into the same string as the focus events, so the last check covers how the
    // two interleave.
    utils.RateDialogStateChanged.Subscribe(this, [this](RateDialogState state) { heard += EnumName(state) + " "; });

    EXPECT_TRUE(utils.ShowRateDialog(2000));
    EXPECT_THAT(TakeNativeCalls("Rate"), ElementsAre(R"(RateDialogShow({"show_delay_ms":2000}))"));
    // The delay is 2000 ms: at 1.9 s nothing may be open, and at 2.1 s the dialog must be there to
    // take the star.
    RunFor(1.9);
    EXPECT_EQ(TopOverlay(), "");
    RunFor(0.2);
    Overlays().PressStar(5);
    EXPECT_EQ(heard, "blur shown rated closed focus ");
}

}  // namespace
}  // namespace veltrix::desktop
