/*
 * Tests the two promo popups, plain and gradient, from their layout sums up to the handler that
 * decides whether one may be shown. The scaler tests are pure arithmetic; the others run on a
 * screens fixture with a live controller and windows, and begin by waiting for the tournament.
 * From there they open a popup directly or through the UI controller, let it settle, and read the
 * node tree, the sound count and the analytics events. Some edit the current bundle's settings in
 * place, so the next look-up sees the change.
 */
#include <gtest/gtest.h>

#include "engine/assets/BundleTemplate.h"
#include "engine/render/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "liveops/tournaments/backend/Optimize.h"
#include "liveops/tournaments/banner/TournamentsTimer.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/leaderboards/TournamentsLayoutComponents.h"
#include "liveops/tournaments/leaderboards/TournamentsThemedHelpers.h"
#include "liveops/tournaments/resources/TournamentsResourceLoader.h"
#include "liveops/tournaments/ui/TournamentsPopUpHandlers.h"
#include "liveops/tournaments/ui/TournamentsPopupsContent.h"
#include "liveops/tournaments/ui/TournamentsPromoPopups.h"
#include "liveops/tournaments/ui/TournamentsUiController.h"
#include "liveops/tournaments/ui/TournamentsUiPopupWrappers.h"
#include "liveops/tournaments/ui/TournamentsUiWidgetsProvider.h"
#include "support/liveops/tournaments/TournamentsScreensFixture.h"
#include "ui/kit/popups/slider/QuilSliderPageContentSimpleConfigurable.h"

