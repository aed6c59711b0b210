/*
 * Checks the tournament banner from the provider that offers it to the look it shows and the
 * host's slots that hold it. A banner is built from the provider's creation data, initialised,
 * shown, subscribed and given focus, and then moves between its Locked, Active and Completed looks
 * as the tournament, the clock or the gradual launch changes. Tests change those sources, raise
 * the controller's update signal and run frames before reading the labels, colours and frames.
 * Settings, remote config and the gradual launch are set before the module starts.
 */
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "engine/assets/BundleWriter.h"
#include "engine/assets/Sprites.h"
#include "liveops/tournaments/TournamentsBannersProvider.h"
#include "liveops/tournaments/TournamentsModuleFixture.h"
#include "liveops/tournaments/banner/ClientTournamentsBannersController.h"
#include "liveops/tournaments/banner/TournamentUiBannerView.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/gradual/TournamentsGradualLaunchController.h"
#include "liveops/tournaments/leaderboards/LeaderboardPlayerEntry.h"
#include "liveops/tournaments/leaderboards/TournamentsThemedHelpers.h"
#include "liveops/tournaments/resources/TournamentsPresentation.h"
#include "liveops/tournaments/resources/TournamentsResourceLoader.h"
#include "localization/components/LocalizedRichTextField.h"
#include "support/engine/UiTest.h"
#include "themes/BundleThemesProvider.h"

namespace veltrix::tournaments {
namespace {

using State = TournamentUiBannerView::BannerState;

class TournamentsBannerTest : public test_support::TournamentsModuleFixture {
protected:
    /// As the carousel drives it: initialised, shown, subscribed and in focus.
    TournamentUiBannerView& ShowBanner(float width = 168) {
        const std::vector<banners::BannerCreationData> requests = _controller->BannersProvider()->GetVisibleBanners();
        // The count is checked without stopping, and at(0) below throws on an empty list, so a
        // missing banner ends the test instead of reading past the end.
        EXPECT_EQ(requests.size(), 1u);
        // In a slot of the carousel's, which the banner fills.
        Node* slot = test::Show(*this, ui::Element("Slot").Size(width, 200).Add(requests.at(0).viewTemplateGetter()));
        auto* banner = slot->GetComponentInChildren<TournamentUiBannerView>();
        // The data has to be in place before the calls that show and subscribe the banner, since
        // those choose and fill its look.
        banner->Initialize(requests[0].bannerData, {}, {});
        banner->SetScreenActive(true);
        banner->OnScreenShown();
        banner->Show();
        banner->Subscribe();
        banner->SetFocus(true);
        // Lets the look's first layout and its opening steps happen before a test reads texts or
        // frames.
        RunFrames(2);
        return *banner;
    }

    /// Behind the gradual gate at three of ten levels, its banner shown before the tournament unlocks, as it may be.
    TournamentUiBannerView& ShowLockedBanner() {
        Start(&_gradual);
        WaitForTournament().Data->SetBannerShown();
        TournamentUiBannerView& banner = ShowBanner();
        EXPECT_EQ(banner.CurrentBannerState(), State::Locked);
        return banner;
    }

    static std::string Text(const Label* label) { return label ? label->Text() : std::string("<none>"); }

