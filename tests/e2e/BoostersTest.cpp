/*
 * Plays the booster bar from end to end: what a tap on the hint, grid, eraser or wand spends,
 * changes on the board and sends to analytics, and how the popups refill an empty booster by coins
 * or video. Most steps are driver commands, but the game runs in the test's own process, so tests
 * also reach its live objects through ProjectContext and WindowsManager to set stock or read a
 * toggle. Configuration has to be written before the game first starts, and Events empties the
 * queue, so its place in a test decides what it reports. Two parameterised fixtures repeat a check
 * for each button composition and for each rule that picks a controller.
 */
#include <fstream>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "GameTest.h"
#include "board/GameBoard.h"
#include "board/GameController.h"
#include "board/boosters/BoostersController.h"
#include "core/container/ProjectContext.h"
#include "engine/ui/controls/Button.h"
#include "game_data/inventory/UserInventoryManager.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_services/modes/GameModeController.h"
#include "screens/game/boosters/BoosterButtons.h"
#include "screens/game/boosters/BoostersContentView.h"
#include "screens/game/boosters/EraserControllers.h"
#include "screens/game/boosters/GridControllers.h"
#include "screens/game/boosters/HintControllers.h"
#include "screens/game/boosters/MagicStickControllers.h"
#include "screens/game/window/GameWindowController.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::test {
namespace {

using core::ProjectContext;
using game_data::BoosterType;
using game_data::StoreFrontCurrencies;
using Texts = std::vector<std::string>;

// The icons that tell the controls apart.
constexpr char kHint[] = "Face/lightbulb";
constexpr char kGrid[] = "Face/grid_on";
constexpr char kEraser[] = "Face/cleaning_services";
constexpr char kWand[] = "Face/auto_fix_high";

class BoostersTest : public GameTest {
protected:
    // Call this before the first command of a test, since the file is named in the options the
    // game is launched with. The stream is a temporary, so the file is flushed and closed by the
    // end of the statement.
    void Configure(const Json& json) {
        options.host.configFile = Folder() / "config.json";
        std::ofstream(options.host.configFile) << json.dump();
    }

    // The screen is opened directly, without setting progress, and the events sent while it opens
    // are dropped, so a test's first call of Events starts from the open level.
    void OpenLevel() {
        Do("open game_screen");
        Do("wait 1");
        Do("events");
    }

    // The index is a place in the board's list. Solved arrows stay in that list, so an index keeps
    // its meaning after a launch or an erase.
    void TapArrow(int index) {
        const Json head = Do("board")["arrows"][index]["head"];
        Do("tap " + head[0].dump() + " " + head[1].dump());
    }

    int Count(const char* currency) { return Do("state")["inventory"][currency]; }

    // Sets an exact stock by spending all that is there and adding the new count. It works on the
    // running game's inventory, so the game must have been started first.
    static void SetCount(StoreFrontCurrencies currency, int count) {
        auto& inventory = ProjectContext::Require<game_data::UserInventoryManager>();
        inventory.SpendItem(currency, inventory.GetItemCount(currency));
        inventory.AddItem(currency, count);
    }

    /// The names of those sent since the last call that start so, each with its screen, action, type and source.
    Texts Events(const std::string& prefix) {
        // The keys are added in this order and skipped when absent: type "hint" with source
        // "coins" gives "g_hint_add hint coins". Events that do not match the prefix are taken off
        // the queue as well, so a second call with another prefix will not find them.
        Texts found;
        for (const Json& event : Json(Do("events")["events"])) {
            std::string text = event["name"];
            if (!text.starts_with(prefix)) continue;
            for (const char* key : {"screen", "action", "type", "source"}) {
                if (event["params"].contains(key)) text += " " + event["params"][key].get<std::string>();
            }
            found.push_back(text);
        }
        return found;
    }

    // Needs the level to be open. With no hint in stock, a tap on the bulb opens the popup instead
    // of showing a hint.
    void OpenEmptyHintPopup() {
        SetCount(StoreFrontCurrencies::BoosterHint, 0);
        TapControl(kHint);
        Do("until hint_popup");
    }

    /// Watches the video that is playing to its end, and goes back to the level.
    void WatchVideo() {
        // The video stays up after it has ended, until back closes it, which is why the overlay
        // must still be there after the wait. A failed ASSERT leaves only this helper, and the
        // calling test goes on.
        Do("wait 4");
        ASSERT_EQ(Do("state")["overlay"], "rewarded");
        Do("back");
        Do("until game_screen");
        Do("wait 1");
    }