namespace veltrix::tournaments {
namespace {

TEST(TournamentsPromoPopupScalerTest, PlacesThePartsFromTheTop) {
    const TournamentsPromoPopupScaler plain;
    // Title 30, content 156, timer 20, description 60.
    const TournamentsPromoPlacement cross = plain.ConfigureHeight(30, 156, 20, 60, false, true);
    // The gaps follow from the heights: the title ends at 44 + 30 = 74 and the content starts 24
    // lower at 98; it ends at 254, the timer starts 16 lower at 270 and ends at 290, and the text
    // starts 16 lower at 306. It ends at 366, which leaves 106 for what stands below it.
    EXPECT_EQ(cross.title, 44);
    EXPECT_EQ(cross.content, 98);
    EXPECT_EQ(cross.timer, 270);
    EXPECT_EQ(cross.text, 306);
    EXPECT_EQ(cross.popupHeight, 472);
    EXPECT_EQ(cross.buttonsBottom, 24);
    // With the two flags swapped the title moves up by 12, from 44 to 32, yet the popup grows by
    // 40, from 472 to 512.
    const TournamentsPromoPlacement twoButtons = plain.ConfigureHeight(30, 156, 20, 60, true, false);
    EXPECT_EQ(twoButtons.title, 32);
    EXPECT_EQ(twoButtons.popupHeight, 512);
    EXPECT_EQ(twoButtons.buttonsBottom, 16);

    const TournamentsPromoPlacement gradient =
        TournamentsPromoPopupWithGradientScaler().ConfigureHeight(30, 220, 60, false);
    // Here the content comes first and there is no timer: 14 + 220 = 234, plus 22 gives the title
    // at 256; that ends at 286, plus 16 gives the text at 302.
    EXPECT_EQ(gradient.content, 14);
    EXPECT_EQ(gradient.title, 256);
    EXPECT_EQ(gradient.text, 302);
    EXPECT_EQ(gradient.popupHeight, 520);
}

TEST(TournamentsPromoPopupScalerTest, KeepsItsMarginsInANarrowParent) {
    const TournamentsPromoPopupScaler plain;
    // The rule is the parent's width less 32, but at most 327: 320 gives 288, 359 is the width
    // where both limits meet, and 800 stays at 327. Without a parent the full 327 is used.
    for (const auto& [parent, width] : {std::pair{320.f, 288.f}, {359.f, 327.f}, {800.f, 327.f}}) {
        EXPECT_EQ(plain.ConfigureWidth(parent), width) << parent;
        EXPECT_EQ(TournamentsPromoPopupWithGradientScaler().ConfigureWidth(parent), width) << parent;
    }
    EXPECT_EQ(plain.ConfigureWidth(std::nullopt), 327);
}

class TournamentsPromoPopupTest : public test::TournamentsScreensFixture {};

// The server's clock runs three hours behind the device's: the popup counts to the end as the server sees it.
TEST_F(TournamentsPromoPopupTest, TheTimerCountsOnTheServersClockAndTheBackKeyIsAClose) {
    TournamentEvent& tournament = WaitForTournament();
    const int64_t device = TimeStampController::DeviceUnixTime();
    // Server now is device minus 3 h and the end is device plus 2 h and 30 s, so 5 h 0 min 30 s
    // remain. The odd 30 seconds keep the text at 5h 00m while a little time passes; a count on
    // device time would show 2 hours.
    Controller().TimeStamps()->UpdateTimeStamp(device - 3 * 3600);
    int closed = 0;
    auto* popup = Windows().Open<TournamentsPromoPopup>(
        TournamentsPromoPopupSettings{{.CurrentTournament = &tournament,
                                       .Placement = "start_screen",
                                       .DescriptionKey = Controller().Settings().PromoPopupDescriptionKey,
                                       .OnClosed = {this, [&] { ++closed; }},
                                       .NeedCloseButton = false},
                                      Optimize::ConvertFromUnixTimestamp(device + 2 * 3600 + 30)},
        true);
    ASSERT_NE(popup, nullptr);
    Settle();
    const auto* timer = popup->GetNode()->GetComponentInChildren<TournamentsTimer>();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_EQ(timer->Text()->Text(), "5h 00m");

    // Opening the popup may log events and play sounds of its own, so the events are cleared and
    // the clicks noted just before the key.
    ClearEvents();
    const int clicks = sounds.clicks;
    // OnEscape returns the handler to run; the second pair of parentheses runs it.
    Windows().OnEscape()();
    Settle();
    ASSERT_EQ(Events("tournaments_screen_action").size(), 1u);
    EXPECT_EQ(Events("tournaments_screen_action")[0].Param("action"), "close");
    EXPECT_EQ(sounds.clicks, clicks + 1);
    EXPECT_EQ(closed, 1);
    EXPECT_NE(TopScreen(), "tournaments_promo_popup");
}

// Play opens the tournament: both windows say so and close; the gradient one runs Play's action before its click.
TEST_F(TournamentsPromoPopupTest, PlayRunsItsActionWithItsClickInEachKindsOrderAndCloses) {
    TournamentEvent& tournament = WaitForTournament();
    for (const bool gradient : {false, true}) {
        // -1 cannot be a click count, so a Play action that never ran fails the check below for
        // either kind.
        int clicksAtPlay = -1;
        int opened = 0;
        const TournamentsPromoPopupSettingsBase base{.CurrentTournament = &tournament,
                                                     .Placement = "start_screen",
                                                     .OnPlayPressed = {this, [&] { clicksAtPlay = sounds.clicks; }},
                                                     .OnOpen = {this, [&] { ++opened; }}};
        TournamentsPromoPopupBase* popup = nullptr;
        if (gradient) {
            popup = Windows().Open<TournamentsPromoPopupWithGradient>(TournamentsPromoPopupWithGradientSettings{base},
                                                                      true);
        } else {
            popup = Windows().Open<TournamentsPromoPopup>(
                TournamentsPromoPopupSettings{
                    base, Optimize::ConvertFromUnixTimestamp(TimeStampController::DeviceUnixTime() + 3600)},
                true);
        }
        ASSERT_NE(popup, nullptr);
        Settle();
        EXPECT_EQ(opened, 1) << gradient;
        // The card takes the scaler's width for the window's parent and the height its placement gives.
        const Node* card = popup->GetNode()->Find("Card");
        ASSERT_NE(card, nullptr);
        EXPECT_FLOAT_EQ(card->Width(), std::min(327.f, popup->GetNode()->Parent()->Width() - 32)) << gradient;
        EXPECT_FLOAT_EQ(card->Height(), popup->Placement().popupHeight) << gradient;
        ClearEvents();
        const int clicks = sounds.clicks;
        engine::Button* play = nullptr;
        for (engine::Button* button : popup->GetNode()->GetComponentsInChildren<engine::Button>(true)) {
            if (button->GetNode()->Name() == "Play") play = button;
        }
        ASSERT_NE(play, nullptr);
        play->Clicked.Raise();
        Settle();
        // With 4 clicks before, the gradient popup's action sees 4 and the plain one's sees 5;
        // both end at 5.
        EXPECT_EQ(clicksAtPlay, gradient ? clicks : clicks + 1) << gradient;
        EXPECT_EQ(sounds.clicks, clicks + 1) << gradient;
        ASSERT_EQ(Events("tournaments_screen_action").size(), 1u) << gradient;
        EXPECT_EQ(Events("tournaments_screen_action")[0].Param("action"), "play");
        EXPECT_NE(TopScreen(), "tournaments_promo_popup") << gradient;
    }
}

// Gives the first graphic on a node of that name, or null. A node with the name but without a
// Graphic does not count, so callers assert on the result before they use it.
Graphic* Named(const Node& root, std::string_view name) {
    for (Graphic* graphic : root.GetComponentsInChildren<Graphic>(true)) {
        if (graphic->GetNode()->Name() == name) return graphic;
    }
    return nullptr;
}

TEST_F(TournamentsPromoPopupTest, BothKindsAndTheirBlocksTakeTheTournamentsColoursWhenShown) {
    TournamentEvent& tournament = WaitForTournament();
    const Color backdrop = TournamentsColor("tn_promotion_background");
    // A zero backdrop would prove little, since parts that were never coloured could match it. The
    // extra parentheses keep the commas in the braces from splitting the macro's arguments.
    ASSERT_NE(backdrop, (Color{0, 0, 0, 0})) << "the bundle's theme has it";

    auto* plain = Windows().Open<TournamentsPromoPopup>(
        TournamentsPromoPopupSettings{
            {.CurrentTournament = &tournament,
             .PopupContentTemplate =
                 TournamentsUiAssets::Template<TournamentsPromoPopupContentBase>(Controller(), "promo_content"),
             .DescriptionKey = Controller().Settings().PromoPopupDescriptionKey},
            Optimize::ConvertFromUnixTimestamp(TimeStampController::DeviceUnixTime() + 3600)},
        true);
    ASSERT_NE(plain, nullptr);
    Settle();
    EXPECT_TRUE(plain->ThemedColorList()->IsInitialized());
    EXPECT_EQ(plain->Title()->GetColor(), TournamentsColor("tn_title"));
    EXPECT_EQ(plain->Text()->GetColor(), TournamentsColor("tn_description"));
    const auto* content = plain->GetNode()->GetComponentInChildren<TournamentsPromoPopupContent>();
    ASSERT_NE(content, nullptr);
    ASSERT_NE(Named(*content->GetNode(), "Backdrop"), nullptr);
    EXPECT_EQ(Named(*content->GetNode(), "Backdrop")->GetColor(), backdrop);
    ASSERT_NE(content->Gradient(), nullptr);
    ASSERT_TRUE(content->Gradient()->IsInitialized()) << "the block starts its glow when shown";
    // Calling front on an empty list is undefined, so this has to stop the test rather than just
    // note a failure.
    ASSERT_FALSE(content->Gradient()->Points().empty());
    EXPECT_EQ(content->Gradient()->Points().front().color, TournamentsColor("tn_main"));
    // The plain popup goes before the gradient one opens; plain and content are not used past this
    // point, as their window is closed.
    Windows().Back();
    Settle();

    auto* gradient = Windows().Open<TournamentsPromoPopupWithGradient>(
        TournamentsPromoPopupWithGradientSettings{
            {.CurrentTournament = &tournament,
             .PopupContentTemplate = TournamentsUiAssets::Template<TournamentsPromoPopupContentBase>(
                 Controller(), "promo_content_gradient"),
             .DescriptionKey = Controller().Settings().PromoPopupDescriptionKey}},
        true);
    ASSERT_NE(gradient, nullptr);
    Settle();
    EXPECT_TRUE(gradient->ThemedColorList()->IsInitialized());
    auto* block = gradient->GetNode()->GetComponentInChildren<TournamentsPromoPopupWithGradientContent>();
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(block->ThemedColorList()->IsInitialized());
    ASSERT_NE(Named(*block->GetNode(), "Halo"), nullptr);
    EXPECT_EQ(Named(*block->GetNode(), "Halo")->GetColor(), backdrop.WithAlpha(0.16f)) << "its own alpha kept";
    // Ties the real block to the scaler test's numbers: a content height of 220 and the gap of 22,
    // as in 256 - 14 = 242.
    EXPECT_FLOAT_EQ(gradient->Placement().title - gradient->Placement().content, 220 + 22);
}

/// The game offers the promo popup for its first tournament only.
class TournamentsPromoHandlerTest : public test::TournamentsScreensFixture {
protected:
    TournamentsPromoHandlerTest() { promoPopupShowMode = TournamentPromoPopupShowMode::FirstEventOnly; }
};

TEST_F(TournamentsPromoHandlerTest, TheFirstTournamentsPromoIsSpentOnceShownAndLeavesWhenTheTournamentEnds) {
    TournamentEvent& tournament = WaitForTournament();
    tournament.CalibrationGamesLeft = 0;
    TournamentsBundleData& bundle =
        *Controller().EventController()->ResourcesLoader().BundleDataController().CurrentBundleData();
    bundle.Settings.PromoPopupType = TournamentsPromoPopupType::Default;
    // Shown to be allowed first, so the refusal after the popup can be put down to its having been
    // shown and not to a condition that never held.
    ASSERT_TRUE(PromoPopupShowConditions::CanShowPopup(&tournament, Controller()));

    ASSERT_TRUE(Controller().UiController()->ShowPopUp_Internal(PopUpType::Promo));
    Settle();
    EXPECT_EQ(TopScreen(), "tournaments_promo_popup");
    // Marked in two records: the tournament's own and the one common to the module.
    EXPECT_TRUE(tournament.Data->IsPromoPopupShown());
    EXPECT_TRUE(Controller().CommonData()->Data().WasPromoPopupShown);
    EXPECT_FALSE(PromoPopupShowConditions::CanShowPopup(&tournament, Controller()));

    // Another update of the running tournament leaves it; the end closes it.
    tournament.OnTournamentUpdated.Raise();
    Settle();
    EXPECT_EQ(TopScreen(), "tournaments_promo_popup");
    // The state has to change before the event is raised: the raise carries no data, so a listener
    // must read the state from the tournament.
    tournament.State = TournamentState::Finished;
    tournament.OnTournamentUpdated.Raise();
    Settle();
    EXPECT_NE(TopScreen(), "tournaments_promo_popup");
}

TEST_F(TournamentsPromoHandlerTest, ABundleWithoutAKnownPromoKindShowsNothingAndSpendsNothing) {
    TournamentEvent& tournament = WaitForTournament();
    tournament.CalibrationGamesLeft = 0;
    TournamentsBundleData& bundle =
        *Controller().EventController()->ResourcesLoader().BundleDataController().CurrentBundleData();
    // These lie outside 1 to 4, the kinds the loader has content for. Mode and calibration are as
    // in the test above, so the kind alone can stop the popup.
    for (const int32_t kind : {0, 5, -1}) {
        SCOPED_TRACE(kind);
        bundle.Settings.PromoPopupType = static_cast<TournamentsPromoPopupType>(kind);
        EXPECT_FALSE(Controller().UiController()->ShowPopUp_Internal(PopUpType::Promo));
        Settle();
        EXPECT_NE(TopScreen(), "tournaments_promo_popup");
        EXPECT_FALSE(tournament.Data->IsPromoPopupShown());
    }
}

/// The loader's look-ups of the bundle's promo and page assets, each by the current bundle data.
TEST_F(TournamentsPromoHandlerTest, TheLoaderGivesTheBundlesPromoAndPageAssetsByItsCurrentData) {
    WaitForTournament();
    TournamentsResourceLoader& loader = Controller().EventController()->ResourcesLoader();
    // A reference into the data the loader reads, so writes to settings take effect at its next
    // look-up.
    TournamentsBundleDataSettings& settings = loader.BundleDataController().CurrentBundleData()->Settings;

    // Kinds 1 and 2 share the plain block, 3 and 4 the gradient one. The close button does not
    // follow the same pattern: 2 and 3 have it, 1 and 4 do not. Unknown kinds give no content and
    // both flags false.
    const struct {
        int32_t kind;
        bool gradient;
        bool closeButton;
        const char* content;
    } kinds[] = {{1, false, false, "promo_content"},
                 {2, false, true, "promo_content"},
                 {3, true, true, "promo_content_gradient"},
                 {4, true, false, "promo_content_gradient"},
                 {0, false, false, nullptr},
                 {5, false, false, nullptr},
                 {-1, false, false, nullptr}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.kind);
        settings.PromoPopupType = static_cast<TournamentsPromoPopupType>(kind.kind);
        // The flags start as the opposite of what is expected, so the check passes only if the
        // loader writes both, also when it finds no content.
        bool gradient = !kind.gradient;
        bool closeButton = !kind.closeButton;
        const auto content = loader.LoadPromoPopupContent(gradient, closeButton);
        EXPECT_EQ(gradient, kind.gradient);
        EXPECT_EQ(closeButton, kind.closeButton);
        if (kind.content) {
            ASSERT_NE(content, nullptr);
            EXPECT_EQ(content->Name(), kind.content);
        } else {
            EXPECT_EQ(content, nullptr);
        }
    }