    /// Calibrated, so that the player has a place, with the place shown on the banner.
    TournamentEvent& PlacedWithTheRankShown() {
        // Written before the start, so that the module already finds the switch when it reads its
        // config.
        SetRemoteConfig(R"({"tournaments_rank_on_banner_enabled": 1})");
        Start();
        TournamentEvent& tournament = WaitForTournament();
        // Three won levels are enough to calibrate the player, and a place is given only after
        // that.
        for (const int32_t arrows : {20, 22, 24}) Win(arrows);
        // Calibration alone is not enough: while an update is still pending, the place could
        // change under the test.
        RunUntil([&] { return tournament.IsCalibrated() && !tournament.WaitingForUpdate; });
        return tournament;
    }
};

// The older one-look banner only holds what its template hands it, and forgets a part that is destroyed.
TEST_F(TournamentsBannerTest, TheOlderBannerViewHoldsThePartsItsTemplateGivesIt) {
    Node* root = test::Show(*this, ui::View<TournamentsBannerView>([](TournamentsBannerView& view) {
        // One label is put into two fields on purpose, to show that the view merely refers to what
        // the template gives it and expects no part to be its own.
        return ui::Column(ui::Text("").Into(view.description).Into(view.timerText),
                          ui::Element("Badge").Into(view.badgeContainer));
    }));
    auto* view = root->GetComponent<TournamentsBannerView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->description, nullptr);
    EXPECT_EQ(view->description.Get(), view->timerText.Get());
    ASSERT_NE(view->badgeContainer, nullptr);
    EXPECT_EQ(view->badgeContainer->Name(), "Badge");
    EXPECT_EQ(view->button, nullptr);
    // Destroyed at once and not at the end of the frame, so the reference has to read as null on
    // the very next line.
    DestroyImmediate(view->badgeContainer.Get());
    EXPECT_EQ(view->badgeContainer, nullptr);
}

TEST_F(TournamentsBannerTest, WithoutABannerTypeTheBannerIsTheBundlesDefaultTemplate) {
    Start();
    WaitForTournament();
    TournamentUiBannerView& banner = ShowBanner();
    EXPECT_EQ(banner.TitleKey(), "tournaments_title");
    EXPECT_EQ(banner.ScoreKey(), "tournaments_banner_score");
    EXPECT_EQ(banner.CurrentBannerState(), State::Active);
}

TEST_F(TournamentsBannerTest, TheGamesBannerTypeTakesItsBundleTemplateAndWithoutOneThereIsNoBanner) {
    // The type is set before the start; the default bundle has a template for it, so the first
    // half of the test gets a real banner.
    _module.bannerType = "Main";
    Start();
    WaitForTournament();
    EXPECT_EQ(ShowBanner().TitleKey(), "tournaments_title");

    const auto& data = _controller->EventController()->ResourcesLoader().BundleDataController().CurrentBundleData();
    ASSERT_NE(data, nullptr);
    // The list now knows just the type "Other", so the game's "Main" has no match. The provider
    // still offers its one banner, but the getter yields an empty element.
    data->Settings.BannersUi = {{{.BannerType = "Other", .BannerPath = "banner"}}};
    const std::vector<banners::BannerCreationData> requests = _controller->BannersProvider()->GetVisibleBanners();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].viewTemplateGetter()) << "not the module's own look in place of the missing type";
}

TEST_F(TournamentsBannerTest, ActiveReadsTheTimeLeftAndTurnsCompletedUnderFourSeconds) {
    Start();
    TournamentEvent& tournament = WaitForTournament();
    TournamentUiBannerView& banner = ShowBanner();
    EXPECT_EQ(banner.CurrentBannerState(), State::Active);
    EXPECT_EQ(banner.CurrentState()->StateName(), "Active");
    EXPECT_TRUE(banner.Timer()->IsRunning());
    EXPECT_EQ(Text(banner.Timer()->Text()),
              TournamentsLocalizationController::FormatTime(TimeSpan::FromSeconds(SecondsLeft(tournament))));
    EXPECT_TRUE(tournament.Data->IsBannerShown());

    // Still four seconds: still Active.
    Clock::Skip(TimeSpan::FromSeconds(SecondsLeft(tournament) - 4));
    // Moving the clock does not by itself re-check the state here; the update signal makes the
    // banner look at the time left again.
    _controller->TournamentUpdated.Raise();
    EXPECT_EQ(banner.CurrentBannerState(), State::Active);
    Clock::Skip(TimeSpan::FromSeconds(1));
    _controller->TournamentUpdated.Raise();
    RunFrames();
    EXPECT_EQ(banner.CurrentBannerState(), State::Completed);
    EXPECT_EQ(banner.CurrentState()->StateName(), "Completed");
    EXPECT_FALSE(banner.Timer()->IsRunning());
    // The countdown is hidden as well as stopped, so no stale time stays on the Completed look.
    EXPECT_FALSE(banner.Timer()->GetNode()->IsActiveSelf());
}

// The mark beside the score follows the UI controller's rule: the bundle's star, and no cup without income modifiers.
TEST_F(TournamentsBannerTest, TheDescriptionsMarkIsTheBundlesStarAndNoCupWithoutModifiers) {
    for (const bool stars : {true, false}) {
        SCOPED_TRACE(stars);
        // The module is stopped and started again for each case, because the star setting has to
        // be in place when it starts.
        _module.Stop();
        _module.settings.UseStars = stars;
        Start();
        WaitForTournament();
        TournamentUiBannerView& banner = ShowBanner();
        ASSERT_EQ(banner.CurrentBannerState(), State::Active);
        // The search includes inactive nodes, since without stars the icon exists but is switched
        // off, and the test has to find it to prove that.
        const auto* icon =
            banner.CurrentState()->GetNode()->GetComponentInChildren<TournamentUiBannerSpecialIcon>(true);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->GetNode()->IsActiveSelf(), stars);
        if (stars) {
            EXPECT_EQ(icon->_image->GetSprite(),
                      _controller->EventController()->ResourcesLoader().GetSpecialSpriteStar(false));
        }
        // The parent is the slot made by ShowBanner. Taking it away keeps the next case from
        // running with two banners at once.
        Destroy(banner.GetNode()->Parent());
        RunFrames();
    }
}