    // Takes the first match. A missing item throws with its path, which names the cause where
    // front() on an empty vector would be undefined behaviour.
    Rect RectOf(const std::string& path) {
        const std::vector<Json> found = FindItems(path);
        if (found.empty()) throw std::runtime_error("no " + path);
        const std::vector<float> rect = found.front()["rect"];
        return Rect{rect[0], rect[1], rect[2], rect[3]};
    }

    int HintedArrows() {
        int hinted = 0;
        for (const Json& arrow : Json(Do("board")["arrows"])) hinted += arrow["state"] == "Hint";
        return hinted;
    }
};

TEST_F(BoostersTest, ASecondTapOnTheStickDuringItsGlideSpendsNothing) {
    OpenLevel();
    const int arrows = int(Do("board")["arrows"].size());
    TapControl(kWand);
    // A tenth of a second puts the second tap inside the glide that the first one started.
    Do("wait 0.1");
    TapAt(kWand);
    Do("wait 5");
    EXPECT_EQ(Count("BoosterWand"), 1);
    EXPECT_EQ(Events("g_hint_use"), Texts{"g_hint_use magic_stick"});
    // One stick solves at least one arrow and at most five, so a second stick at work could show
    // here as more than five. The length of the list must not change, because solved arrows stay
    // in it.
    int solved = 0;
    for (const Json& arrow : Json(Do("board")["arrows"])) solved += arrow["state"] == "Solved";
    EXPECT_GT(solved, 0);
    EXPECT_LE(solved, 5);
    EXPECT_EQ(int(Do("board")["arrows"].size()), arrows);
}

TEST_F(BoostersTest, TheEraserCostsOneEraseAndNothingToSwitch) {
    OpenLevel();
    // The eraser is switched on and off by its own button, then on again and off by the toast's
    // close. The stock is still two after all four taps; only the erase further down brings it to
    // one.
    TapControl(kEraser);
    Do("wait 0.6");
    EXPECT_FALSE(FindItems("ToastParent/EraserToast").empty());
    TapControl(kEraser);
    Do("wait 0.6");
    EXPECT_TRUE(FindItems("ToastParent/EraserToast").empty());
    TapControl(kEraser);
    Do("wait 0.6");
    TapControl("EraserToast/Close");
    Do("wait 0.6");
    EXPECT_TRUE(FindItems("ToastParent/EraserToast").empty());
    EXPECT_EQ(Count("BoosterErase"), 2);

    TapControl(kEraser);
    Do("wait 0.6");
    TapArrow(0);
    Do("wait 3");
    EXPECT_EQ(Count("BoosterErase"), 1);
    EXPECT_EQ(Do("board")["arrows"][0]["state"], "Solved");
    EXPECT_EQ(Events("g_hint_use"), Texts{"g_hint_use eraser"});
}

// The settings take the board out of eraser mode first, for free, so that no tap is left waiting for an arrow.
TEST_F(BoostersTest, TheSettingsSwitchTheEraserOffForFreeAndSaySo) {
    OpenLevel();
    const int erasers = Count("BoosterErase");
    TapControl(kEraser);
    Do("wait 0.6");
    auto* bar =
        ui::WindowsManager::Current()->GetTop()->GetView()->GetComponentInChildren<screens::BoostersContentView>();
    ASSERT_NE(bar, nullptr);
    // A Ref turns false once its object is destroyed, so the later ASSERT can tell a button that
    // went away from one that was switched off.
    const Ref<kit::QuilToggleButton> eraser = bar->GetToggleView(BoosterType::Eraser)->Button();
    ASSERT_TRUE(eraser->State());

    TapControl("NavBar/Settings");
    Do("wait 1");
    EXPECT_EQ(Do("state")["stack"].back(), "options");
    ASSERT_TRUE(eraser);
    EXPECT_FALSE(eraser->State());
    EXPECT_EQ(Count("BoosterErase"), erasers);
    EXPECT_EQ(Events("app_settings"), Texts{"app_settings_click"});
}

TEST_F(BoostersTest, AnInAppGridCostsOneForEverySwitchOn) {
    OpenLevel();
    // The first tap switches the grid on and leaves four, the second switches it off for free, and
    // the third pays again and leaves three.
    for (const int left : {4, 4, 3}) {
        TapControl(kGrid);
        Do("wait 0.5");
        EXPECT_EQ(Count("BoosterGrid"), left);
    }
}

TEST_F(BoostersTest, AnEmptyHintOffersThreeFor900CoinsOrTheStore) {
    OpenLevel();
    // One coin short of the price, so the buy button leads to the store, and back from there
    // returns to the popup.
    SetCount(StoreFrontCurrencies::Coins, 899);
    OpenEmptyHintPopup();
    TapControl("BuyForCoins");
    Do("until store");
    Do("back");
    Do("until hint_popup");

    // Exactly the price is enough and leaves zero coins. The events of the detour through the
    // store are dropped first, so the list below holds those of the purchase alone.
    SetCount(StoreFrontCurrencies::Coins, 900);
    Do("events");
    TapControl("BuyForCoins");
    Do("until game_screen");
    EXPECT_EQ(Count("Coins"), 0);
    EXPECT_EQ(Count("BoosterHint"), 3);
    EXPECT_EQ(HintedArrows(), 0) << "a purchase only adds";
    EXPECT_EQ(Events("g_"), (Texts{"g_screen_action hint_popup get_for_coins", "g_spent_game_currency hint",
                                   "g_hint_add hint coins", "g_hint_needed hint coins"}));
}

TEST_F(BoostersTest, AVideoFromThePopupGivesAHintAndShowsIt) {
    OpenLevel();
    OpenEmptyHintPopup();
    TapControl("GetForRewarded");
    WatchVideo();
    // Unlike a purchase with coins, the video also uses a hint at once, so one arrow is lit when
    // the popup has closed.
    EXPECT_EQ(HintedArrows(), 1);
    EXPECT_EQ(Do("state")["stack"], Json::array({"game_screen"}));
}

// A video that comes only on a second try, from the video's own popup, reports its end twice.
TEST_F(BoostersTest, AVideoOnASecondTryClosesThePopupOnceAndLeavesItsNextOpeningAlone) {
    OpenLevel();
    OpenEmptyHintPopup();
    // With no video to offer, the tap leads to the video's own popup. The second command makes a
    // video available again before the retry.
    Do(R"(native Ads {"rewarded":false})");
    TapControl("GetForRewarded");
    Do("until rewarded_popup");
    Do(R"(native Ads {"rewarded":true})");
    TapAt("/RewardedAdButton");
    WatchVideo();
    EXPECT_EQ(HintedArrows(), 1);

    // The popup is opened a second time and left alone for two seconds, time in which a late
    // second report of the video's end would close it.
    OpenEmptyHintPopup();
    Do("wait 2");
    EXPECT_EQ(Do("state")["stack"], Json::array({"game_screen", "hint_popup"}));
}

// The video's popup opens over this one while the back's click plays: the back still closes this popup, which
// otherwise stayed up for good with its buttons and the back key dead.
TEST_F(BoostersTest, ABackAsTheVideosPopupOpensClosesThePopupUnderIt) {
    OpenLevel();
    OpenEmptyHintPopup();
    Do(R"(native Ads {"rewarded":false})");
    TapControl("GetForRewarded");
    // Sent straight after the tap with no wait, so that it arrives while the click still plays.
    // The stack must then hold the video's popup without the hint popup beneath it.
    Do("back");
    Do("wait 1");
    EXPECT_EQ(Do("state")["stack"], Json::array({"game_screen", "rewarded_popup"}));
    TapAt("/RewardedCancelButton");
    Do("wait 1");
    EXPECT_EQ(Do("state")["stack"], Json::array({"game_screen"}));
}

// The eraser is aimed by the player: its video only grants it.
TEST_F(BoostersTest, AVideoForTheEraserClosesThePopupWithoutSwitchingTheEraserOn) {
    OpenLevel();
    SetCount(StoreFrontCurrencies::BoosterErase, 0);
    TapControl(kEraser);
    Do("until eraser_popup");
    TapControl("GetForRewarded");
    WatchVideo();
    EXPECT_EQ(Do("state")["stack"], Json::array({"game_screen"}));
    // The granted erase is still in stock, and the toggle below is still off: nothing was spent on
    // the player's behalf.
    EXPECT_EQ(Count("BoosterErase"), 1);
    auto* bar =
        ui::WindowsManager::Current()->GetTop()->GetView()->GetComponentInChildren<screens::BoostersContentView>();
    EXPECT_FALSE(bar->GetToggleView(BoosterType::Eraser)->Button()->State());
}

TEST_F(BoostersTest, OnAWideScreenThePopupsBodyIsAtMost327WideAndCentred) {
    // The left edges follow from centring a body 327 wide: (400 - 327) / 2 is 36.5 and (820 - 327)
    // / 2 is 246.5.
    for (const auto& [width, left] : {std::pair(400, 36.5f), {820, 246.5f}}) {
        options.host.size = {width, 900};
        Launch();
        Do("open hint_popup");
        Do("wait 1");
        const Rect root = RectOf("GetBoosterPopupController/Content/Root");
        EXPECT_FLOAT_EQ(root.width, 327) << width;
        EXPECT_FLOAT_EQ(root.x, left) << width;
    }
}

TEST_F(BoostersTest, ClosingThePopupWithoutBuyingSaysSo) {
    OpenLevel();
    SetCount(StoreFrontCurrencies::BoosterWand, 0);
    TapControl(kWand);
    Do("until magic_stick_popup");
    // What the opening of the popup sent is dropped here, so the event found below was sent by
    // closing it.
    Do("events");
    Do("back");
    Do("until game_screen");
    EXPECT_EQ(Events("g_hint"), Texts{"g_hint_needed magic_stick "});
    EXPECT_EQ(Count("BoosterWand"), 0);
}

TEST_F(BoostersTest, ThePopupsWalletCoversNeitherTheHeaderNorTheCard) {
    for (const Vec2Int& size : {Vec2Int{320, 568}, Vec2Int{390, 844}, Vec2Int{820, 1180}}) {
        options.host.size = size;
        Launch();
        Do("open hint_popup");
        Do("wait 1");
        const Rect wallet = RectOf("GetBoosterPopupController/Content/Wallet");
        for (const char* other :
             {"NavBar/Settings", "NoAds/NoAdsPromoteButton", "GetBoosterPopupController/Content/Root"}) {
            EXPECT_FALSE(wallet.Overlaps(RectOf(other))) << size.x << "x" << size.y << ": " << other;
        }
        // The wallet must also end within the window's height, since standing clear of the other
        // elements would not rule out hanging off the lower edge.
        EXPECT_LE(wallet.Max().y, static_cast<float>(size.y)) << size.x << "x" << size.y;
    }
}

TEST_F(BoostersTest, TheWholeBarGreysOutForTheWin) {
    OpenLevel();
    auto* bar =
        ui::WindowsManager::Current()->GetTop()->GetView()->GetComponentInChildren<screens::BoostersContentView>();
    ASSERT_NE(bar, nullptr);
    // The cast gives null for a button of another class, which the ASSERT below catches before the
    // overlays are read.
    const auto toggle = [bar](BoosterType type) -> Ref<screens::QuilToggleButtonCounterColored> {
        return dynamic_cast<screens::QuilToggleButtonCounterColored*>(bar->GetToggleView(type)->Button());
    };
    const Ref<screens::QuilToggleButtonCounterColored> grid = toggle(BoosterType::Grid);
    const Ref<screens::QuilToggleButtonCounterColored> eraser = toggle(BoosterType::Eraser);
    ASSERT_TRUE(grid && eraser);

    Do("solve");
    // Long enough for the greying to begin and short enough that the window still exists. The Refs
    // are checked again because the buttons are destroyed with their window.
    Do("wait 0.4");
    ASSERT_TRUE(grid && eraser) << "the window is still hiding";
    EXPECT_EQ(grid->disabledOverlay->GetColor(), eraser->disabledOverlay->GetColor());
}

// Any booster but the eraser greys the whole bar out while it works, and its end lets every controller put back
// what it allows; the eraser only holds the bar's taps while it sweeps.
TEST_F(BoostersTest, ABoosterAtWorkGreysTheWholeBarWhileTheEraserOnlyHoldsItsTaps) {
    OpenLevel();
    auto* bar =
        ui::WindowsManager::Current()->GetTop()->GetView()->GetComponentInChildren<screens::BoostersContentView>();
    ASSERT_NE(bar, nullptr);
    // Views that the bar does not have are skipped, and the size check then fails. The order is
    // hint, stick, eraser, grid, and the lists of states compared below follow it.
    std::vector<engine::Button*> controls;
    for (const BoosterType type : {BoosterType::Hint, BoosterType::MagicStick}) {
        if (auto* view = bar->GetButtonView(type)) controls.push_back(view->Button());
    }
    for (const BoosterType type : {BoosterType::Eraser, BoosterType::Grid}) {
        if (auto* view = bar->GetToggleView(type)) controls.push_back(view->Button());
    }
    ASSERT_EQ(controls.size(), 4u);
    const auto interactable = [&] {
        std::vector<bool> states;
        for (engine::Button* control : controls) states.push_back(control->IsInteractable());
        return states;
    };
    const std::vector<bool> before = interactable();
    // At least one control must be usable to begin with, or the comparison with an all-false list
    // would prove nothing.
    ASSERT_NE(std::ranges::count(before, true), 0);
    const Node* blocker = bar->GetNode()->Find("InputBlocker");
    ASSERT_NE(blocker, nullptr);
    auto& boosters = ProjectContext::Require<board::BoostersController>();
    // Counts how often the model reports a change. The eraser's end must cause none, and the
    // stick's end exactly one, which is what gives the controls their former states back.
    int refreshes = 0;
    Object watcher;
    ProjectContext::Require<board::GameController>().ModelChanged.Subscribe(&watcher, [&] { ++refreshes; });

    // The events are raised by hand and no booster really runs, so stock and board stay as they
    // were and the bar's own reaction is all that is measured.
    boosters.OnBoosterActivated.Raise(BoosterType::Eraser);
    EXPECT_TRUE(blocker->IsActiveSelf());
    EXPECT_EQ(interactable(), before);
    boosters.OnBoosterComplete.Raise(BoosterType::Eraser);
    EXPECT_FALSE(blocker->IsActiveSelf());
    EXPECT_EQ(refreshes, 0);

    boosters.OnBoosterActivated.Raise(BoosterType::MagicStick);
    EXPECT_EQ(interactable(), std::vector<bool>(controls.size(), false));
    EXPECT_FALSE(blocker->IsActiveSelf());
    boosters.OnBoosterComplete.Raise(BoosterType::MagicStick);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(interactable(), before);
}

// The board switches the grid off after every launch, also when it was off: only a grid that was on may roll to off.
TEST_F(BoostersTest, TheFreeGridShowsOnOnlyWhileItIsOn) {
    Configure({{"inapps", {{"noads_style", 0}}}, {"booster_buttons", {{"booster2_type", 0}}}});
    OpenLevel();
    auto* bar =
        ui::WindowsManager::Current()->GetTop()->GetView()->GetComponentInChildren<screens::BoostersContentView>();
    ASSERT_NE(bar, nullptr);
    const Ref<kit::QuilToggleButton> grid = bar->GetToggleView(BoosterType::Grid)->Button();
    ASSERT_TRUE(grid);
    // The opacity of the text shown while the grid is on: 0 is hidden and 1 is fully shown.
    const auto onBadge = [&grid] { return grid->badgeTextOn->GetColor().a; };

    // The grid is off during both launches. The badge is read with no wait after each, so that a
    // roll wrongly started would be caught before it could end.
    for (int launch = 0; launch < 2; ++launch) {
        Do("solve 1");
        EXPECT_FALSE(grid->State());
        EXPECT_EQ(onBadge(), 0) << "launch " << launch;
    }

    TapControl(kGrid);
    Do("wait 0.5");
    ASSERT_TRUE(grid->State());
    EXPECT_EQ(onBadge(), 1);
    // This time the grid was on, so the launch does roll it to off, and the badge is read after
    // half a second, when the roll is over.
    Do("solve 1");
    EXPECT_FALSE(grid->State());
    Do("wait 0.5");
    EXPECT_EQ(onBadge(), 0);
}

TEST_F(BoostersTest, ControlsStillLockedLeaveNoGapInTheBar) {
    // Seven completed levels open level 8, where the hint, the grid and the eraser are unlocked
    // and the wand is not.
    Do("progress 7");
    Do("start");
    Do("wait 2");
    // The bounds start beyond any real position and close in on the outermost faces. The row is
    // centred when the gap on the left equals the one on the right of a window 390 wide: from 60
    // to 330 leaves 60 on both sides.
    float left = 1e9f, right = 0;
    int shown = 0;
    for (const Json& face : FindItems("Buttons/")) {
        // A control has several items below it, so only its face's background is taken, to count
        // it once and measure its full width.
        if (!face["path"].get<std::string>().ends_with("/Face/Background")) continue;
        ++shown;
        left = std::min(left, face["rect"][0].get<float>());
        right = std::max(right, face["rect"][0].get<float>() + face["rect"][2].get<float>());
    }
    EXPECT_EQ(shown, 3) << "the wand is locked until level 12";
    EXPECT_NEAR(left, 390 - right, 1) << "centred";
}

// Outside in-app mode a custom composition pays for the grid once a level, by a booster or by a video; after that
// it switches for free, also once the level is resumed, and its badge stays hidden.
TEST_F(BoostersTest, AnAdsGridIsPaidOnceALevelAndStaysFreeAfterAResume) {
    Configure({{"inapps", {{"noads_style", 0}}}, {"booster_buttons", {{"booster2_type", 1}}}});
    Do("progress 10");
    Do("start");
    Do("wait 1");
    Do("events");
    // Looks the button up anew at each call, because the second launch below builds a new window
    // and a kept reference would not lead to its grid.
    const auto grid = [] {
        auto* bar =
            ui::WindowsManager::Current()->GetTop()->GetView()->GetComponentInChildren<screens::BoostersContentView>();
        return Ref<kit::QuilToggleButton>(bar->GetToggleView(BoosterType::Grid)->Button());
    };
    SetCount(StoreFrontCurrencies::BoosterGrid, 0);

    TapControl(kGrid);
    WatchVideo();
    EXPECT_TRUE(grid()->State()) << "a custom composition uses one of the granted grids at once";
    EXPECT_FALSE(grid()->parts.badgeRect->IsActiveSelf());
    const Texts events = Events("g_hint");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0], "g_hint_needed grid rewarded");
    EXPECT_EQ(events[1], "g_hint_add grid rewarded");
    EXPECT_EQ(events[2], "g_hint_use grid");

    // On, and with none in stock, a tap turns it off without a video.
    SetCount(StoreFrontCurrencies::BoosterGrid, 0);
    // The grid is on at first, so the taps switch it off, on and off. The middle one is free as
    // the level is already paid: no video opens and the stock stays at zero, though a use is still
    // reported.
    for (const bool on : {false, true, false}) {
        TapControl(kGrid);
        Do("wait 0.5");
        EXPECT_EQ(grid()->State(), on);
        EXPECT_TRUE(Do("state")["overlay"].is_null());
    }
    EXPECT_EQ(Count("BoosterGrid"), 0);
    EXPECT_EQ(Events("g_hint"), Texts{"g_hint_use grid"});

    // A move makes the level one to resume.
    Do("solve 1");
    // Launches again on the same data, so the payment must have been saved with the level for the
    // grid to be free below.
    Launch();
    Do("start");
    Do("wait 1");
    EXPECT_FALSE(grid()->parts.badgeRect->IsActiveSelf());
    TapControl(kGrid);
    Do("wait 0.5");
    EXPECT_TRUE(grid()->State());
    EXPECT_TRUE(Do("state")["overlay"].is_null());
    EXPECT_EQ(Count("BoosterGrid"), 0);
}

