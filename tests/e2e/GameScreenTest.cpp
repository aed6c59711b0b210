/*
 * Plays levels on the game screen and checks what the player meets there: tutorials, lives, the
 * progress bar, boosters, and the popups for failure and for running out of moves. The fixture
 * builds small levels whose outcome is known, finds nodes by key or path in the ui answer, and
 * taps them at their middle. Most tests act through commands; a few raise the controllers' signals
 * directly to reach moments that a tap could hardly hit. Reading analytics empties their list, so
 * many tests read once just to start from nothing.
 */
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "GameTest.h"
#include "board/GameController.h"
#include "board/boosters/BoostersController.h"
#include "core/container/ProjectContext.h"
#include "game_data/IGameData.h"
#include "game_data/inventory/UserInventoryManager.h"
#include "game_data/saves/GameSaveDataManager.h"
#include "game_services/features/IRewardedFacade.h"
#include "game_services/modes/GameModeController.h"
#include "screens/game/boosters/BoosterControllerBase.h"
#include "screens/game/first_levels/GameWindowTutorialContentController.h"
#include "screens/game/popups/PopupHelper.h"
#include "screens/game/popups/failure/FailurePopupController.h"
#include "screens/game/stats/counter/CounterControllers.h"
#include "screens/game/stats/lives/GameWindowLivesContentController.h"
#include "screens/game/window/GameWindowController.h"
#include "screens/menu/nav_bar/NavBarController.h"
#include "ui/framework/windows/WindowsManager.h"
#include "ui/kit/popups/text/QuilPopupController.h"

namespace veltrix::test {
namespace {

using core::ProjectContext;
using game_data::StoreFrontCurrencies;
using Texts = std::vector<std::string>;

class GameScreenTest : public GameTest {
protected:
    void Configure(const std::string& json) {
        // Has to run before the game starts, as ProgressBarTest does by calling it ahead of
        // PlayRows.
        options.host.configFile = Folder() / "config.json";
        std::ofstream(options.host.configFile) << json;
    }

    /// Rows of five arrows that point right, so that all but the last of each row are blocked.
    void PlayRows(int rows) {
        Json arrows = Json::array();
        for (int index = 0; index < rows * 5; ++index) {
            // Five arrows of two cells fill the ten columns. Arrow 7, for example, runs from
            // column 7 % 5 * 2 + 1 = 5 to column 6 in row 7 / 5 + 1 = 2.
            const auto point = [&](int offset) {
                return Json{{"column", index % 5 * 2 + offset}, {"row", index / 5 + 1}};
            };
            arrows.push_back({{"nodalPoints", {point(1), point(2)}}});
        }
        const auto file = Folder() / "level.json";
        // The height is at least 2, even for a single row of arrows.
        std::ofstream(file) << Json{
            {"width", 10}, {"height", std::max(rows, 2)}, {"difficulty", "Basic"}, {"arrows", arrows}};
        Do("progress 2");
        Do("level " + file.string());
    }

    // Asks the board for the head at each tap, so the tap lands where the arrow is now.
    void TapArrow(int index) {
        const Json head = Do("board")["arrows"][index]["head"];
        Do("tap " + head[0].dump() + " " + head[1].dump());
    }

    // Taps the first three arrows of the top row, each blocked by its right neighbour. They must
    // differ, because a mistake repeated on the same arrow costs no life. Leaves the second chance
    // popup open.
    void LoseAllLives() {
        PlayRows(2);
        for (int arrow = 0; arrow < 3; ++arrow) {
            TapArrow(arrow);
            Do("wait 1");
        }
        Do("until second_chance_popup");
    }

    /// What is on screen with that key, or with that in its path.
    std::vector<Json> Find(const std::string& name) {
        std::vector<Json> found;
        for (const Json& item : Json(Do("ui")["items"])) {
            // The key has to match in full, the path just in part, so a short name can also return
            // the children of the node it means.
            const bool hasKey = item.contains("key") && item["key"] == name;
            if (hasKey || item["path"].get<std::string>().find(name) != std::string::npos) found.push_back(item);
        }
        return found;
    }

    // A rect holds x, y, width and height. For [10, 20, 100, 40] the tap goes to 60, 40. The first
    // match is taken, and at(0) throws if there is none, which fails the test.
    void TapOn(const std::string& name) {
        const Json rect = Find(name).at(0)["rect"];
        const auto middle = [&](int axis) { return std::to_string(double(rect[axis]) + double(rect[axis + 2]) / 2); };
        Do("tap " + middle(0) + " " + middle(1));
    }