TEST_F(TournamentsBannerTest, ALongerTournamentReadsInDaysAndHours) {
    Start();
    TournamentEvent& tournament = WaitForTournament();
    // Sets the time left to 53 hours and 30 seconds, which is two days and five hours. The spare
    // half minute keeps the frames run meanwhile from dropping it below 53 hours, where it would
    // read 04h.
    tournament.FinishDate += 53 * 3600 + 30 - SecondsLeft(tournament);
    TournamentUiBannerView& banner = ShowBanner();
    EXPECT_EQ(Text(banner.Timer()->Text()), "2d 05h");
}

TEST_F(TournamentsBannerTest, TheRankOnTheBannerShowsThePlaceOnceItIsSwitchedOn) {
    TournamentEvent& tournament = PlacedWithTheRankShown();
    ASSERT_TRUE(tournament.HasLeaderboards());
    TournamentUiBannerView& banner = ShowBanner();
    const auto* ranked = banner.GetNode()->GetComponentInChildren<TournamentsBannerContentRanked>();
    ASSERT_NE(ranked, nullptr);
    EXPECT_TRUE(ranked->GetNode()->IsActiveInHierarchy());
    // Gathered anew on every call, because an update can swap the medal for the plain badge and
    // with it the label that is on show.
    const auto shownLabels = [&] {
        std::vector<const Label*> labels;
        for (const Label* label : ranked->GetNode()->GetComponentsInChildren<Label>())
            if (label->GetNode()->IsActiveInHierarchy()) labels.push_back(label);
        return labels;
    };
    const int32_t place = tournament.GetPlayerRank(0);
    // Places count from zero inside and from one on the banner, so place 0 is shown as 1.
    const std::string number = std::to_string(place + 1);
    ASSERT_EQ(shownLabels().size(), 1u);
    EXPECT_EQ(shownLabels()[0]->Text(), number);

    // Within the prizes the badge is the place's medal with its number in the place's colour, as the leaderboard
    // draws the place; beyond them a plain badge, at least 48 wide.
    const RankInfo silver = DefaultRanksInfo()[1];
    auto& trophies = tournament.AvailableTrophies[LeaderboardType::total_score];
    // Gold ends just short of the player and silver takes him in. If his zero-based place is 2,
    // gold covers 0 and 1, and silver reaches 2.
    trophies = {{TrophyType::Gold, place, 1}, {TrophyType::Silver, place + 1, 2}};
    _controller->TournamentUpdated.Raise();
    ASSERT_EQ(shownLabels().size(), 1u);
    EXPECT_EQ(shownLabels()[0]->Text(), number);
    EXPECT_EQ(shownLabels()[0]->GetColor(), silver.color);
    const Image* medal = ranked->GetNode()->Find("TrophyBadge")->GetComponentInChildren<Image>();
    ASSERT_NE(medal, nullptr);
    EXPECT_EQ(medal->GetSprite(), Sprites::Get(silver.sprite));
    // White as a tint leaves the sprite's own colours as they are.
    EXPECT_EQ(medal->GetColor(), Color::White()) << "the medal as drawn";

    // Without silver the same place lies just beyond the prizes, so the medal has to go while the
    // number stays.
    trophies = {{TrophyType::Gold, place, 1}};
    _controller->TournamentUpdated.Raise();
    ASSERT_EQ(shownLabels().size(), 1u);
    EXPECT_EQ(shownLabels()[0]->Text(), number);
    EXPECT_FALSE(ranked->GetNode()->Find("TrophyBadge")->IsActiveSelf());
    EXPECT_GE(ranked->GetNode()->Width(), 48);
}

// The place chip once lay over the cup's halo: by 5 points on a phone's banner and 16 on a small phone's.
TEST_F(TournamentsBannerTest, ThePlaceChipAndTheCupStandApartOnEveryBannerWidth) {
    PlacedWithTheRankShown();
    // The widths run from a narrow banner to a roomy one, with the fixture's usual 168 among them.
    for (const float width : {140.0f, 162.0f, 168.0f, 220.0f}) {
        SCOPED_TRACE(width);
        TournamentUiBannerView& banner = ShowBanner(width);
        const Node* chip = banner.GetNode()->GetComponentInChildren<TournamentsBannerContentRanked>()->GetNode();
        ASSERT_TRUE(chip->IsActiveInHierarchy());
        const Node* halo = nullptr;
        // The halo is found by its node's name among the drawn parts, as there is no component of
        // its own to ask for.
        for (const Graphic* graphic : banner.GetNode()->GetComponentsInChildren<Graphic>())
            if (graphic->GetNode()->Name() == "Cup") halo = graphic->GetNode();
        ASSERT_NE(halo, nullptr);
        const Rect chipFrame = test::FrameOf(chip);
        const Rect haloFrame = test::FrameOf(halo);
        const Rect bannerFrame = test::FrameOf(banner.GetNode());
        // At least 4 points of space between the chip's right edge and the halo, and in the next
        // check at least 8 between the halo and the banner's right edge. On narrow banners the cup
        // therefore has to leave the middle.
        EXPECT_GE(haloFrame.x, chipFrame.x + chipFrame.width + 4) << "chip ends " << chipFrame.x + chipFrame.width;
        EXPECT_LE(haloFrame.x + haloFrame.width, bannerFrame.x + bannerFrame.width - 8);
        if (width >= 220)
            EXPECT_NEAR(haloFrame.Center().x, bannerFrame.Center().x, 0.5f) << "a roomy banner centres it";
        Destroy(banner.GetNode()->Parent());
        RunFrames();
    }
}

