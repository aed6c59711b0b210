/*
 * Plays levels to the win screen through the driver's text commands, then checks what a player
 * would see there: texts, buttons, cards, rating windows, coins and achievements. Options and the
 * configuration file are set first, since a launch works from them; a launch and a won level
 * follow, and the checks read fresh snapshots of the interface. Taps and the back key go through
 * the driver, while some tests open and close windows straight through the windows manager. Waits
 * between the steps give animations time, so their lengths matter where a test has to act in the
 * middle of one.
 */
#include <fstream>
#include <set>

#include <gmock/gmock.h>

#include "GameTest.h"
#include "app/context/modules/RateUsUIAdapter.h"
#include "board/GameBoard.h"
#include "core/container/ProjectContext.h"
#include "desktop/DesktopPlatform.h"
#include "desktop/overlays/OverlayHost.h"
#include "driver/Windows.h"
#include "engine/ui/UiInspector.h"
#include "game_services/features/IRateUs.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/resources/TournamentsResourceLoader.h"
#include "screens/game/popups/PopupHelper.h"
#include "screens/win/WinScreenView.h"
#include "screens/win/coins/CoinsProgressWidgetController.h"
#include "screens/win/layout/ScrollController.h"
#include "screens/win/layout/WinScreenLayoutElementGamePreviewArea.h"
#include "screens/win/rate_us/RateUsController.h"
#include "screens/win/widgets/WinScreenWidgetsController.h"
#include "ui/kit/layout/ScrollRectExtensions.h"
#include "ui/kit/loading/LoadingScreen.h"
#include "ui/kit/popups/text/QuilPopupController.h"

namespace veltrix::test {
namespace {

using testing::Contains;
using testing::Not;

// Tests that need other settings call Configure again before they win a level, which replaces the
// file that the constructor wrote.
class WinScreenTest : public GameTest {
protected:
    // These look at the game's own widgets: the events' widgets, which would push them down the column, stay out.
    WinScreenTest() { Configure("{}"); }

    // Patches the given JSON over a base that turns the events off, and writes the whole file
    // anew, so settings from an earlier call are lost. For example {"inapps": {"ab_soft_enable":
    // 1}} yields a file with both that and "events_core_enabled": 0. A key in the argument wins
    // over the base.
    void Configure(const char* json) {
        Json config = Json::parse(R"({"events_core_enabled": 0})");
        config.merge_patch(Json::parse(json));
        options.host.configFile = Folder() / "config.json";
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // file is complete when the method returns.
        std::ofstream(options.host.configFile) << config.dump();
    }

    /// Runs up to the end of the opening animation.
    void Win(int level) {
        // Without this an interstitial could stand over the win screen and hold its buttons back.
        Do(R"(native Ads {"interstitial": false})");
        // Progress counts the levels already won, hence one less: Win(8) sends "progress 7", plays
        // level 8, and the screen then offers Level 9.
        Do("progress " + std::to_string(level - 1));
        Do("start");
        Do("solve");
        Do("until win_screen");
    }

    // Matches a whole key or the end of a path, and returns the first hit. A bare "Next" also fits
    // a longer name that ends so; a leading slash, as in "/No", pins the whole node name. The
    // result is a copy, so its rectangle goes stale once the layout moves.
    static std::optional<UiItem> Find(std::string_view name) {
        for (const UiItem& item : InspectUi()) {
            if (item.key == name || item.path.ends_with(name)) return item;
        }
        return std::nullopt;
    }

    // Covers the whole inspected interface, not just the win screen. Matchers compare these as
    // whole strings, so "Level 9" is not found inside a longer label.
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const UiItem& item : InspectUi()) {
            if (!item.text.empty()) texts.push_back(item.text);
        }
        return texts;
    }