// A video watched to its end is paid though the control that asked for it went while it played; only the use at
// once needs the control.
TEST_F(BoostersTest, AVideoThatEndsAfterItsControlHasGoneStillPays) {
    Configure({{"inapps", {{"noads_style", 0}}}, {"booster_buttons", {{"booster2_type", 1}}}});
    Do("progress 10");
    Do("start");
    Do("wait 1");
    SetCount(StoreFrontCurrencies::BoosterGrid, 0);
    Do("events");

    TapControl(kGrid);
    Do("wait 1");
    ASSERT_EQ(Do("state")["overlay"], "rewarded");
    auto* bar =
        ui::WindowsManager::Current()->GetTop()->GetView()->GetComponentInChildren<screens::BoostersContentView>();
    ASSERT_NE(bar, nullptr);
    const Ref<Component> control = bar->GetToggleView(BoosterType::Grid);
    // The control is destroyed while its video plays. The Ref is then checked to be false before
    // the video is closed, which proves that the reward arrives without it.
    Destroy(control->GetNode());
    Do("wait 3");
    ASSERT_FALSE(control);
    Do("back");
    Do("wait 1");
    EXPECT_EQ(Count("BoosterGrid"), 1) << "granted, and kept for later";
    // No "g_hint_use" follows, whereas with the control still there the grid would be used at
    // once.
    EXPECT_EQ(Events("g_hint"), (Texts{"g_hint_needed grid rewarded", "g_hint_add grid rewarded"}));
}