TEST_F(TournamentsBannerTest, ABannerBackInViewShowsTheScoreThatCameWhileItWasHidden) {
    Start();
    TournamentEvent& tournament = WaitForTournament();
    for (const int32_t arrows : {20, 22, 24}) Win(arrows);
    RunUntil([&] { return tournament.IsCalibrated() && !tournament.WaitingForUpdate; });
    TournamentUiBannerView& banner = ShowBanner();
    // Builds the expected ending from the tournament's current score on each call, so it turns
    // false as soon as a new score has come that the banner does not show yet. The space before
    // the number keeps a score of 24 from matching a text that ends in 124.
    const auto scoreShown = [&] {
        std::vector<std::string> texts;
        for (const Label* label : banner.CurrentState()->GetNode()->GetComponentsInChildren<Label>()) {
            if (label->GetNode()->IsActiveInHierarchy()) texts.push_back(label->Text());
        }
        const std::string score = std::to_string(tournament.GetCalibratedScore());
        return std::ranges::any_of(texts, [&](const std::string& text) { return text.ends_with(" " + score); });
    };
    ASSERT_TRUE(scoreShown());

    // The carousel hides the banner when it leaves, and the main menu its screen when another screen or a popup lies
    // over it; either way a won level's score comes in meanwhile.
    const std::vector<std::pair<std::function<void()>, std::function<void()>>> ways{
        {[&] { banner.Hide(); }, [&] { banner.Show(); }},
        {[&] { banner.OnScreenHidden(); }, [&] { banner.OnScreenShown(); }},
    };
    for (size_t way = 0; way < ways.size(); ++way) {
        SCOPED_TRACE(way);
        ways[way].first();
        const int32_t before = tournament.GetCalibratedScore();
        // The two rounds win with 30 and 31 arrows, so the second differs from the first and the
        // score has a reason to move again.
        Win(30 + static_cast<int32_t>(way));
        ASSERT_TRUE(
            RunUntil([&] { return tournament.GetCalibratedScore() != before && !tournament.WaitingForUpdate; }, 120));
        // Proves that the banner did not follow while hidden; otherwise the check after the return
        // would say nothing about the refresh on showing.
        ASSERT_FALSE(scoreShown());
        ways[way].second();
        RunFrames();
        EXPECT_TRUE(scoreShown());
    }
}

TEST_F(TournamentsBannerTest, ALockedBannerCountsUpThenUnlocksIntoActiveAndOffersThePromoToItsRules) {
    TournamentUiBannerView& banner = ShowLockedBanner();
    ASSERT_EQ(banner.CurrentBannerState(), State::Locked);
    TournamentEvent& tournament = *_controller->CurrentTournament();
    const Label* counter =
        banner.CurrentState()->GetNode()->GetComponentInChildren<TournamentUiBannerLockedButtonConfigurator>()->_text;
    // Long enough for the count to run from 0 up to the three levels reached.
    RunFor(0.6);
    EXPECT_EQ(Text(counter), "3/10");
    // The value shown is saved under the condition's id, 7, so that a later count can start from
    // what the player has already seen.
    EXPECT_EQ(tournament.Data->Progress().GradualLaunchShownValues->at(7), 3u);

    // The value goes up before the conditions are reported as reached, so the banner finds 10 of
    // 10 when it hears of it.
    _gradual.personal.conditions[0].currentValue = 10;
    _gradual.personal.Reach();
    EXPECT_TRUE(tournament.Data->Progress().HasFlag(TournamentFlags::GradualConditionsPassed));
    // Passing the conditions and having shown the unlock are two separate marks. The second stays
    // off until the player has seen the animation.
    EXPECT_FALSE(tournament.Data->Progress().HasFlag(TournamentFlags::GradualBannerAnimationShown));
    // Leaving and coming back starts the last count, since the Locked look animates on gaining
    // focus while shown.
    banner.SetFocus(false);
    banner.SetFocus(true);
    // The full count is already on show, but the look stays for a moment so that it can be read.
    // The change to Active falls between 1.3 and 1.5 seconds after the focus.
    RunFor(1.3);
    EXPECT_EQ(banner.CurrentBannerState(), State::Locked);
    EXPECT_EQ(Text(counter), "10/10");
    RunFor(0.2);
    EXPECT_EQ(banner.CurrentBannerState(), State::Active);
    // The countdown moves to the Active look's line with it.
    EXPECT_EQ(banner.Timer()->GetNode()->AnchoredPosition().y, -banner.CurrentState()->TimerTop());
    RunFor(0.5);
    // The Locked look has been taken out after the change, so one look is left and not two lying
    // over each other.
    EXPECT_EQ(banner.GetNode()->GetComponentsInChildren<TournamentBannerStateBase>().size(), 1u);
    EXPECT_TRUE(tournament.Data->Progress().HasFlag(6));
    // The unlock offers the promo to the UI controller, whose rules hold it back: the game's promo is off.
    EXPECT_TRUE(_ui.requested.empty());

    // Active stays Active while the tournament runs.
    _controller->TournamentUpdated.Raise();
    EXPECT_EQ(banner.CurrentBannerState(), State::Active);
}