    /// With the tournament's card among the game's and the events' own.
    void WinWithTheTournamentsCard() {
        Do("progress 13");
        // The level is won only once the tournament and its bundle data are there; until then the
        // lambda sees a null controller or no tournament, and the order of the checks guards each
        // dereference.
        GetDriver().WaitUntil(
            [] {
                const tournaments::TournamentsController* controller = tournaments::TournamentsController::Instance();
                return controller && controller->CurrentTournament() &&
                       controller->EventController()->ResourcesLoader().BundleDataController().CurrentBundleData();
            },
            "the tournament");
        Win(14);
    }

    // A missing item makes value() throw, so the test fails at the tap instead of going on without
    // it.
    void TapOn(std::string_view name) { GetDriver().Tap(Find(name).value().rect.Center()); }
    int Coins() { return Do("state")["inventory"]["Coins"]; }
    static ui::IWindowsManager& Windows() { return *ui::WindowsManager::Current(); }
};

// After eight wins the two bars stand at different goals: the coins' at 8 of 10, the next
// mechanic's at 8 of 14.
TEST_F(WinScreenTest, ShowsTheLiveBoardAndProgressAndNextStartsTheLevelThatItNames) {
    Win(8);
    TapOn("Miniature");
    Do("back");
    Do("wait 3");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Level 9", "8 of 10", "8 of 14"}));
    // The argument true takes in inactive nodes as well; a search of active ones alone would miss
    // a hidden board.
    EXPECT_NE(Windows().GetTop()->GetView()->Root()->GetComponentInChildren<board::GameBoard>(true), nullptr)
        << "the miniature is drawn by the hidden board";

    TapOn("win_screen_next_level");
    Do("until game_screen");
    EXPECT_THAT(Texts(), Contains("Level 9"));
}

TEST_F(WinScreenTest, TheButtonsWaitForTheInterstitial) {
    Do("progress 2");
    Do("start");
    // Set after the start and before the win, so that this win brings the interstitial.
    Do(R"(native Ads {"interval": 0})");
    Do("solve");
    Do("wait 8");
    // Shows that the advertisement is really up; without it the missing button below would prove
    // nothing.
    ASSERT_FALSE(Do("state")["overlay"].is_null());
    EXPECT_FALSE(Find("win_screen_main"));

    // Back closes the overlay here, and the buttons may then come.
    Do("back");
    Do("wait 2");
    EXPECT_THAT(Texts(), Not(Contains("New element")));
    TapOn("win_screen_main");
    Do("until main_screen");
}

TEST_F(WinScreenTest, ARatingWindowHoldsTheLandingAndTheBackKeyStaysDeadAfterIt) {
    Do(R"(native Ads {"interstitial": false})");
    Do("progress 0");
    for (int event = 0; event < 11; ++event) {
        core::ProjectContext::Require<game_services::IRateUs>().RegisterEvent(game_services::RateEventType::Success);
    }
    Do("progress 2");
    Do("start");
    Do("solve");
    Do("until rate_us_filtered");
    // The board waits bare under the popup: its card would ring the popup's own.
    EXPECT_TRUE(Find("LevelPreview/Miniature"));
    EXPECT_FALSE(Find("LevelPreview/Backing/Card"));
    // The slash keeps the tap from landing on another node whose name merely ends in "No".
    TapOn("/No");
    Do("until rate_us_feedback");
    Do("wait 2");
    EXPECT_FALSE(Find("win_screen_main"));

    // Closes the feedback window through the manager, unlike the back key further down, which must
    // do nothing on the win screen.
    Windows().Back();
    Do("until win_screen");
    Do("wait 2");
    EXPECT_TRUE(Find("LevelPreview/Backing/Card"));
    Do("back");
    Do("wait 1");
    // The back key has left the stack as it was: the win screen alone, neither closed nor covered.
    ASSERT_EQ(Do("state")["stack"], Json::array({"win_screen"}));
    TapOn("win_screen_main");
    Do("until main_screen");
}