TEST_F(BoostersTest, TheEraserToastsCloseSwitchesTheToggleOffForFree) {
    OpenLevel();
    auto* bar =
        ui::WindowsManager::Current()->GetTop()->GetView()->GetComponentInChildren<screens::BoostersContentView>();
    const Ref<kit::QuilToggleButton> eraser = bar->GetToggleView(BoosterType::Eraser)->Button();
    const int erasers = Count("BoosterErase");
    TapControl(kEraser);
    Do("wait 0.6");
    ASSERT_TRUE(eraser->State());
    TapControl("EraserToast/Close");
    Do("wait 0.6");
    EXPECT_FALSE(eraser->State());
    EXPECT_EQ(eraser->parts.animationRect->LocalScale(), Vec2(1)) << "no longer pressed";
    EXPECT_EQ(Count("BoosterErase"), erasers);
    // The board is out of eraser mode: a tap on an arrow launches it.
    TapArrow(0);
    Do("wait 2");
    EXPECT_EQ(Count("BoosterErase"), erasers);
    EXPECT_TRUE(Events("g_hint_use").empty());
}

/// With in-apps off, each composition shows its boosters, and a hint plays.
class BoosterCompositionTest : public BoostersTest, public testing::WithParamInterface<int> {};

// The parameter is the composition's number and also the row of the expected table, so a larger
// range of parameters needs more rows. All four icons are looked for, so one that does not belong
// to the composition fails the test too.
TEST_P(BoosterCompositionTest, ShowsItsBoostersAndPlays) {
    Configure({{"inapps", {{"noads_style", 0}}}, {"booster_buttons", {{"booster2_type", GetParam()}}}});
    OpenLevel();
    const std::vector<const char*> expected[] = {
        {kHint, kGrid}, {kHint, kGrid}, {kHint, kGrid, kWand}, {kHint, kGrid, kEraser, kWand}};
    for (const char* icon : {kHint, kGrid, kEraser, kWand}) {
        const bool isOffered = std::ranges::count(expected[GetParam()], icon) > 0;
        EXPECT_EQ(FindItems(icon).size(), isOffered ? 1u : 0u) << icon;
    }
    TapControl(kHint);
    Do("wait 1");
    EXPECT_EQ(HintedArrows(), 1);
    TapControl(kGrid);
    Do("wait 0.5");
    Do("solve 1");
}