// The Locked look animates only once it is both shown and in focus: either alone leaves the count where it was.
TEST_F(TournamentsBannerTest, ALockedBannerCountsUpOnlyOnceItIsBothShownAndInFocus) {
    // Built by hand and not through ShowBanner, which would show and focus the banner together;
    // here the two have to come apart.
    Start(&_gradual);
    TournamentEvent& tournament = WaitForTournament();
    tournament.Data->SetBannerShown();
    const std::vector<banners::BannerCreationData> requests = _controller->BannersProvider()->GetVisibleBanners();
    ASSERT_EQ(requests.size(), 1u);
    Node* slot = test::Show(*this, ui::Element("Slot").Size(168, 200).Add(requests.at(0).viewTemplateGetter()));
    auto* banner = slot->GetComponentInChildren<TournamentUiBannerView>();
    banner->Initialize(requests[0].bannerData, {}, {});
    banner->SetScreenActive(true);
    banner->OnScreenShown();
    banner->Subscribe();
    ASSERT_EQ(banner->CurrentBannerState(), State::Locked);
    // Reads 0 while nothing has been saved for the condition, so a count that has not begun and a
    // missing record look alike.
    const auto shown = [&tournament] {
        const auto& values = tournament.Data->Progress().GradualLaunchShownValues;
        return values && values->contains(7) ? values->at(7) : 0u;
    };
    const Label* counter =
        banner->CurrentState()->GetNode()->GetComponentInChildren<TournamentUiBannerLockedButtonConfigurator>()->_text;

    banner->SetFocus(true);
    RunFor(0.6);
    EXPECT_EQ(shown(), 0u);
    EXPECT_EQ(Text(counter), "0/10");
    // The focus is taken away before the banner is shown, so that being shown is tested alone.
    banner->SetFocus(false);
    banner->Show();
    RunFor(0.6);
    EXPECT_EQ(shown(), 0u);
    EXPECT_EQ(Text(counter), "0/10");

    banner->SetFocus(true);
    // The value is saved as soon as the animation starts, while the label takes the next 0.6
    // seconds to reach 3/10. Leaving halfway therefore does not lose it.
    EXPECT_EQ(shown(), 3u);
    RunFor(0.6);
    EXPECT_EQ(Text(counter), "3/10");
}

// The Locked title is keyed by the first condition, and by the banner's type where its template gives one.
TEST_F(TournamentsBannerTest, TheLockedTitleIsKeyedByTheConditionAndTheBannersType) {
    TournamentUiBannerView& banner = ShowLockedBanner();
    // Looks the title up again on each call, so it reads the key of whatever the look holds after
    // being configured.
    const auto key = [&banner] {
        return banner.CurrentState()
            ->GetNode()
            ->GetComponentInChildren<localization::LocalizedRichTextField>()
            ->KeyProperty();
    };
    // The 7 is the first condition's id, the same under which the shown count is saved.
    EXPECT_EQ(key(), "tournaments_gradual_7_banner_text");
    // The longer key gets its text before the look is configured again, so that it is known when
    // the title is chosen.
    _module.strings->Add(R"({"tournaments_gradual_7_banner_text_big": "Seven levels to go"})");
    banner.SetBannerType("big");
    // The type is set on a banner that already has its look, so the look is configured once more
    // to take it up.
    banner.CurrentState()->Configure(banner);
    EXPECT_EQ(key(), "tournaments_gradual_7_banner_text_big");
}