// The game's adapter opens either rating window over the screen in front, and closes only the plain one.
TEST_F(WinScreenTest, TheRatingAdapterOpensBothWindowsAndClosesOnlyThePlainOne) {
    Do("progress 3");
    Do("wait 5");
    UntilMainMenu();
    auto* const rateUs =
        dynamic_cast<screens::RateUsController*>(&core::ProjectContext::Require<game_services::IRateUs>());
    // The cast gives null if another implementation is registered, and the calls below need the
    // concrete controller.
    ASSERT_NE(rateUs, nullptr);
    const app::RateUsUIAdapter adapter;
    // Compares addresses: the adapter must hand out the project's own windows manager, not another
    // instance.
    EXPECT_EQ(&adapter(), &core::ProjectContext::Require<ui::IWindowsManager>());

    adapter.OpenPopup({.localizationFacade = &rateUs->LocalizationFacade(), .controller = rateUs});
    Do("wait 1");
    EXPECT_EQ(Do("state")["stack"], Json::array({"main_screen", "rate_us"}));
    adapter.ClosePopup();
    Do("wait 1");
    EXPECT_EQ(Do("state")["stack"], Json::array({"main_screen"}));

    adapter.OpenFilteredPopup({.localizationFacade = &rateUs->LocalizationFacade(), .controller = rateUs});
    Do("wait 1");
    adapter.ClosePopup();
    Do("wait 1");
    // The same close call that removed the plain window leaves the filtered one on the stack.
    EXPECT_EQ(Do("state")["stack"], Json::array({"main_screen", "rate_us_filtered"}));
}

TEST_F(WinScreenTest, AScreenHiddenWhileItsWidgetsAppearFinishesWhenItReturns) {
    Win(8);
    // Short enough that the widgets are still appearing when the loading screen covers them.
    Do("wait 0.7");
    Windows().Open<kit::LoadingScreen>();
    Do("wait 2");
    Windows().Back();
    Do("wait 3");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"8 of 10", "8 of 14"}));
    TapOn("win_screen_main");
    Do("until main_screen");
}

TEST_F(WinScreenTest, APopupOverItWhileItsWidgetsPlayLeavesMainTappableWhenItCloses) {
    Win(8);
    const auto* view = Windows().GetTop()->GetView()->GetComponentInChildren<screens::WinScreenView>();
    ASSERT_TRUE(view);
    // The buttons show before the widgets finish playing, and this test lives in that gap. The two
    // checks of HasPlayedInitialAnimation guard the premise: if the animation had ended, the tap
    // would no longer test anything.
    GetDriver().WaitUntil([view] { return view->HasShownButtons(); }, "the buttons");
    ASSERT_FALSE(view->HasPlayedInitialAnimation()) << "the widgets no longer play";
    // A popup leaves the screen shown under it, unlike a screen.
    Windows().Open<kit::QuilPopupController>(screens::PopupHelper::CreateNoInternetPopupData(), true);
    Do("until no_internet");
    Windows().Back();
    Do("until win_screen");
    ASSERT_FALSE(view->HasPlayedInitialAnimation()) << "the widgets no longer play";
    TapOn("win_screen_main");
    Do("until main_screen 2");
}

TEST_F(WinScreenTest, AScreenShownAgainSkipsItsOpeningAndItsInterruption) {
    Win(8);
    Do("wait 3");
    auto* const view = Windows().GetTop()->GetView()->GetComponentInChildren<screens::WinScreenView>();
    ASSERT_TRUE(view && view->HasPlayedInitialAnimation());
    int openings = 0;
    // Subscribed after the first opening has played out, so the count holds only what the second
    // showing raises, which must be nothing.
    view->InterPlacementReached.Subscribe(view, [&openings] { ++openings; });

    Windows().Open<kit::LoadingScreen>();
    Do("wait 1");
    Windows().Back();
    Do("until win_screen");
    Do("wait 2");
    EXPECT_EQ(openings, 0);
    TapOn("win_screen_main");
    Do("until main_screen");
}