TEST_F(BoostersTest, WithoutAdsTheStandardHintIsFreeAndItsBadgeHidden) {
    Configure({{"inapps", {{"noads_style", 0}}}, {"booster_buttons", {{"booster2_type", 0}}}});
    OpenLevel();
    const std::string badge = "QuilBoosterButtonStandard/Face/Badge";
    EXPECT_FALSE(FindItems(badge).empty());
    ProjectContext::Require<game_data::UserProfileManager>().DisableAdsPermanently();
    // Gives the badge time to disappear after ads are switched off in the running game.
    Do("wait 1.2");
    EXPECT_TRUE(FindItems(badge).empty());
    TapControl(kHint);
    Do("wait 1");
    EXPECT_EQ(HintedArrows(), 1);
    // The hint was shown and the stock is untouched, so it cost nothing.
    EXPECT_EQ(Count("BoosterHint"), 2);
}

// The end of Range is excluded, so the compositions are 0, 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Boosters, BoosterCompositionTest, testing::Range(0, 4));

/// The controller that runs each booster: chosen by the in-app mode, its first hours, the lock and the composition.
struct ControllerChoice {
    const char* name;
    Json config;
    int levelsCompleted;
    // Looked up by booster, so the order of the pairs does not matter.
    std::vector<std::pair<BoosterType, std::type_index>> controllers;
};