// The Locked look follows a change of language: its title holds its key, and the count's pill takes its new font's
// width.
TEST_F(TournamentsBannerTest, TheLockedLookFollowsAChangeOfLanguageAndFont) {
    TournamentUiBannerView& banner = ShowLockedBanner();
    ASSERT_EQ(banner.CurrentBannerState(), State::Locked);
    Node* locked = banner.CurrentState()->GetNode();
    const auto* titleField = locked->GetComponentInChildren<localization::LocalizedRichTextField>();
    ASSERT_NE(titleField, nullptr);
    const Label* title = titleField->GetNode()->GetComponent<Label>();
    auto* pill = locked->GetComponentInChildren<TournamentUiBannerLockedButtonConfigurator>();
    RunFor(0.6);
    EXPECT_EQ(Text(title), "Win levels to unlock the tournament");
    // What is left of the pill's width after the text and its fixed extra size. Zero means an
    // exact fit, and any other value means the width belongs to a different text or font.
    const auto fits = [pill] { return pill->Rect()->Width() - pill->_text->PreferredWidth() - pill->_additionalSize; };
    EXPECT_FLOAT_EQ(fits(), 0);

    _module.strings->SetLanguage("ar");
    RunFrames(2);
    // Checks just that the text has changed, as the shown Arabic is in joined letter forms and
    // would not equal the string table's entry.
    EXPECT_NE(Text(title), "Win levels to unlock the tournament");
    EXPECT_FLOAT_EQ(fits(), 0) << "the pill kept the width of the other font";
    // A second change, to a language in another script, shows that the look keeps following and
    // does not react once only.
    _module.strings->SetLanguage("de");
    RunFrames(2);
    EXPECT_EQ(Text(title), "Gewinne Level, um das Turnier freizuschalten");
    EXPECT_FLOAT_EQ(fits(), 0);
}

// The module's eases are the widgets' curve: a handle at a corner leaves that end plain, so ease-out starts and
// ease-in ends without a weighted key.
TEST(TournamentsCurvesTest, AHandleAtACornerLeavesThatKeyPlain) {
    using engine::WeightedMode;
    // The columns give the weighting expected on the first and the last key. Ease-out has its
    // plain key at the start, ease-in at the end, and the default curve has none.
    const struct {
        const char* name;
        Curve curve;
        WeightedMode first, last;
    } cases[] = {
        {"ease-out", animations::EaseOut(), WeightedMode::None, WeightedMode::In},
        {"ease-in", animations::EaseIn(), WeightedMode::Out, WeightedMode::None},
        {"default", animations::DefaultCurve(), WeightedMode::Out, WeightedMode::In},
    };
    for (const auto& each : cases) {
        const std::vector<engine::Keyframe>& keys = each.curve.Keys();
        ASSERT_EQ(keys.size(), 2u) << each.name;
        EXPECT_EQ(keys.front().weightedMode, each.first) << each.name;
        EXPECT_EQ(keys.back().weightedMode, each.last) << each.name;
        // A plain key must also be flat, or the curve would leave or enter that end at a slope
        // nobody asked for. The check applies only where the table expects a plain key.
        if (each.first == WeightedMode::None) EXPECT_EQ(keys.front().outTangent, 0) << each.name;
        if (each.last == WeightedMode::None) EXPECT_EQ(keys.back().inTangent, 0) << each.name;
        // Whatever the shape between, each curve runs from 0 to 1, so an animation using it starts
        // and ends exactly on its values.
        EXPECT_FLOAT_EQ(each.curve.Evaluate(0), 0) << each.name;
        EXPECT_FLOAT_EQ(each.curve.Evaluate(1), 1) << each.name;
    }
    // The straight line from (0, 0) to (1, 1) gives back its input, so a quarter of the way is
    // 0.25.
    const Curve line = TournamentAnimationUtils::CreateCurve(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(line.Evaluate(0.25f), 0.25f);
}

// The tournament's bundle recolours every look: its texts, the play button's label, the badge and the gradient.
TEST_F(TournamentsBannerTest, EachLookTakesItsColoursAndGradientFromTheTournamentsTheme) {
    // Locked first: a start without a gradual launch opens the gate for good.
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked);
        _module.Stop();
        Start(locked ? &_gradual : nullptr);
        TournamentEvent& tournament = WaitForTournament();
        // Needed for the Locked case, where a banner that was not shown before would be held back
        // by the gradual launch.
        tournament.Data->SetBannerShown();
        // Each colour key gets a different value, so a part that takes its colour from the wrong
        // key fails its check.
        const BundlePtr bundle = Bundle::Open(
            BundleWriter("themes")
                .AddSettings("Themes", R"({"$type": "ThemesProvider", "themes": [{"Key": "light", "IsDefault": true,
                    "Theme": {"colors": {"tn_banner_text": "#FF0000", "tn_banner_button_text": "#00FF00",
                                         "tn_banner_badge": "#0000FF", "tn_banner_gradient_top": "#FFFF00",
                                         "tn_banner_gradient_bottom": "#00FFFF"}}}]})",
                             "ThemesProvider")
                .Finish());
        // The theme is in place before the banner is built, so the looks take these colours as
        // they are made.
        _controller->ThemesController()->SetProvider(themes::BundleThemesProvider::LoadFirst(*bundle));
        TournamentUiBannerView& banner = ShowBanner();
        ASSERT_EQ(banner.CurrentBannerState(), locked ? State::Locked : State::Active);
        EXPECT_EQ(banner.Timer()->Text()->GetColor(), Color::Hex(0xFF0000));
        EXPECT_TRUE(banner.Gradient()->IsEnabled());
        EXPECT_EQ(banner.Gradient()->color1, Color::Hex(0xFFFF00));
        EXPECT_EQ(banner.Gradient()->color2, Color::Hex(0x00FFFF));
        Node* look = banner.CurrentState()->GetNode();
        std::vector<Color> texts;
        // Hidden labels are included, so texts that are switched off at the moment count as well.
        for (const Label* label : look->GetComponentsInChildren<Label>(true)) texts.push_back(label->GetColor());
        const Color red = Color::Hex(0xFF0000);
        // Leaves the alpha out, because the theme changes the colour while a text keeps its own
        // transparency; a full comparison would fail on a faded label.
        const auto isRed = [&red](Color color) { return color.r == red.r && color.g == red.g && color.b == red.b; };
        // The title and the description, or the title and the counter, keep their own alpha.
        EXPECT_GE(std::ranges::count_if(texts, isRed), 2);
        if (!locked) {
            // The label is reached through the graphic the button reacts with, so it is surely the
            // play button's and not another text of the look.
            const Label* play =
                banner.CurrentState()->ButtonTargetGraphic()->GetNode()->GetComponentInChildren<Label>();
            ASSERT_NE(play, nullptr);
            EXPECT_EQ(play->GetColor(), Color::Hex(0x00FF00));
            const Graphic* badge = nullptr;
            for (const Graphic* graphic : look->GetComponentsInChildren<Graphic>(true))
                if (graphic->GetNode()->Name() == "Badge") badge = graphic;
            ASSERT_NE(badge, nullptr);
            EXPECT_EQ(badge->GetColor(), Color::Hex(0x0000FF));
        }
        Destroy(banner.GetNode()->Parent());
        RunFrames();
    }
}