// The core level's screen has Next and Main: Continue takes no room between them.
TEST_F(WinScreenTest, TheButtonsStackWithNoGapForAHiddenOne) {
    Win(8);
    Do("wait 3");
    EXPECT_FALSE(Find("Buttons/Continue"));
    const Rect next = Find("Buttons/Next").value().rect;
    const Rect main = Find("Buttons/Main").value().rect;
    // Y grows downwards, so this is the distance from the bottom of Next to the top of Main. A
    // hidden Continue that kept its place would widen it by its own height.
    EXPECT_NEAR(main.y - next.Max().y, 8, 0.5f);
}

TEST_F(WinScreenTest, ReachingAMechanicSendsItsIconToNextAndTurnsToTheOneAfter) {
    Win(14);
    Do("wait 5");
    // Level 14 completes the goal that stood at "8 of 14" after level 8, so the bar has already
    // turned to the next mechanic and starts from zero.
    EXPECT_THAT(Texts(), Contains("0 of 7"));
    const auto icon = Find("MechanicProgressWidgetFlyInController/Picture");
    ASSERT_TRUE(icon);
    EXPECT_TRUE(Find("Next")->rect.Contains(icon->rect.Center()));
}

TEST_F(WinScreenTest, TheTenthWinFillsTheBarWhileTheWalletHoldsItsFiftyBack) {
    Win(10);
    Do("wait 2");
    // The state already includes the reward while the wallet on screen lags behind: with 150 coins
    // in the state, the text must read 100.
    EXPECT_THAT(Texts(), testing::IsSupersetOf({std::string("10 of 10"), std::to_string(Coins() - 50)}));
}

TEST_F(WinScreenTest, InTheSoftVariantEachWinPaysFiveAndTheWalletCountsUp) {
    Configure(R"({"inapps": {"ab_soft_enable": 1}})");
    Win(3);
    Do("wait 0.05");
    // Read right after the screen comes, before the count-up reaches the full balance; two seconds
    // later the same number must be there.
    EXPECT_THAT(Texts(), Not(Contains(std::to_string(Coins()))));
    Do("wait 2");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({std::string("Coins earned: 5"), std::to_string(Coins())}));
    EXPECT_THAT(Texts(), Not(Contains("Coin reward")));
    EXPECT_TRUE(Find("win_screen_get_more_coins"));
}

TEST_F(WinScreenTest, OnShortPhonesTheBonusButtonLeavesTheWidgetInView) {
    Configure(R"({"inapps": {"ab_soft_enable": 1}})");
    for (const Vec2Int& size : {Vec2Int{320, 568}, Vec2Int{375, 667}}) {
        // The size must be set before the launch, and each size gets a launch of its own.
        options.host.size = size;
        Launch();
        Win(7);
        Do("wait 3");
        const Rect widget = Find("MechanicProgressWidgetController_[0.0.0]/Card/Box/Panel").value().rect;
        EXPECT_LT(widget.Max().y, Find("GetMoreCoins").value().rect.y) << size.x << "x" << size.y;
    }
}