// GoogleTest finds this overload by the argument's namespace and prints the case's name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const ControllerChoice& choice, std::ostream* out) {
    *out << choice.name;
}

class BoosterControllerChoiceTest : public BoostersTest, public testing::WithParamInterface<ControllerChoice> {};

TEST_P(BoosterControllerChoiceTest, EachBoosterGetsTheControllerOfItsCase) {
    const ControllerChoice& choice = GetParam();
    Configure(choice.config);
    Do("progress " + std::to_string(choice.levelsCompleted));
    Do("start");
    auto* window = dynamic_cast<screens::GameWindowController*>(ui::WindowsManager::Current()->GetTop());
    ASSERT_NE(window, nullptr);
    const std::vector<BoosterType> boosters =
        ProjectContext::Require<game_services::GameModeController>().GetBoosterButtons();
    ASSERT_EQ(boosters.size(), choice.controllers.size());
    // Relies on the window keeping its booster controllers first and in the order of
    // GetBoosterButtons, as one index reads both lists. The equal sizes checked above, with a
    // lookup for each booster, also show that no expected booster is absent.
    for (size_t index = 0; index < boosters.size(); ++index) {
        const auto expected =
            std::ranges::find(choice.controllers, boosters[index], [](const auto& entry) { return entry.first; });
        ASSERT_NE(expected, choice.controllers.end()) << EnumName(boosters[index]);
        // The reference matters: typeid of a reference to a polymorphic type gives the class of
        // the object itself. The match is exact, so a class derived from the expected one fails.
        const screens::IWindowContentController& controller = *window->ContentControllers()[index];
        EXPECT_EQ(std::type_index(typeid(controller)), expected->second) << EnumName(boosters[index]);
    }
}