TEST_F(TournamentsBannerTest, AGradualLaunchHoldsTheShowRequestBackUnlessTheBannerWasShownBefore) {
    _gradual.personal.bannerReached = false;
    Start(&_gradual);
    TournamentEvent& tournament = WaitForTournament();
    // The tournament itself is running, so only the gradual launch can be what holds the request
    // back.
    ASSERT_EQ(tournament.State, TournamentState::Active);
    int requests = 0;
    _controller->BannersProvider()->OnBannerShowRequest.Subscribe(
        this, [&requests](const banners::BannerCreationData&) { ++requests; });
    _controller->BannersProvider()->RequestBannerShow();
    EXPECT_EQ(requests, 0);
    // From here on the banner counts as seen, and the same request goes through although the
    // launch has still not reached its banner stage.
    tournament.Data->SetBannerShown();
    _controller->BannersProvider()->RequestBannerShow();
    EXPECT_EQ(requests, 1);
}

TEST_F(TournamentsBannerTest, AHostsOwnSlotsFollowTheBannerSourceWhileShown) {
    Start();
    WaitForTournament();
    Node* root = test::Show(*this, ui::Row({}));
    // The references turn false when the client destroys a slot, which is how the end of the test
    // sees that the slot is gone.
    std::vector<Ref<SimpleBannerHolder>> holders;
    auto* client = root->AddComponent<ClientTournamentsBannersController>();
    // The client calls this whenever it needs a place for a banner. The test builds the slot and
    // remembers it, so the list's size tells how often it was asked.
    client->Initialize([&](uint32_t, uint32_t) {
        auto* holder = ui::Build<SimpleBannerHolder>(root, SimpleBannerHolder::Template().Size(168, 200));
        holder->PreConfigure(168);
        holders.push_back(holder);
        return holder;
    });
    int shown = 0;
    client->OnBannerShown.Subscribe(this, [&shown](uint32_t, uint32_t, banners::IBannerHolder&) { ++shown; });
    client->OnShow(false);
    client->OnSubscribe();
    // The slots are filled over some time and not inside OnShow, so the test runs on before
    // counting them.
    RunFor(0.6);
    ASSERT_EQ(client->Banners().size(), 1u);
    ASSERT_EQ(holders.size(), 1u);
    EXPECT_EQ(shown, 1);
    const Ref<BannerUiAdapter> adapter = client->Banners().begin()->second;
    EXPECT_TRUE(adapter->IsSubscribed());
    auto* banner = dynamic_cast<TournamentUiBannerView*>(adapter->BannerView());
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->CurrentBannerState(), State::Active);
    // A change of focus on the holder has to pass through the adapter to the banner inside it.
    holders[0]->FocusChanged(true);
    EXPECT_TRUE(banner->IsFocus());

    // A repeated show of a banner that stands changes nothing; a hide takes the slot away.
    _controller->BannersProvider()->RequestBannerShow();
    EXPECT_EQ(shown, 1);
    _controller->BannersProvider()->RequestBannerHide({});
    // Taking a banner away also needs time, so the map and the holder are checked after it has
    // run.
    RunFor(0.6);
    EXPECT_TRUE(client->Banners().empty());
    EXPECT_FALSE(holders[0]);
}