// With the tournament's card among the game's and the events' own, the list ends above the buttons, the miniature
// gives way, and what does not fit scrolls.
TEST_F(WinScreenTest, AThirdCardMakesTheMiniatureGiveWayAndNoCardLiesUnderTheButtons) {
    for (const Vec2Int& size : {Vec2Int{390, 844}, Vec2Int{320, 568}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        options.host.size = size;
        Launch();
        WinWithTheTournamentsCard();
        Do("wait 6");
        const float buttons = Find("Footer/Column/Buttons/Next").value().rect.y;
        std::set<std::string> cards;
        for (const UiItem& item : InspectUi()) {
            const size_t widgets = item.path.find("/Widgets/");
            if (widgets == std::string::npos) continue;
            // Cuts the path after the card's name; 9 is the length of "/Widgets/". So
            // "Root/Widgets/CardA/Panel" gives "/Widgets/CardA", and the set counts a card once
            // however many items it holds. When no slash follows, the rest of the path is taken.
            cards.insert(item.path.substr(widgets, item.path.find('/', widgets + 9) - widgets));
            // Only the part inside the clip counts, as a card may well reach further down in the
            // scrolled content.
            EXPECT_LE(item.rect.Intersection(item.clip).Max().y, buttons + 0.5f) << item.path;
        }
        EXPECT_GE(cards.size(), 3u);
        Quit();
    }
}

// The screen is one scroll of title, miniature, cards and buttons: each card can be brought whole into view, and none
// lies under the buttons, on every shape and in the longest languages.
TEST_F(WinScreenTest, EachCardScrollsWholeIntoViewAndTheButtonsEndTheScroll) {
    const std::pair<Vec2Int, const char*> cases[] = {
        {{390, 844}, "fr"}, {{320, 568}, "ru"}, {{320, 568}, "de"}, {{820, 1180}, "de"}, {{1180, 820}, "ru"}};
    for (const auto& [size, language] : cases) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " " << language);
        options.host.size = size;
        options.host.language = language;
        // A new player each time: a third tournament level would bring the calibration's result over the screen.
        options.host.dataFolder = Folder() / (std::to_string(size.x) + language);
        Launch();
        WinWithTheTournamentsCard();
        Do("wait 6");
        // Fetched anew in each round, because the view belongs to the game that the round
        // launched.
        auto* view = Windows().GetTop()->GetView()->GetComponentInChildren<screens::WinScreenView>();
        ASSERT_TRUE(view && view->HasPlayedInitialAnimation());
        EXPECT_TRUE(Find("Buttons/Next").value().scrolls) << "the buttons scroll with the cards";

        ScrollView& scroll = view->Scroll().ScrollRect();
        int cards = 0;
        for (Node* card : view->WidgetsController().GetNode()->Children()) {
            if (!card->IsActiveInHierarchy()) continue;
            ++cards;
            // Brings this card into view; the wait after it lets the new position reach the
            // rectangles that are read next.
            scroll.SetVerticalNormalizedPosition(kit::GetVerticalNormalizedPositionOnElement(scroll, *card));
            Do("wait 0.1");
            const Rect next = Find("Buttons/Next").value().rect;
            for (const UiItem& item : InspectUi()) {
                // Slashes on both sides match the card's whole name, so "CardA" does not take in
                // the texts of "CardAB".
                if (item.text.empty() || item.path.find("/" + card->Name() + "/") == std::string::npos) continue;
                const Rect shown = item.rect.Intersection(item.clip);
                // A text 40 high with 10 of it clipped shows 30 and fails; half a unit allows for
                // rounding.
                EXPECT_NEAR(shown.height, item.rect.height, 0.5f) << item.path << " lies partly out of view";
                EXPECT_FALSE(item.truncated) << item.path;
                // Each text must end above Next or begin below it; anything between would overlap
                // the button.
                EXPECT_TRUE(item.rect.Max().y <= next.y + 0.5f || item.rect.y >= next.Max().y) << item.path;
            }
        }
        EXPECT_GE(cards, 3);
        Quit();
    }
}

/// Counts the layout's passes over its node, one an axis.
struct LayoutPasses final : Component, ILayoutSelfController {
    // Arranges nothing, so that the probe does not disturb the layout it measures.
    void SetLayout(Axis) override { ++count; }
    int count = 0;
};