    ASSERT_NE(loader.LoadPromoWidgetSprite(false), nullptr);
    EXPECT_EQ(loader.LoadPromoWidgetSprite(false)->Name(), "tn_promo_widget");
    ASSERT_NE(loader.LoadPromoWidgetSprite(true), nullptr);
    EXPECT_EQ(loader.LoadPromoWidgetSprite(true)->Name(), "tn_promo_widget_ar");
    // A promo record short of its background fails its check and gives no picture.
    const std::string background = std::exchange(settings.PromoWidgetScriptable->Background, "");
    EXPECT_EQ(loader.LoadPromoWidgetSprite(false), nullptr);
    settings.PromoWidgetScriptable->Background = background;

    // First found, then gone once the paths are emptied: the loader goes by the current path and
    // does not hand out what it found before.
    EXPECT_NE(loader.GetNextTimePopupScriptable(), nullptr);
    EXPECT_NE(loader.GetTutorialPopupScriptable(), nullptr);
    EXPECT_NE(loader.GetPopupsPagesScriptable(), nullptr);
    settings.NextTimePopupContentPath.clear();
    settings.TutorialScriptablePath.clear();
    settings.PopupsScriptablePath.clear();
    EXPECT_EQ(loader.GetNextTimePopupScriptable(), nullptr);
    EXPECT_EQ(loader.GetTutorialPopupScriptable(), nullptr);
    EXPECT_EQ(loader.GetPopupsPagesScriptable(), nullptr);
}

/// The game's own templates in the settings asset, given before the module starts.
class TournamentsSettingsTemplatesTest : public test::TournamentsScreensFixture {
protected:
    TournamentsSettingsTemplatesTest() {
        // The kit's own page template under a new node name; that name is how the test tells that
        // the pages were built from the settings.
        settings.SliderPageContent = ui::UiTemplate::Of<kit::QuilSliderPageContentSimpleConfigurable>(
            [] { return kit::QuilSliderPageContentSimpleConfigurable::Template().Name("GamePage"); });
        // Emptied on purpose, so the promo widget has no frame until the test supplies one.
        settings.WidgetTemplates.BaseWidgetTemplate = {};
    }
};

TEST_F(TournamentsSettingsTemplatesTest, TheSliderPagesAndTheWidgetsAreMadeFromTheSettings) {
    WaitForTournament();
    ASSERT_TRUE(std::make_shared<TournamentsUiPopupWrapperTutorial>(Controller())->Show(&Windows(), 0));
    Settle();
    const auto pages = Windows().GetNode()->GetComponentsInChildren<kit::QuilSliderPageContentSimpleConfigurable>(true);
    // Without this an empty list would pass the loop below unchecked.
    ASSERT_FALSE(pages.empty());
    for (const auto* page : pages) EXPECT_EQ(page->GetNode()->Name(), "GamePage");

    TournamentsUiWidgetsProvider& widgets = Controller().UiController()->WidgetsProvider();
    EXPECT_EQ(widgets.GetPromoWidgetDataPair(0), nullptr) << "no frame to build the promo widget in";
    // Only the frame was missing: once it is set, the same id that gave null gives a pair, so the
    // failed attempt was not remembered.
    widgets.Templates.BaseWidgetTemplate = TournamentsWidgetTemplates::Standard().BaseWidgetTemplate;
    EXPECT_NE(widgets.GetPromoWidgetDataPair(0), nullptr);
}

}  // namespace
}  // namespace veltrix::tournaments