// A switched-off module leaves the host's row alone: no slot is asked for, and its later requests reach nobody.
TEST_F(TournamentsBannerTest, AHostsSlotsStayEmptyWhileTheModuleIsOff) {
    SetRemoteConfig(R"({"tournaments_enabled": 2})");
    Start();
    RunFrames(3);
    // Makes sure that the config value has really switched the module off, or an empty row would
    // prove nothing.
    ASSERT_FALSE(_controller->IsEnabled());
    Node* root = test::Show(*this, ui::Row({}));
    auto* client = root->AddComponent<ClientTournamentsBannersController>();
    int slots = 0;
    // Counts the requests for a slot. It would still build a proper one, so a client that asked
    // wrongly shows up in the count and not as a crash.
    client->Initialize([&](uint32_t, uint32_t) -> banners::IBannerHolder* {
        ++slots;
        return ui::Build<SimpleBannerHolder>(root, SimpleBannerHolder::Template().Size(168, 200));
    });
    client->OnShow(true);
    client->OnSubscribe();
    RunFor(0.6);
    EXPECT_EQ(slots, 0);
    EXPECT_TRUE(client->Banners().empty());
}

// A hide for a banner it does not hold changes nothing; one the source stops naming goes at the next show.
TEST_F(TournamentsBannerTest, AHostsSlotsDropTheBannerTheSourceNoLongerNamesAtTheNextShow) {
    Start();
    TournamentEvent& tournament = WaitForTournament();
    Node* root = test::Show(*this, ui::Row({}));
    std::vector<Ref<SimpleBannerHolder>> holders;
    auto* client = root->AddComponent<ClientTournamentsBannersController>();
    client->Initialize([&](uint32_t, uint32_t) {
        auto* holder = ui::Build<SimpleBannerHolder>(root, SimpleBannerHolder::Template().Size(168, 200));
        holders.push_back(holder);
        return holder;
    });
    client->OnShow(false);
    RunFor(0.6);
    ASSERT_EQ(client->Banners().size(), 1u);
    // The id under which the client keeps its banner; one more than this belongs to no banner it
    // holds.
    const uint32_t held = client->Banners().begin()->first;

    // System and subsystem are the right ones and only the last id differs, so the client has to
    // compare that too before it drops anything.
    _controller->BannersProvider()->OnBannerHideRequest.Raise(
        {constants::kSystemId, constants::kSubsystemId, held + 1});
    RunFor(0.6);
    EXPECT_EQ(client->Banners().size(), 1u);
    EXPECT_TRUE(holders.at(0));

    client->OnHide();
    // A silent tournament is no longer offered by the source. The change is made while the host is
    // hidden, so the next show is what has to notice it.
    tournament.Silent = true;
    client->OnShow(false);
    RunFrames(1);
    EXPECT_TRUE(client->Banners().empty());
    EXPECT_FALSE(holders.at(0));
    // The old slot was destroyed and no new one was asked for, so the list still has its one
    // entry, now pointing at nothing.
    EXPECT_EQ(holders.size(), 1u);
}

TEST_F(TournamentsBannerTest, AHostsSlotsLetUnusedSpritesGoAtTheirShowOrElseWhenTheyGo) {
    Start();
    WaitForTournament();
    // Builds a fresh host each time and gives it back, so that a test can destroy it; the flag
    // says whether unused sprites go at the show.
    const auto showSlots = [&](bool unloadAssets) {
        Node* host = test::Show(*this, ui::Row({}));
        auto* client = host->AddComponent<ClientTournamentsBannersController>();
        client->Initialize([host](uint32_t, uint32_t) -> banners::IBannerHolder* {
            return ui::Build<SimpleBannerHolder>(host, SimpleBannerHolder::Template().Size(168, 200));
        });
        client->OnShow(unloadAssets);
        return host;
    };
    // Only the catalogue holds the sprite once it is asked for and dropped.
    const auto dropped = [] { return std::weak_ptr<Sprite>(Sprites::Get(Sprites::Names().back())); };

    std::weak_ptr<Sprite> sprite = dropped();
    // Still alive before the slots appear, so its end further down is the work of the show and not
    // of having been dropped.
    ASSERT_FALSE(sprite.expired());
    showSlots(true);
    EXPECT_TRUE(sprite.expired());

    sprite = dropped();
    // Without the flag the show leaves the sprite alone, and letting go is put off until the host
    // itself is destroyed.
    Node* later = showSlots(false);
    EXPECT_FALSE(sprite.expired());
    Destroy(later);
    // Destroy takes effect with the next frame, so one has to run before the sprite can be gone.
    RunFrames(1);
    EXPECT_TRUE(sprite.expired());
}

}  // namespace
}  // namespace veltrix::tournaments