// Each card that shows, hides or changes its height has the screen laid out again. The layout has arranged the
// card's list by then: the whole screen is arranged again only where the miniature's room changes.
TEST_F(WinScreenTest, ACardThatChangesLaysTheScreenOutOnlyAsFarAsItMust) {
    WinWithTheTournamentsCard();
    Do("wait 6");
    auto* view = Windows().GetTop()->GetView()->GetComponentInChildren<screens::WinScreenView>();
    ASSERT_TRUE(view && view->HasPlayedInitialAnimation());
    const auto* preview = view->GetNode()->GetComponentInChildren<screens::WinScreenLayoutElementGamePreviewArea>();
    const float room = preview->RoomGiven();
    // The later comparisons need a miniature that has already given way to the cards.
    ASSERT_GT(room, 0) << "the cards fit";
    auto* passes = view->Scroll().ScrollRect().GetNode()->AddComponent<LayoutPasses>();
    // Lets any pass that adding the probe brings about go by before the count is reset.
    Do("wait 0.1");
    const auto rects = [] {
        std::vector<std::pair<std::string, Rect>> rects;
        for (const UiItem& item : InspectUi()) {
            // The rays turn all the while.
            if (!item.path.ends_with("Rays/Fan")) rects.emplace_back(item.path, item.rect);
        }
        return rects;
    };

    const auto unchanged = rects();
    passes->count = 0;
    // Announces a change although no card has changed, which should cost no pass and move nothing.
    view->WidgetsController().LayoutChanged.Raise();
    GetDriver().Step();
    EXPECT_EQ(passes->count, 0) << "a card that kept its height";
    EXPECT_EQ(rects(), unchanged);

    auto* coins = view->WidgetsController().GetWidgetByType<screens::CoinsProgressWidgetController>();
    ASSERT_TRUE(coins);
    auto* card = coins->GetNode()->GetComponent<LayoutElement>();
    const float height = Layout::PreferredHeight(*coins->GetNode());
    // The card takes that height; gives the miniature's room then, having checked that the screen lies as a whole
    // arrangement leaves it.
    const auto resize = [&](float cardHeight) {
        // Minimum and preferred height are set together, so the layout can neither squeeze the
        // card below this height nor ask for another.
        card->SetMinHeight(cardHeight);
        card->SetPreferredHeight(cardHeight);
        coins->HeightChanged.Raise();
        GetDriver().Step();
        // Read before UpdateLayout, so it tells what the card's own signal achieved and not what
        // the full arrangement did.
        const float given = preview->RoomGiven();
        const auto arranged = rects();
        view->UpdateLayout();
        // If the lighter path had left anything out of place, the full arrangement would move it
        // and the two snapshots would differ.
        EXPECT_EQ(rects(), arranged) << "as a whole arrangement leaves it, at " << cardHeight;
        return given;
    };
    // A card 30 taller must make the miniature give more room; the next line restores the height
    // and expects exactly the first figure.
    EXPECT_GT(resize(height + 30), room);
    EXPECT_EQ(resize(height), room) << "shrinking back takes the room back as well";
}

TEST_F(WinScreenTest, AchievementsProgressPersistAndUnlockOnce) {
    const auto takeUnlocked = [this] {
        Do("wait 1");
        std::vector<std::string> ids;
        // Kept in a variable because the loop runs over a reference into it; a temporary answer
        // could be gone before the first event is read.
        const Json answer = Do("events");
        for (const Json& event : answer["events"]) {
            if (event["name"] == "achievement_complete") ids.push_back(event["params"]["achievement_gpg_id"]);
        }
        return ids;
    };
    Win(10);
    EXPECT_THAT(takeUnlocked(), testing::ElementsAre("levels_10"));

    // The second launch finds the progress of the first, so the achievement shows as unlocked but
    // must not be reported again.
    Launch();
    EXPECT_THAT(takeUnlocked(), testing::IsEmpty());
    Do("open achievements");
    // Ten wins complete the first goal and count towards the next one, hence "10 of 25" beside
    // "Unlocked".
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"1 of 43 unlocked", "10 levels", "Unlocked", "10 of 25"}));
    // Further down the list, counts are written as the game writes them.
    const auto& rows = desktop::DesktopPlatform::Current().Overlays().Top()->rows;
    // Searches the overlay's rows by title, not the inspected texts, as the row lies further down
    // the list.
    EXPECT_NE(std::ranges::find(rows, "25,000 arrows", &desktop::OverlayRow::title), rows.end());
}

}  // namespace
}  // namespace veltrix::test