using namespace screens;
// With no levels completed all four boosters are locked, and 20 is past the last unlock, the
// wand's at level 12. An empty configuration leaves the game in in-app mode, and the cases that
// set noads_style to 0 leave that mode.
const ControllerChoice kControllerChoices[] = {
    // The first hours of in-app mode pay by video, even for a booster that is still locked.
    {"InAppFirstHours",
     {{"inapps", {{"disable_inapps_first_hours", 2}}}},
     0,
     {{BoosterType::Hint, typeid(GameWindowHintAdsController)},
      {BoosterType::Grid, typeid(GameWindowGridToggleAdsControllerAndroid)},
      {BoosterType::Eraser, typeid(GameWindowEraserToggleAdsController)},
      {BoosterType::MagicStick, typeid(GameWindowMagicStickAdsController)}}},
    {"InAppLocked",
     Json::object(),
     0,
     {{BoosterType::Hint, typeid(GameWindowLockedHintController)},
      {BoosterType::Grid, typeid(GameWindowLockedGridToggleInAppsController)},
      {BoosterType::Eraser, typeid(GameWindowLockedEraserToggleController)},
      {BoosterType::MagicStick, typeid(GameWindowLockedMagicStickController)}}},
    {"InAppUnlocked",
     Json::object(),
     20,
     {{BoosterType::Hint, typeid(GameWindowHintInAppController)},
      {BoosterType::Grid, typeid(GameWindowGridToggleInAppsController)},
      {BoosterType::Eraser, typeid(GameWindowEraserToggleController)},
      {BoosterType::MagicStick, typeid(GameWindowMagicStickController)}}},
    // The standard boosters give the grid away.
    {"StandardBoosters",
     {{"inapps", {{"noads_style", 0}}}, {"booster_buttons", {{"booster2_type", 0}}}},
     20,
     {{BoosterType::Hint, typeid(GameWindowHintController)},
      {BoosterType::Grid, typeid(GameWindowGridToggleController)}}},
    {"CustomLocked",
     {{"inapps", {{"noads_style", 0}}}, {"booster_buttons", {{"booster2_type", 3}}}},
     0,
     {{BoosterType::Hint, typeid(GameWindowLockedHintController)},
      {BoosterType::Grid, typeid(GameWindowLockedGridToggleInAppsController)},
      {BoosterType::Eraser, typeid(GameWindowLockedEraserToggleController)},
      {BoosterType::MagicStick, typeid(GameWindowLockedMagicStickController)}}},
    {"CustomUnlocked",
     {{"inapps", {{"noads_style", 0}}}, {"booster_buttons", {{"booster2_type", 3}}}},
     20,
     {{BoosterType::Hint, typeid(GameWindowHintController)},
      {BoosterType::Grid, typeid(GameWindowGridToggleAdsControllerAndroid)},
      {BoosterType::Eraser, typeid(GameWindowEraserToggleAdsController)},
      {BoosterType::MagicStick, typeid(GameWindowMagicStickAdsController)}}},
};

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Boosters, BoosterControllerChoiceTest, testing::ValuesIn(kControllerChoices),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace veltrix::test
