/*
 * These tests run the tournaments module in a phone's windows and check that the state of the
 * gradual gate reaches the locked popup, the links, the banner carousel, the widgets and the promo
 * popup. SetUp swaps a fake service into the started module; tests then raise its personal
 * controller's reports and look at what the UI providers hand out. Progress flags and a last shown
 * value per condition record what the player has already seen, and so decide which animation comes
 * next. A test that changes the fake's starting answers must replace the service and check the
 * flags again, in that order.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "core/text/ArabicSupport.h"
#include "engine/assets/BundleWriter.h"
#include "engine/ui/controls/Slider.h"
#include "liveops/tournaments/TournamentsBannersProvider.h"
#include "liveops/tournaments/TournamentsModuleFixture.h"
#include "liveops/tournaments/backend/Optimize.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/gradual/TournamentsGradualLaunchController.h"
#include "liveops/tournaments/gradual/TournamentsGradualLaunchLockedPopup.h"
#include "liveops/tournaments/resources/TournamentsPresentation.h"
#include "liveops/tournaments/resources/TournamentsResourceLoader.h"
#include "liveops/tournaments/ui/TournamentsPopUpHandlers.h"
#include "liveops/tournaments/ui/TournamentsUiController.h"
#include "liveops/tournaments/ui/TournamentsUiWidgetsProvider.h"
#include "liveops/tournaments/widget/TournamentsWidget.h"
#include "localization/controller/LocalizationControllerBase.h"
#include "support/engine/UiTest.h"
#include "support/liveops/tournaments/TournamentsScreensFixture.h"
#include "themes/BundleThemesProvider.h"
#include "ui/widgets/framework/QuilBaseWidgetController.h"
#include "ui/widgets/promo/QuilPromoWidgetContentData.h"
#include "ui/widgets/promo/QuilPromoWidgetLockedStateContent.h"

namespace veltrix::tournaments {
namespace {

/// The module in a phone's windows, with the tournament behind condition 7 at three of ten levels.
class TournamentsGradualWiringTest : public test::TournamentsScreensFixture {
protected:
    void SetUp() override {
        TournamentsScreensFixture::SetUp();
        WaitForTournament();
        // Tournament() dereferences this pointer without a check. A fatal failure in SetUp keeps
        // googletest from running the test body, so no test gets as far as a null one.
        ASSERT_NE(Controller().CurrentTournament(), nullptr);
        // The module started without a gradual launch, which opened the gate; this one closes it again.
        Tournament().Data->Progress().Flags = 0;
        // The swap comes before the check so that the check asks the fake; the flags were cleared
        // beforehand, so whatever it leaves in them is the fake's doing.
        Controller().EventController()->GradualLaunchController().ReplaceService(&_gradual);
        Controller().EventController()->CheckGradualConditionsFlags();
    }

    TournamentEvent& Tournament() { return *Controller().CurrentTournament(); }
    TournamentsUiWidgetsProvider& Widgets() { return Controller().UiController()->WidgetsProvider(); }

    // Unwraps two layers, the widget's base data and the promo content inside it. The casts are to
    // references, so a wrong type throws std::bad_cast and fails the test instead of giving null.
    // The result refers into the pair's data: keep the pair alive while using it.
    static const widgets::QuilPromoWidgetContentData& PromoOf(const widgets::QuilWidgetDataPair& pair) {
        const auto& data = dynamic_cast<const widgets::QuilBaseWidgetData&>(*pair.data);
        return dynamic_cast<const widgets::QuilPromoWidgetContentData&>(*data.contentData.data);
    }

    test_support::FakeGradual _gradual;
};

TEST_F(TournamentsGradualWiringTest, TheLockedPopupOpensThroughItsTableAndRemembersWhatItShowed) {
    ASSERT_FALSE(Tournament().Data->Progress().HasFlag(TournamentFlags::GradualConditionsPassed));
    ASSERT_TRUE(Controller().UiController()->ShowPopUp_Internal(PopUpType::GradualLaunchLocked));
    Settle();
    EXPECT_EQ(TopScreen(), "g_locked_popup");
    // Opening the popup stores the current 3 for condition 7, the value from which a later locked
    // card starts its slider.
    EXPECT_EQ(GradualShownValue(Tournament(), 7), 3u);
}

// The content template wraps the bundle's block, whose component sits on a child: it is found there, the block is
// built once however often the kept window opens, and it hears of each real closing.
TEST_F(TournamentsGradualWiringTest, TheLockedPopupBuildsItsBlockOnceAndTellsItEachClosing) {
    // The 90 given to the base matches the height of the element below and comes back as the
    // locker's offset. The counter is reached by pointer because the block of the first opening is
    // kept and goes on reporting during the second.
    struct Block : TournamentsGradualLaunchLockedPopupContent {
        explicit Block(int* closings) : TournamentsGradualLaunchLockedPopupContent(90), closings(closings) {}
        void AfterHide() override { ++*closings; }
        int* closings;
    };
    int closings = 0;
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        // Built anew in each pass, since Open takes the settings by move. The second pass brings
        // another template too, and the count of one block shows that it is not added to the
        // first.
        GradualLaunchLockedPopupSettings settings{
            .TextKey = GradualLockedPopUpHandler::TextKey(7, 10),
            .TargetValue = 10,
            .ActualValue = 3,
            .PopupContentTemplate =
                ui::Element("Wrapper").Add(ui::Element("Block").Size(200, 90).With<Block>(&closings)),
            .FinishDateTime = Optimize::ConvertFromUnixTimestamp(Tournament().FinishDate)};
        auto* popup = Windows().Open<TournamentsGradualLaunchLockedPopupVc>(std::move(settings), true);
        ASSERT_NE(popup, nullptr);
        Settle();
        EXPECT_EQ(popup->GetNode()->GetComponentsInChildren<Block>(true).size(), 1u);
        EXPECT_EQ(popup->Placement().locker, 90);
        // The padlock's top edge on the picture's lower one, the title under it: rects sit where the placement says.
        const Node* card =
            popup->GetNode()->GetComponentInChildren<Block>(true)->GetNode()->Parent()->Parent()->Parent();
        // Offsets are taken from the card's own top, so it does not matter where the window stands
        // on the screen. The card is found three parents up from the block, with the wrapper as
        // the first; another layer in the popup's tree would shift that climb.
        const auto top = [card](const Node* node) { return test::FrameOf(node).y - test::FrameOf(card).y; };
        // The card's children are matched by position and height instead of by index, so their
        // order may change freely. The padlock is the one 48 high at 90.
        const std::vector<Node*> pinned = card->Children();
        EXPECT_FLOAT_EQ(test::FrameOf(card).height, popup->Placement().popupHeight);
        EXPECT_TRUE(
            std::ranges::any_of(pinned, [&](const Node* node) { return top(node) == 90.f && node->Height() == 48.f; }));
        EXPECT_TRUE(
            std::ranges::any_of(pinned, [&](const Node* node) { return top(node) == popup->Placement().title; }));
        // The closing has to settle before the count is read. Comparing it with the opening's
        // number also shows that neither opening nor reopening reports a closing.
        Windows().BackFrom(*popup);
        Settle();
        EXPECT_EQ(closings, opening);
    }
}

TEST_F(TournamentsGradualWiringTest, TheLockedPopupTakesItsColoursAndGradientFromTheTournamentsTheme) {
    // Three distinct pure colours, so that a swapped key would show up at once in the checks
    // below.
    const BundlePtr bundle = Bundle::Open(
        BundleWriter("themes")
            .AddSettings("Themes", R"({"$type": "ThemesProvider", "themes": [{"Key": "light", "IsDefault": true,
                "Theme": {"colors": {"tn_gradual_popup_accent": "#FF0000",
                                     "tn_gradual_popup_gradient_top": "#00FF00",
                                     "tn_gradual_popup_gradient_bottom": "#0000FF"}}}]})",
                         "ThemesProvider")
            .Finish());
    // The theme goes in before the popup opens, since the popup is expected to show its colours
    // from the start.
    Controller().ThemesController()->SetProvider(themes::BundleThemesProvider::LoadFirst(*bundle));
    ASSERT_TRUE(Controller().UiController()->ShowPopUp_Internal(PopUpType::GradualLaunchLocked));
    Settle();
    const auto* popup = Windows().GetNode()->GetComponentInChildren<TournamentsGradualLaunchLockedPopupVc>();
    ASSERT_NE(popup, nullptr);
    const Slider* slider = popup->GetNode()->GetComponentInChildren<Slider>();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->FillNode()->GetComponent<Graphic>()->GetColor(), Color::Hex(0xFF0000));
    // Fill and track share the accent colour, but the track is drawn at 0.18 alpha; taking the
    // theme's colour whole would make the two look alike.
    EXPECT_EQ(slider->GetNode()->GetComponent<Graphic>()->GetColor(), Color::Hex(0xFF0000).WithAlpha(0.18f))
        << "the track keeps its own alpha";
    // Gives the first graphic on a node of that name, or null when there is none, which is why the
    // lookup is asserted before its colour is read.
    const auto named = [&](std::string_view name) -> Graphic* {
        for (Graphic* graphic : popup->GetNode()->GetComponentsInChildren<Graphic>(true)) {
            if (graphic->GetNode()->Name() == name) return graphic;
        }
        return nullptr;
    };
    ASSERT_NE(named("Circle"), nullptr);
    EXPECT_EQ(named("Circle")->GetColor(), Color::Hex(0xFF0000));
    const ui::UIGradient* gradient = popup->Gradient();
    ASSERT_NE(gradient, nullptr);
    EXPECT_TRUE(gradient->IsEnabled());
    // The first gradient colour is the theme's top one and the second the bottom one.
    EXPECT_EQ(gradient->color1, Color::Hex(0x00FF00));
    EXPECT_EQ(gradient->color2, Color::Hex(0x0000FF));
}

TEST_F(TournamentsGradualWiringTest, ALinkOpensTheBoardOnlyOnceTheBannerMayShow) {
    _gradual.personal.bannerReached = false;
    // SetUp has already attached this same fake, so the changed answer is brought in by attaching
    // it again and repeating the check.
    Controller().EventController()->GradualLaunchController().ReplaceService(&_gradual);
    Controller().EventController()->CheckGradualConditionsFlags();
    // The conditions are marked as passed by hand, which leaves the banner gate as the reason for
    // the refusal.
    Tournament().Data->Progress().SetFlag(TournamentFlags::GradualConditionsPassed);
    EXPECT_FALSE(Controller().UiController()->CanOpenLeaderboardFromDeeplink());
    // The answer changes before the event is raised, so a listener that asks again during the
    // raise already sees the new value.
    _gradual.personal.bannerReached = true;
    _gradual.personal.BannerShowConditionReached.Raise();
    EXPECT_TRUE(Controller().UiController()->CanOpenLeaderboardFromDeeplink());
}

TEST_F(TournamentsGradualWiringTest, TheCarouselGetsNoBannerViewUntilTheBannerMayShow) {
    _gradual.personal.bannerReached = false;
    Controller().EventController()->GradualLaunchController().ReplaceService(&_gradual);
    Controller().EventController()->CheckGradualConditionsFlags();
    // The same provider is asked before and after the gate opens, so its answers must follow the
    // gate and not a state taken when it was created.
    TournamentsBannersProvider& banners = *Controller().BannersProvider();
    ASSERT_FALSE(Controller().UiController()->CanShowUi());
    EXPECT_FALSE(banners.GetBannerView());
    EXPECT_TRUE(banners.GetVisibleBanners().empty());

    _gradual.personal.bannerReached = true;
    _gradual.personal.BannerShowConditionReached.Raise();
    EXPECT_TRUE(banners.GetBannerView());
    ASSERT_EQ(banners.GetVisibleBanners().size(), 1u);
    // The entry carries a getter, not a finished view, so the test calls it to see that it really
    // yields a template.
    EXPECT_TRUE(banners.GetVisibleBanners()[0].viewTemplateGetter());
}

TEST_F(TournamentsGradualWiringTest, TheLockedCardRunsItsSliderFromTheLastShownValueOnce) {
    // Must come before the pair is requested, because the slider's start is worked out then: 1 of
    // 10 remembered gives 0.1, and the current 3 of 10 gives the end, 0.3.
    RememberGradualShownValue(Tournament(), 7, 1);
    const auto pair = Widgets().GetLockedWidgetDataPair(0);
    ASSERT_NE(pair, nullptr);
    const widgets::QuilPromoWidgetContentData& promo = PromoOf(*pair);
    EXPECT_EQ(promo.type, widgets::QuilPromoWidgetType::Locked);
    const widgets::QuilPromoWidgetLockedStateContentData& locked = promo.lockedStateData;
    EXPECT_FLOAT_EQ(locked.startSliderValue, 0.1f);
    EXPECT_FLOAT_EQ(locked.finalSliderValue, 0.3f);
    EXPECT_EQ(locked.GetLockedStateTitle(), "Win levels to join the tournament");
    // The text is asked for with a slider fraction, not a level: 0.3 of the target 10 is written
    // as 3.
    EXPECT_EQ(locked.GetLockedStateText(0.3f), "3 of 10 levels");
    EXPECT_TRUE(HandledFailures().empty());

    // The widget calls this when it plays its slider, and it stores the current 3 as shown. The
    // flag checked next belongs to the unlock animation, which a locked card must not use up.
    locked.onAnimate();
    EXPECT_EQ(GradualShownValue(Tournament(), 7), 3u);
    EXPECT_FALSE(Tournament().Data->Progress().HasFlag(TournamentFlags::GradualAnimationShown));
    // A fresh pair now starts at 0.3, equal to its end, so the slider has no way left to run. The
    // temporary pair lives until the end of this statement, long enough for the reference into it.
    EXPECT_FLOAT_EQ(PromoOf(*Widgets().GetLockedWidgetDataPair(0)).lockedStateData.startSliderValue, 0.3f);
}

TEST_F(TournamentsGradualWiringTest, TheLockedWidgetIsTheLockedLookAloneWithItsSliderAndNoButton) {
    const auto pair = Widgets().GetLockedWidgetDataPair(0);
    ASSERT_NE(pair, nullptr);
    Node* slot = test::Show(*this, ui::Column({}, ui::Element("Slot").Width(358)));
    auto* widget = pair->widgetTemplate.Instantiate<widgets::QuilBaseWidgetController>(slot->Child(0));
    ASSERT_NE(widget, nullptr);
    // Data goes in first, then the screen's and the widget's own show calls; the frames run after
    // them give the layout time to produce a content height.
    widget->Initialize(pair->data);
    widget->OnScreenShow();
    widget->Show();
    RunFrames(2);
    auto* content = dynamic_cast<widgets::QuilPromoWidgetLockedStateContent*>(widget->Content());
    ASSERT_NE(content, nullptr);
    EXPECT_GT(content->GetContentHeight(), 0.f);
    EXPECT_NE(widget->GetNode()->GetComponentInChildren<Slider>(), nullptr);
    // The button still exists in the widget's tree but is switched off, so the check is on its
    // node's active state and not on its absence.
    EXPECT_FALSE(widget->Button()->GetNode()->IsActiveSelf());

    // Without the locked look there is no locked widget.
    Widgets().Templates.LockedWidgetContent = {};
    EXPECT_EQ(Widgets().GetLockedWidgetDataPair(0), nullptr);
}

TEST_F(TournamentsGradualWiringTest, InArabicTheWidgetsTextsAndTheFilledLevelsMaskAreShaped) {
    // The language is switched before any pair is requested, since the plain texts are already
    // shaped in the data a pair carries.
    Strings().SetLanguage("ar");
    const auto* main = localization::LocalizationControllerBase::Instance();
    ASSERT_NE(main, nullptr);
    // Shapes with the controller's own digit setting, so the expected strings use the same
    // numerals as the widget's.
    const auto shaped = [main](const std::string& text) {
        return core::ArabicSupport::Fix(text, false, main->UseHindu());
    };
    // A missing key turns into an empty text instead of an error, so the inequality asserted on
    // the title below also catches a title that is not there.
    const auto raw = [main](const std::string& key) { return main->TryGetValue(key).value_or(""); };

    const auto promo = Widgets().GetPromoWidgetDataPair(0);
    ASSERT_NE(promo, nullptr);
    const widgets::QuilPromoWidgetContentData& content = PromoOf(*promo);
    ASSERT_NE(shaped(raw("tournaments_promo_widget_title")), raw("tournaments_promo_widget_title"));
    EXPECT_EQ(content.title, shaped(raw("tournaments_promo_widget_title")));
    EXPECT_EQ(content.text, shaped(raw("tournaments_promo_widget_description")));
    const auto& base = dynamic_cast<const widgets::QuilBaseWidgetData&>(*promo->data);
    ASSERT_NE(base.buttonData, nullptr);
    EXPECT_EQ(base.buttonData->text, shaped(raw("tournaments_promo_widget_button")));

    const auto lockedPair = Widgets().GetLockedWidgetDataPair(0);
    ASSERT_NE(lockedPair, nullptr);
    const widgets::QuilPromoWidgetLockedStateContentData& locked = PromoOf(*lockedPair).lockedStateData;
    EXPECT_EQ(locked.GetLockedStateTitle(), shaped(raw("tournaments_gradual_7_widget_text")));
    // The numbers go in before shaping, so that digits and words are shaped as one line, as in the
    // expected text. Each placeholder is looked up just before its replacement, because the first
    // one shortens the string. A mask without a placeholder makes replace throw std::out_of_range.
    std::string mask = raw("tournaments_widget_levels_mask");
    mask.replace(mask.find("{0}"), 3, "3");
    mask.replace(mask.find("{1}"), 3, "10");
    EXPECT_EQ(locked.GetLockedStateText(0.3f), shaped(mask));
    EXPECT_TRUE(HandledFailures().empty());
}

TEST_F(TournamentsGradualWiringTest, EveryAnswerWaitsForTheGateWithTheSameOneSubscription) {
    // SetUp has already run the check once, so the count taken next includes its subscription.
    // Were each further check to subscribe again, one opening of the gate would be handled several
    // times.
    Event<>& reached = Controller().EventController()->GradualLaunchController().OnReached;
    const int waiting = reached.SubscriberCount();
    for (int answer = 0; answer < 3; ++answer) Controller().EventController()->CheckGradualConditionsFlags();
    EXPECT_EQ(reached.SubscriberCount(), waiting);
}

TEST_F(TournamentsGradualWiringTest, OnceTheGateOpensTheProgressCardPlaysItsUnlockOnce) {
    // The player has seen the lock, so its opening is still to be shown.
    RememberGradualShownValue(Tournament(), 7, 3);
    // Raised on the fake alone: the passed flag asserted next shows that the report travels
    // through the launch controller into the tournament's progress.
    _gradual.personal.Reach();
    ASSERT_TRUE(Tournament().Data->Progress().HasFlag(TournamentFlags::GradualConditionsPassed));
    const auto pair = Widgets().GetProgressWidgetDataPair(0);
    ASSERT_NE(pair, nullptr);
    EXPECT_TRUE(pair->widgetTemplate.Type() == ui::UiTemplate::Of<TournamentsWidgetController>().Type());
    const auto& data = dynamic_cast<const widgets::QuilBaseWidgetData&>(*pair->data);
    // A cast to a pointer, unlike the reference casts around it, gives null on a wrong type, which
    // the assertion then reports.
    const auto* content = dynamic_cast<const TournamentsWidgetContentData*>(data.contentData.data.get());
    ASSERT_NE(content, nullptr);
    ASSERT_NE(content->PromoData, nullptr);
    EXPECT_EQ(content->PromoData->type, widgets::QuilPromoWidgetType::UnlockAnimation);
    // The locked view comes with its look; the widget builds nothing without it.
    EXPECT_TRUE(content->LockedStateContent);
    // Its icon is the promo picture, loaded afresh at each ask.
    ASSERT_TRUE(content->IconSpriteGetter);
    EXPECT_NE(content->IconSpriteGetter.Or(nullptr), nullptr);

    // The same callback that stored a slider value for the locked card marks the unlock as shown
    // here. The next pair therefore comes without promo data, locked look or icon getter, and the
    // animation does not play twice.
    content->PromoData->lockedStateData.onAnimate();
    EXPECT_TRUE(Tournament().Data->Progress().HasFlag(TournamentFlags::GradualAnimationShown));
    const auto again = Widgets().GetProgressWidgetDataPair(0);
    const auto& next = dynamic_cast<const widgets::QuilBaseWidgetData&>(*again->data);
    const auto& unlocked = dynamic_cast<const TournamentsWidgetContentData&>(*next.contentData.data);
    EXPECT_EQ(unlocked.PromoData, nullptr);
    EXPECT_FALSE(unlocked.LockedStateContent);
    EXPECT_FALSE(unlocked.IconSpriteGetter);
}

TEST_F(TournamentsGradualWiringTest, ThePromoFacesLetTheirPicturesGoWhenTheWidgetUnloads) {
    const auto locked = Widgets().GetLockedWidgetDataPair(0);
    ASSERT_NE(locked, nullptr);
    const auto& data = dynamic_cast<const widgets::QuilBaseWidgetData&>(*locked->data);
    // Taken as a mutable reference to the object the pair holds, so the test sees what the
    // callback does to that very data.
    auto& promo = dynamic_cast<widgets::QuilPromoWidgetContentData&>(*data.contentData.data);
    ASSERT_NE(promo.sprite, nullptr);
    ASSERT_NE(promo.background, nullptr);
    ASSERT_TRUE(promo.onUnload);
    // The data outlives the unload, but both of its picture pointers are cleared, so it cannot
    // serve to show the card again.
    promo.onUnload();
    EXPECT_EQ(promo.sprite, nullptr);
    EXPECT_EQ(promo.background, nullptr);
}

/// The same, where the game offers the promo popup for every tournament.
class TournamentsGradualPromoTest : public TournamentsGradualWiringTest {
protected:
    // Set in the constructor, which googletest runs before SetUp, so the mode is in place when the
    // module starts.
    TournamentsGradualPromoTest() { promoPopupShowMode = TournamentPromoPopupShowMode::EveryEvent; }
};

TEST_F(TournamentsGradualPromoTest, ThePromoWaitsUntilTheBannerHasShownTheUnlock) {
    // No calibration games are left, so the cases differ only in their gradual state.
    Tournament().CalibrationGamesLeft = 0;
    const uint64_t passed = static_cast<uint64_t>(TournamentFlags::GradualConditionsPassed);
    const uint64_t bannerShown = static_cast<uint64_t>(TournamentFlags::GradualBannerAnimationShown);
    // With conditions, both flags are needed: passed alone or banner shown alone is not enough.
    // Without conditions the popup is due even with no flag set.
    const struct {
        bool conditions;
        uint64_t flags;
        bool due;
    } cases[] = {
        {true, passed, false}, {true, bannerShown, false}, {true, passed | bannerShown, true}, {false, 0, true}};
    for (const auto& c : cases) {
        _gradual.hasConditions = c.conditions;
        Controller().EventController()->GradualLaunchController().ReplaceService(&_gradual);
        Controller().EventController()->CheckGradualConditionsFlags();
        // Written after the check, which may set flags of its own. In the last case this wipes
        // them to 0, so the popup being due there rests on the service having no conditions, not
        // on a passed flag.
        Tournament().Data->Progress().Flags = c.flags;
        EXPECT_EQ(PromoPopupShowConditions::CanShowPopup(&Tournament(), Controller()), c.due)
            << c.conditions << " " << c.flags;
    }
    // Asking whether the popup may show must not mark it as shown, even after a yes.
    EXPECT_FALSE(Tournament().Data->IsPromoPopupShown());
}

}  // namespace
}  // namespace veltrix::tournaments