    std::string TextOf(const std::string& name) { return Find(name).at(0)["text"]; }

    /// Those sent since the last call whose name starts so, each with these parameters' values.
    Texts Events(const std::string& prefix, const Texts& parameters = {}) {
        // Events with other prefixes are dropped by the same read, so two calls in a row cannot
        // collect two families. A parameter that an event lacks is left out of its text; one that
        // is present must be a string.
        Texts found;
        for (const Json& event : Json(Do("events")["events"])) {
            std::string text = event["name"];
            if (!text.starts_with(prefix)) continue;
            for (const std::string& key : parameters) {
                if (event["params"].contains(key)) text += " " + event["params"][key].get<std::string>();
            }
            found.push_back(text);
        }
        return found;
    }

    // Spends whatever is there before adding, so the result is exact whatever the player had
    // earned.
    static void SetCoins(int coins) {
        auto& inventory = ProjectContext::Require<game_data::UserInventoryManager>();
        inventory.SpendItem(StoreFrontCurrencies::Coins, inventory.GetItemCount(StoreFrontCurrencies::Coins));
        inventory.AddItem(StoreFrontCurrencies::Coins, coins);
    }
};

TEST_F(GameScreenTest, TheFirstLevelTeachesTappingAndCannotBeLeft) {
    Do("start");
    Do("wait 1");
    EXPECT_FALSE(Find("game_screen_tip_remove").empty());
    for (const char* hidden : {"/LeftArrowBack", "/Settings", "/StatsBar"}) EXPECT_TRUE(Find(hidden).empty()) << hidden;
    // The back key must do nothing here: the solve that follows still needs the level on screen.
    Do("back");
    Do("wait 1");
    Do("solve 1");
    Do("wait 1");
    EXPECT_TRUE(Find("game_screen_tip_remove").empty());

    Do("solve");
    Do("wait 0.5");
    EXPECT_TRUE(Find("/Final/").empty());
    // The finish event has neither a screen nor an action, so its name stands alone.
    EXPECT_EQ(Events("g_tutorial", {"screen", "action"}),
              (Texts{"g_tutorial_display 1", "g_tutorial_action 1 continue", "g_tutorial_display 2",
                     "g_tutorial_action 2 continue", "g_tutorial_finish"}));
    Do("until win_screen");
}

TEST_F(GameScreenTest, AFirstLevelResumedFromASaveTeachesNothingAndCanBeLeft) {
    Do("start");
    Do("wait 1");
    Do("solve 1");
    Do("wait 1");
    // Starts the game again over the same saves, so the level comes back with one arrow already
    // gone.
    Launch();
    Do("start");
    Do("wait 1");
    EXPECT_TRUE(Find("game_screen_tip_remove").empty());
    for (const char* shown : {"/LeftArrowBack", "/Settings", "/StatsBar"}) EXPECT_FALSE(Find(shown).empty()) << shown;
    Do("back");
    Do("until main_screen");
}

TEST_F(GameScreenTest, TheSixthLevelTeachesZoomOnce) {
    Do("progress 5");
    Do("events");
    Do("start");
    Do("wait 1");
    EXPECT_FALSE(Find("game_screen_tip_zoom").empty());
    // The zoom itself completes the lesson; there is no button to press.
    Do("pinch 195 400 1.3");
    EXPECT_EQ(Events("g_tutorial", {"screen"}), (Texts{"g_tutorial_display 3", "g_tutorial_action 3"}));

    TapOn("/LeftArrowBack");
    Do("until main_screen");
    EXPECT_EQ(Events("g_game_quit").size(), 1u);
    // The level was left unsolved, so this is the same sixth level, now without its tip.
    Do("start");
    Do("wait 1");
    EXPECT_TRUE(Find("game_screen_tip_zoom").empty());
}

// The back key is not held back by the click's input lock, and a spell in the background lets both clicks end in
// one frame: both backs then left for the menu, and the second scene load dropped the main screen.
TEST_F(GameScreenTest, ABackKeyPressedAgainDuringTheBackClickQuitsOnce) {
    for (const Texts& keys : {Texts{"back", "back"}, Texts{"back", "background", "back", "foreground"}}) {
        Do("progress 30");
        Do("events");
        Do("start");
        // No wait between the keys, so the second back arrives while the click of the first is
        // still running.
        for (const std::string& key : keys) Do(key);
        Do("until main_screen");
        EXPECT_EQ(Do("state")["stack"], Json::array({"main_screen"}));
        EXPECT_EQ(Events("g_game_quit").size(), 1u);
    }
}

TEST_F(GameScreenTest, ANewMechanicIsExplainedOnceBeforeTheBoardTakesTaps) {
    Do("progress 14");
    Do("events");
    Do("start");
    Do("until mechanic_tutorial_popup");
    EXPECT_EQ(Events("g_tutorial", {"screen"}), Texts{"g_tutorial_display double_arrow"});
    const Json before = Do("board")["arrows"];
    // This arrow would change the board if the tap got through. The popup has to catch it, so the
    // arrows are compared as a whole.
    TapArrow(0);
    Do("wait 1");
    EXPECT_EQ(Do("board")["arrows"], before);

    TapOn("/GotIt");
    Do("until game_screen");
    Texts sent = Events("g_", {"screen", "action"});
    // One read and then a filter, because a second read for the other family would find the list
    // empty.
    std::erase_if(sent, [](const std::string& event) {
        return !event.starts_with("g_tutorial") && !event.starts_with("g_screen");
    });
    EXPECT_EQ(sent,
              (Texts{"g_tutorial_action double_arrow continue", "g_screen_action mechanic_tutorial_popup got_it"}));
    Do("solve 1");
    // The board does change once the popup is gone, which shows that the earlier tap was stopped
    // by the popup.
    EXPECT_NE(Do("board")["arrows"], before);

    TapOn("/LeftArrowBack");
    Do("until main_screen");
    Do("start");
    // Long enough for the popup to appear if it were going to be shown a second time.
    Do("wait 2");
    EXPECT_EQ(Do("state")["screen"], "game_screen");
}

TEST_F(GameScreenTest, OnlyANewMistakeFlashesAndBreaksAHeart) {
    PlayRows(2);
    for (const bool isNew : {true, false}) {
        // The same blocked arrow in both rounds: the first tap is a new mistake, the second a
        // repeated one.
        TapArrow(3);
        bool hasFlashed = false;
        // The flash is brief, so it is looked for every tenth of a second over 1.5 s rather than
        // once at the end.
        for (int step = 0; step < 15; ++step) {
            Do("wait 0.1");
            hasFlashed |= !Find("/ErrorOverlay").empty();
        }
        EXPECT_EQ(hasFlashed, isNew);
        // The same in both rounds: the first mistake costs one of three hearts and the second
        // costs none.
        EXPECT_EQ(Find("/Full").size(), 2u);
        EXPECT_EQ(Find("Life2/Empty").size(), 1u);
    }
    Do("solve 1");
    Do("wait 1");
    // Ten arrows less the one solved. Mistakes do not lower the counter.
    EXPECT_EQ(TextOf("CounterContentView/Count"), "9");
}

TEST_F(GameScreenTest, TimeInTheBackgroundIsNoLevelTime) {
    PlayRows(2);
    Do("wait 3.5");
    Do("background");
    Do("skip 600");
    Do("foreground");
    Do("wait 2.5");
    // The screen was visible for 3.5 + 2.5 = 6 s, and 4 to 6 are accepted. Counting the 600 s away
    // would miss that range by far.
    EXPECT_NEAR(ProjectContext::Require<game_services::GameModeController>().GameData()->LevelTime1S(), 5, 1);
}

TEST_F(GameScreenTest, TheWindowOrdersItsContentsHoldsItsBarDuringTheStickOrTheCameraAndBackClearsTheTime) {
    PlayRows(2);
    Do("wait 2.5");
    auto* window = dynamic_cast<screens::GameWindowController*>(ui::WindowsManager::Current()->GetTop());
    ASSERT_NE(window, nullptr);
    const auto& contents = window->ContentControllers();
    const auto& modes = ProjectContext::Require<game_services::GameModeController>();
    const size_t boosters = modes.GetBoosterButtons().size();
    ASSERT_GT(boosters, 0u);
    // The boosters come first, then lives, counter and tutorial. With two boosters, for example,
    // indices 0 and 1 are theirs and 2, 3 and 4 hold the rest.
    ASSERT_EQ(contents.size(), boosters + 3);
    for (size_t index = 0; index < boosters; ++index) {
        EXPECT_NE(dynamic_cast<screens::IGameWindowBoosterController*>(contents[index].get()), nullptr) << index;
    }
    EXPECT_NE(dynamic_cast<screens::GameWindowLivesContentController*>(contents[boosters].get()), nullptr);
    EXPECT_NE(dynamic_cast<screens::GameWindowArrowCounterContentController*>(contents[boosters + 1].get()), nullptr);
    EXPECT_NE(dynamic_cast<screens::GameWindowTutorialContentController*>(contents[boosters + 2].get()), nullptr);

    const auto* navBar = window->WindowView()->LayoutController()->parts.navBar.Get();
    auto& boostersController = ProjectContext::Require<board::BoostersController>();
    auto& game = ProjectContext::Require<board::GameController>();
    using game_data::BoosterType;
    // The steps build on each other, so their order matters. A hint leaves the bar free; the stick
    // locks it, and the end of a hint must not release the stick's lock. The camera then locks and
    // frees it on its own.
    const std::pair<std::function<void()>, bool> steps[] = {
        {[&] { boostersController.OnBoosterActivated.Raise(BoosterType::Hint); }, true},
        {[&] { boostersController.OnBoosterActivated.Raise(BoosterType::MagicStick); }, false},
        {[&] { boostersController.OnBoosterComplete.Raise(BoosterType::Hint); }, false},
        {[&] { boostersController.OnBoosterComplete.Raise(BoosterType::MagicStick); }, true},
        {[&] { game.AutoplayCameraInputLocked.Raise(true); }, false},
        {[&] { game.AutoplayCameraInputLocked.Raise(false); }, true}};
    for (const auto& [step, isInteractable] : steps) {
        step();
        EXPECT_EQ(navBar->IsInteractable(), isInteractable);
    }

    // Held in a variable so that the same level can still be read after the screen has been left.
    const game_services::GameDataPtr level = modes.GameData();
    EXPECT_GT(level->LevelTime1S(), 1);
    Do("back");
    // Cleared by the back key at once, before the menu has opened, and still clear when it has.
    EXPECT_EQ(level->LevelTime1S(), 0);
    Do("until main_screen");
    EXPECT_EQ(level->LevelTime1S(), 0);
}

TEST_F(GameScreenTest, EmojisCheerTheEndAndTheMilestonesOfLongLevels) {
    // The rows make 20, 50 and 85 arrows. The step from 50 to 85 adds no message.
    const std::pair<int, size_t> emojisByRows[] = {{4, 1}, {10, 2}, {17, 2}};
    for (const auto& [rows, count] : emojisByRows) {
        PlayRows(rows);
        Do("events");
        // In under a minute, so that the long level's later milestones come too soon after its first.
        Do("solve");
        EXPECT_EQ(Events("g_game_message").size(), count) << rows;
        Do("until win_screen");
    }
}

/// Each bar, with the in-app features on and off.
struct ProgressBarTest : GameScreenTest, testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(ProgressBarTest, FollowsTheLevel) {
    const auto [type, isInApp] = GetParam();
    // The inserted part brings its own trailing comma, so the text is valid Json with it and
    // without it.
    const std::string inApps = isInApp ? "" : R"("inapps": {"noads_style": 0}, )";
    Configure("{" + inApps + R"("ui": {"progress_bar_type": )" + std::to_string(type) + "}}");
    PlayRows(3);
    Do("solve 10");
    Do("wait 1");
    const Node& window = *ui::WindowsManager::Current()->GetTop()->GetView();
    // 10 of 15 arrows are two thirds, but the bar shows whole percents rounded down: 0.66 rather
    // than 0.667.
    EXPECT_FLOAT_EQ(window.GetComponentInChildren<Slider>()->Value(), 0.66f);
    if (type == 1) EXPECT_EQ(Find("/Mark/").size(), 2u);
    if (type == 2) EXPECT_EQ(TextOf("ErrorsContentView/Text"), "0/3");
    if (type >= 3) EXPECT_EQ(TextOf("/Percent"), "66%");
    // The button is expected exactly when the in-app features are on.
    EXPECT_EQ(Find("NoAdsPromoteButton").empty(), !isInApp);
}

// Range leaves out its end, so the types are 1 to 4, and with both in-app settings there are eight
// cases.
INSTANTIATE_TEST_SUITE_P(GameScreen, ProgressBarTest, testing::Combine(testing::Range(1, 5), testing::Bool()));

/// The map level's title is the event's name, the longest a game screen shows, beside the no-ads button.
struct GameScreenTitleTest : GameScreenTest, testing::WithParamInterface<const char*> {};

TEST_P(GameScreenTitleTest, TheTitleKeepsClearOfTheBarsButtonsOnTheSmallestPhone) {
    options.host.language = GetParam();
    options.host.size = {320, 568};
    Do("progress 12");
    Do("open map_event_screen");
    Do("wait 2");
    TapControl("States");
    Do("until game_screen");
    Do("wait 1");
    const std::vector<Json> titles = Find("NavBar/Title");
    ASSERT_EQ(titles.size(), 1u);
    const Json& title = titles[0];
    EXPECT_FALSE(title["truncated"].get<bool>()) << title["text"];
    const Json rect = title["rect"];
    const float left = rect[0];
    const float right = left + float(rect[2]);
    std::vector<Json> controls;
    for (const char* button : {"/NoAdsPromoteButton", "NavBar/LeftArrowBack", "NavBar/Settings"}) {
        for (const Json& item : Find(button)) {
            // Find also returns the nodes inside a button; the ending keeps the button itself.
            if (item["path"].get<std::string>().ends_with(button)) controls.push_back(item);
        }
    }
    ASSERT_EQ(controls.size(), 3u) << "the no-ads button and the bar's two";
    for (const Json& control : controls) {
        const float start = control["rect"][0];
        const float end = start + float(control["rect"][2]);
        // Two spans stay apart when one ends before the other begins, and touching is allowed. A
        // title from 80 to 240 is clear of a button from 16 to 56, since 56 <= 80. Either side
        // will do, so the check does not depend on the direction of the layout.
        EXPECT_TRUE(end <= left || start >= right)
            << control["path"] << " " << control["rect"] << " against " << title["text"] << " " << rect;
    }
}

INSTANTIATE_TEST_SUITE_P(GameScreen, GameScreenTitleTest, testing::Values("en", "de", "es", "fr", "ru", "ar"));

TEST_F(GameScreenTest, ASecondChanceCostsItsPriceOrLeadsToTheStore) {
    LoseAllLives();
    // One coin short of the price of 300, so the tap leads to the store instead of a purchase.
    SetCoins(299);
    TapOn("/BuyForCoins");
    Do("until store");
    // Leaving the store brings the offer back, still unpaid.
    Do("back");
    Do("until second_chance_popup");

    SetCoins(300);
    Do("events");
    TapOn("/BuyForCoins");
    Do("until game_screen");
    Do("wait 1.2");
    EXPECT_EQ(Do("state")["inventory"]["Coins"], 0);
    // The coins buy a single life, not a full set.
    EXPECT_EQ(Find("/Full").size(), 1u);
    EXPECT_EQ(Events("g_spent", {"type"}), Texts{"g_spent_game_currency lives"});
    // Play goes on with the same board, which can still be won.
    Do("solve");
    Do("until win_screen");
}

TEST_F(GameScreenTest, TheFailurePopupsGlowSitsAQuarterDownItsCard) {
    LoseAllLives();
    Do("wait 1");
    const auto rectOf = [&](const std::string& ending) {
        for (const Json& item : Find(ending)) {
            if (item["path"].get<std::string>().ends_with(ending)) return item["rect"];
        }
        // A missing node is recorded as a failure, and the empty rect lets the arithmetic below
        // run on without an exception.
        ADD_FAILURE() << "nothing at " << ending;
        return Json::array({0, 0, 0, 0});
    };
    const Json card = rectOf("/Card");
    const Json glow = rectOf("/Glow");
    const double glowMiddle = double(glow[1]) + double(glow[3]) / 2;
    // Measures from the card's top edge to the middle of the glow. On a card 400 high that is 104,
    // give or take 1.
    EXPECT_NEAR(glowMiddle - double(card[1]), 0.26 * double(card[3]), 1) << card << " " << glow;
}

TEST_F(GameScreenTest, LeavingASecondChanceAsksFirst) {
    LoseAllLives();
    Do("back");
    Do("until are_you_sure");
    TapOn("noads_cancel_button");
    Do("until second_chance_popup");
    // The cross asks the same question as the back key did above.
    TapOn("/Close");
    Do("until are_you_sure");
    TapOn("main_screen_button_restart_game");
    Do("wait 2");
    Do("start");
    // Full lives show that this is a new attempt and not the lost one resumed.
    EXPECT_EQ(Do("board")["lives"], 3);
}

TEST_F(GameScreenTest, AGrantThatComesMidTransitionClosesThePopupOnce) {
    LoseAllLives();
    ui::WindowsManager& windows = *ui::WindowsManager::Current();
    // Fetched while the offer's popup is still on top; after the next line another window is
    // there.
    auto* offer = windows.GetTop()->GetView()->GetComponentInChildren<screens::SecondChanceOfferController>();
    windows.Open<kit::QuilPopupController>(screens::PopupHelper::CreateNoInternetPopupData(), true);
    Do("until no_internet");
    windows.Back();
    // Raised with no wait after Back, so the windows are still changing. The second raise stands
    // for a repeated grant, which must not close the game screen as well.
    offer->OnSecondChancePurchased.Raise({});
    offer->OnSecondChancePurchased.Raise({});
    Do("wait 2");
    EXPECT_EQ(Do("state")["stack"], Json::array({"game_screen"}));
    EXPECT_EQ(Do("board")["lives"], 3);
}

TEST_F(GameScreenTest, RunningOutOfMovesOffersOneForEachArrowLeft) {
    Do("open game_screen_moves");
    Do("solve 11");
    // The last move leaves no board to wait for, which the command reports as a failure.
    GetDriver().Execute("solve 1");
    Do("until out_of_moves_popup");
    // Read while the popup is open, so it is the number the offer has to match.
    const int left = ProjectContext::Require<game_data::GameSaveDataManager>().RemainingArrowsCount();
    SetCoins(300);
    TapOn("/BuyForCoins");
    Do("until game_screen");
    Do("wait 1");
    // The purchase gives as many moves as arrows are left, so the counter equals that number.
    EXPECT_EQ(TextOf("Counter/Count"), std::to_string(left));

    Do("open out_of_moves_popup_no_inapps");
    Do("until out_of_moves_popup");
    // Without in-app features the popup opens with neither the coin button nor the offer.
    EXPECT_TRUE(Find("/BuyForCoins").empty());
    EXPECT_TRUE(Find("/OfferRoot").empty());
}

// The cross asks before the level is given up; taking that back shows the popup again, which loads its offer again,
// and the back key takes it back too.
TEST_F(GameScreenTest, LeavingOutOfMovesAsksFirstAndTakingItBackShowsThePopupAndItsOfferAgain) {
    Do("open game_screen_moves");
    Do("solve 11");
    GetDriver().Execute("solve 1");
    Do("until out_of_moves_popup");
    const auto popupEvents = [this] {
        Texts found;
        // The empty prefix takes in each event and keeps both families in the order they were
        // sent, which two separate reads could not do.
        for (const std::string& event : Events("", {"screen", "action"})) {
            if (event.starts_with("g_screen_action") || event.starts_with("inapp_screen")) found.push_back(event);
        }
        return found;
    };
    ASSERT_EQ(popupEvents().back(), "inapp_screen_impression");

    TapOn("/Close");
    Do("until out_of_moves_are_you_sure");
    // The question opens on top of the popup, which stays in the stack beneath it.
    EXPECT_EQ(Do("state")["stack"], Json::array({"game_screen", "out_of_moves_popup", "out_of_moves_are_you_sure"}));
    TapOn("noads_cancel_button");
    Do("until out_of_moves_popup");
    // Closing reports the popup and its offer, taking it back reports the question closed, and the
    // last impression is the offer loading again.
    EXPECT_EQ(popupEvents(), (Texts{"g_screen_action out_of_moves_popup close", "inapp_screen_action close",
                                    "g_screen_action out_of_moves_are_you_sure close", "inapp_screen_impression"}));

    TapOn("/Close");
    Do("until out_of_moves_are_you_sure");
    // The back key answers the question as the cancel button did, and the popup returns.
    Do("back");
    Do("until out_of_moves_popup");
    TapOn("/Close");
    Do("until out_of_moves_are_you_sure");
    // The result is dropped on purpose: it clears the list so that the restart is alone in the
    // next read.
    popupEvents();
    TapOn("main_screen_button_restart_game");
    Do("wait 2");
    EXPECT_EQ(popupEvents(), Texts{"g_screen_action out_of_moves_are_you_sure restart"});
    // Both popups are gone, and no second game screen was stacked up by the restart.
    EXPECT_EQ(Do("state")["stack"], Json::array({"game_screen"}));
    EXPECT_TRUE(Json(Do("board")["arrows"]).size() > 1) << "the level starts again";
}

}  // namespace
}  // namespace veltrix::test
