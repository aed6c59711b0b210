/*
 * Drives the running game end to end to check how rewarded videos, and the popups around them,
 * give out rewards. Each test puts the game in a state with text commands, asks for a reward
 * directly or by tapping a button, lets time pass, and then compares what the callbacks,
 * analytics, window stack and inventory report. The fixture turns callbacks and analytics into
 * short strings, so the order and amount of every step can be compared as a list. Both records are
 * emptied when read, so a test has to read or drain them at the right moment. The later tests
 * follow the reward into the store, a lost level and the win screens, and one kills the game
 * around each save.
 */
#include <fstream>
#include <functional>

#include <gmock/gmock.h>

#include "GameTest.h"
#include "core/container/ProjectContext.h"
#include "engine/base/Problems.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiInspector.h"
#include "game_data/profiles/UserProfileManager.h"
#include "screens/store/rewarded/RewardedFacade.h"
#include "screens/store/rewarded/buttons/RewardedSpecialButton.h"
#include "screens/store/rewarded/content/RewardedPopupContentComposite.h"
#include "screens/store/rewarded/content/RewardedPopupContents.h"
#include "screens/store/rewarded/popup/RewardedPopupVc.h"
#include "screens/store/rewarded/popup/RewardedUiConfigurator.h"
#include "support/core/FileFault.h"
#include "ui/framework/windows/WindowsManager.h"
#include "ui/kit/builders/Art.h"
#include "ui/kit/loading/LoadingScreen.h"

namespace veltrix::test {
namespace {

using namespace screens;
using core::ProjectContext;
using testing::ElementsAre;
using testing::IsEmpty;

// With this configuration a lost level leads straight to rewarded_popup; the tests that run
// without it wait for second_chance_popup instead.
constexpr char kWithoutInApps[] = R"({"inapps": {"noads_style": 0}})";

class RewardedTest : public GameTest {
protected:
    // Call this before the game is launched or given its first command, as the tests here do. The
    // temporary stream is destroyed at the end of its statement, so the file is complete on disk
    // when the method returns.
    void Configure(const char* json) {
        options.host.configFile = Folder() / "config.json";
        std::ofstream(options.host.configFile) << json;
    }

    // The closing "events" throws away the analytics gathered on the way to the menu, so a later
    // Events() holds only what the test itself caused.
    void OpenMenu() {
        Do("progress 13");
        Do("wait 1");
        Do("events");
    }

    static RewardedFacade& Facade() { return ProjectContext::Require<RewardedFacade>(); }

    // Starts a request and records its callbacks in log as text, such as "earned 1 after" or
    // "FinallyDone 1". Both end callbacks share one lambda, so only the finish state tells them
    // apart. The short wait lets a reward that needs no video or popup reach the log before the
    // method returns.
    void Request(const std::string& key) {
        const auto earned = [this](int32_t count, RewardedAdditionalData data) {
            log.push_back(Format("earned {0}{1}", count, data.isFreeKey ? " free" : data.isFreeAfter ? " after" : ""));
        };
        const auto ended = [this](const RewardRequestCompletionData& result) {
            log.push_back(Format("{0} {1}", EnumName(result.finishState), result.rewardsCount));
        };
        Facade().GetReward(key, {&_owner, earned}, {&_owner, ended}, {&_owner, ended});
        Do("wait 0.1");
    }

    /// A reward of three, changed as the test needs.
    void Request(RewardedItem item) {
        // These fields overwrite whatever the test put in the item, so a count or title set by the
        // caller has no effect. The settings handed over hold this single item, under the key
        // requested below.
        item.key = item.placement = "test";
        item.countRewards = 3;
        item.titleKey = item.buttonOkKey = item.buttonCancelKey = "common_ok";
        Facade().Manager().SetSettings(
            std::make_shared<RewardedManagerSettings>(RewardedManagerSettings{.rewardedItems = {item}}));
        Request("test");
    }

    void SetVideo(bool isAvailable) { Do("native Ads " + Json{{"rewarded", isAvailable}}.dump()); }

    /// Closes the video after that long; it pays after three seconds.
    void Watch(double seconds = 4) {
        Do("wait " + std::to_string(seconds));
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's
        // later expectations can fail as a consequence.
        ASSERT_EQ(Do("state")["overlay"], "rewarded");
        Do("back");
        Do("wait 0.5");
    }

    // Returns the first item whose key equals the name or whose path ends with it. The leading
    // slash in names such as "/Take" makes the suffix match a whole path segment, so a node called
    // "Mistake" is not picked up. The second argument narrows the search to paths containing it,
    // for buttons that occur several times on one screen.
    static std::optional<UiItem> Find(std::string_view name, std::string_view within = "") {
        for (const UiItem& item : InspectUi()) {
            if ((item.key == name || item.path.ends_with(name)) && item.path.find(within) != std::string::npos)
                return item;
        }
        return std::nullopt;
    }

    void TapOn(std::string_view name, std::string_view within = "") {
        // A missing item makes value() throw, which ends the test here instead of tapping a wrong
        // place.
        GetDriver().Tap(Find(name, within).value().rect.Center());
        Do("wait 0.3");
    }

    /// The popup's analytics since the last call, each with its values in order.
    std::vector<std::string> Events() {
        std::vector<std::string> events;
        // The answer needs a name of its own: looping directly over a member of the temporary
        // would leave the loop with a dangling reference.
        const Json answer = Do("events");
        for (const Json& event : answer["events"]) {
            std::string line = event["name"];
            if (!line.starts_with("rewarded_popup_")) continue;
            // The order of this list fixes the order of the values in the line. A missing
            // parameter is skipped without a gap, so "status no_popup 0 1" holds only those the
            // event carried, with the attempt last.
            for (const char* key : {"action", "reason", "type", "is_ready", "state", "attempt"}) {
                if (!event["params"].contains(key)) continue;
                const Json& value = event["params"][key];
                // Strings are taken raw because dump() would put quotes around them.
                line += " " + (value.is_string() ? value.get<std::string>() : value.dump());
            }
            events.push_back(line.substr(std::strlen("rewarded_popup_")));
        }
        return events;
    }

    // Builds a level whose five arrows lie end to end in row 1: columns 1-2, 3-4 and so on up to
    // 9-10. Arrow 4, at the end of the row, is cleared first, which makes the progress one of
    // five, or 20%. Arrows 0, 1 and 2 are each still blocked by the next one, so their taps cost
    // the three lives.
    void LoseAllLives() {
        Json arrows = Json::array();
        for (int index = 0; index < 5; ++index) {
            const auto point = [&](int offset) { return Json{{"column", index * 2 + offset}, {"row", 1}}; };
            arrows.push_back({{"nodalPoints", {point(1), point(2)}}});
        }
        const auto file = Folder() / "level.json";
        std::ofstream(file) << Json{{"width", 10}, {"height", 2}, {"difficulty", "Basic"}, {"arrows", arrows}};
        Do("progress 2");
        Do("level " + file.string());
        for (const int arrow : {4, 0, 1, 2}) {
            // The head is read from the board before each tap, so the tap follows the board's own
            // coordinates rather than those written to the file.
            const Json head = Do("board")["arrows"][arrow]["head"];
            Do("tap " + head[0].dump() + " " + head[1].dump());
            Do("wait 1");
        }
    }

    void OpenStore() {
        OpenMenu();
        Do("open store");
        Do("wait 1.5");
    }

    // Empties the log as it returns it, so the next check sees only newer entries. Tests that read
    // log directly leave the entries in place.
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }
    std::vector<std::string> Stack() { return Do("state")["stack"]; }
    int Coins() { return Do("state")["inventory"]["Coins"]; }

    std::vector<std::string> log;

private:
    // Handed over with each callback. It is declared after log and therefore destroyed before it,
    // while the vector the callbacks write to still exists.
    Object _owner;
};

TEST_F(RewardedTest, OnlyAVideoWatchedToItsEndPaysAndOnlyOnce) {
    OpenMenu();
    Request("inapp_game_hint");
    Request("inapp_game_grid");
    Watch(1);
    // Closed after about one second, short of the three a video needs to pay. A single entry also
    // shows that the dropped request did not get an end callback of its own.
    EXPECT_THAT(TakeLog(), ElementsAre("FinallyDone 0")) << "the second request is dropped";

    Request("inapp_game_hint");
    Do("wait 4");
    // Reports completion again for a video that has already paid. The log must still hold one
    // "earned 1".
    ProjectContext::Require<platform::IAdsManager>().RewardedStateChanged.Raise(platform::AdState::completed);
    EXPECT_THAT(TakeLog(), ElementsAre("earned 1"));
    Watch(0);
    EXPECT_THAT(TakeLog(), ElementsAre("FinallyDone 1"));
    EXPECT_THAT(Events(), ElementsAre("status no_popup 0 1", "status no_popup 1 1"));

    Request("unknown");
    // An unknown key ends with an error at once and must not leave the facade busy, or later
    // requests would be dropped like the second one above.
    EXPECT_THAT(TakeLog(), ElementsAre("Error 0"));
    EXPECT_FALSE(Facade().IsProcessingRequest());
}

TEST_F(RewardedTest, WithoutAVideoThePopupCountsDownAndThenGives) {
    OpenMenu();
    SetVideo(false);
    Request("inapp_game_hint");
    // Each round waits 0.98 seconds, slightly less than the countdown's step. The readings fall
    // from 0.5 to 6.38 seconds after the request, so each of the seven stays inside its own
    // second. Pressing back in every round must neither close the popup nor end the request.
    for (int seconds = 7; seconds > 0; --seconds) {
        Do("wait 0.4");
        EXPECT_EQ(Find("/Seconds").value().text, std::to_string(seconds));
        Do("back");
        EXPECT_THAT(log, IsEmpty());
        Do("wait 0.58");
    }
    Do("until main_screen 1");
    EXPECT_THAT(TakeLog(), ElementsAre("earned 1 after", "ClosedPopup 1", "FinallyDone 1"));

    // With freeAfter at 1 and no video, the reward arrives within the request's own short wait. No
    // popup opens, hence no "ClosedPopup" entry.
    Request({.freeAfter = 1});
    EXPECT_THAT(TakeLog(), ElementsAre("earned 3 after", "FinallyDone 3"));
    EXPECT_THAT(Stack(), ElementsAre("main_screen"));
}

TEST_F(RewardedTest, OfflineNothingIsGivenAndAForcedAttemptStartsWhenTheNetworkReturns) {
    Configure(R"({"immediate_cash_attempt": 1})");
    OpenMenu();
    Do("online off");
    Request("inapp_game_hint");
    // Far longer than the seven-second countdown of the previous test, so a countdown that ran
    // offline would have paid by now.
    Do("wait 20");
    EXPECT_TRUE(Find("/NoNetwork"));
    EXPECT_THAT(Events(), ElementsAre("open no_internet no_ads 0"));

    Do("online on");
    // Nothing is tapped: the video has to start by itself once the network is back. Two seconds
    // are too few for it to pay, so both end callbacks report 0.
    Watch(2);
    EXPECT_THAT(TakeLog(), ElementsAre("ClosedPopup 0", "FinallyDone 0")) << "closed early";
}

TEST_F(RewardedTest, AnOfferOutlastsFailedTriesAndPlaysAVideoThatComesLate) {
    OpenMenu();
    Request({.showPopup = true});
    Do("until rewarded_popup");
    TapOn("/RewardedAdButton");
    // Closing the video early leaves the offer open, which is why its button can be tapped again
    // below.
    Watch(1);

    SetVideo(false);
    TapOn("/RewardedAdButton");
    Do("wait 8");
    EXPECT_THAT(log, IsEmpty());

    // The tap comes while there is still no video, and the video arrives only afterwards. That is
    // why the third action below carries 0 and not 1, although this is the try that pays.
    TapOn("/RewardedAdButton");
    SetVideo(true);
    Watch(5);
    EXPECT_THAT(log, ElementsAre("earned 3", "ClosedPopup 3", "FinallyDone 3"));
    // The last number of the action lines counts the tries, 1 to 3, and the number before it tells
    // whether a video was ready at the tap. The closing status repeats the third try.
    EXPECT_THAT(Events(), ElementsAre("open success text_based 1", "action action success text_based 1 1",
                                      "action action success text_based 0 2", "action action success text_based 0 3",
                                      "status text_based 1 3"));
}

TEST_F(RewardedTest, ASheetClosesByItsCrossAndASpecialButtonGivesItsOwnCount) {
    OpenMenu();
    for (const auto& [button, end] :
         {std::pair{"/RewardedCancelButton", "FinallyDone 0"}, {"/RewardedSpecialButtonSample", "FinallyDone 9"}}) {
        Request({.showPopup = true,
                 .isBottomPopup = true,
                 .specialButton = ui::UiTemplate::Of<RewardedSpecialButtonSample>(),
                 .specialCountReward = 9});
        Do("until rewarded_popup");
        TapOn(button);
        Do("until main_screen 1");
        // Only the last entry matters here, since closing the popup may log others before it. The
        // special button must report its own 9, not the 3 that Request puts into every item.
        EXPECT_EQ(TakeLog().back(), end);
    }
    EXPECT_EQ(Events().back(), "status text_based 2 0");
}

TEST_F(RewardedTest, TheColouredBlockShowsOnlyThePictureBetweenItsOffsets) {
    OpenMenu();
    // Takes the smallest and largest coordinates over all four corners, so it does not depend on
    // the order in which the node returns them.
    const auto worldRect = [](const Node& node) {
        const std::array<Vec2, 4> corners = node.WorldCorners();
        Vec2 low = corners[0];
        Vec2 high = corners[0];
        for (const Vec2& corner : corners) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
        return Rect::FromMinMax(low, high);
    };
    // A card pads the picture by 32 above and below, a sheet by 8.
    for (const auto& [isBottom, offset] : {std::pair{false, 32.0f}, {true, 8.0f}}) {
        Request({.showPopup = true,
                 .isBottomPopup = isBottom,
                 .customContent = ui::UiTemplate::Of<RewardedContentCompositeColored>(),
                 .withDescription = true,
                 .sprite = kit::art::kHeart,
                 .descriptionLocalizationKey = "common_ok"});
        Do("until rewarded_popup");
        RewardedContentCompositeColored* block = nullptr;
        for (const Node* root : Scenes::Roots()) {
            if (!block) block = root->GetComponentInChildren<RewardedContentCompositeColored>();
        }
        ASSERT_NE(block, nullptr);
        // The picture is reached by position, as the first child of the block's first child. A
        // change to that hierarchy breaks the test even if the screen looks the same.
        const Node& sprite = *block->GetNode()->Child(0)->Child(0);
        const Rect outer = worldRect(*block->GetNode());
        // World distances depend on how the canvas is scaled to the screen. Dividing by this
        // factor turns them back into layout points, which the offsets are given in.
        const float unitsPerPoint = outer.height / block->GetNode()->Height();
        EXPECT_NEAR((outer.Max().y - worldRect(sprite).Max().y) / unitsPerPoint, offset, 0.5f) << "moved down";
        // A picture 100 high would make the block 164 high in a card and 116 in a sheet.
        EXPECT_NEAR(block->GetNode()->Height(), offset + sprite.Height() + offset, 0.5f);
        // The item asks for a description and supplies its text, yet this kind of block must not
        // show one.
        EXPECT_TRUE(FindItems("Description").empty()) << "whatever the reward says of one";
        TapOn("/RewardedCancelButton");
        Do("until main_screen 1");
    }
}

// The card: 16 after all, 32 over a title at least 28 high, the content, then the ad and cancel buttons, 50 high and
// 10 apart; at most 327 wide, 16 from the screen's sides.
TEST_F(RewardedTest, TheCardIsAsHighAsItsTitleContentAndButtons) {
    OpenMenu();
    // The type_identity argument lets a caller name the component type without the awkward
    // explicit template call a lambda would need. The result is never null, because a missing
    // component throws.
    const auto find = []<class T>(std::type_identity<T>) {
        for (const Node* root : Scenes::Roots()) {
            if (T* found = root->GetComponentInChildren<T>()) return found;
        }
        throw std::runtime_error("not shown");
    };
    // Searches depth first, the node itself included. It is a std::function because the lambda has
    // to call itself by name.
    const std::function<const Node*(const Node&, std::string_view)> named = [&](const Node& node,
                                                                                std::string_view name) {
        if (node.Name() == name) return &node;
        for (const Node* child : node.Children()) {
            if (const Node* found = named(*child, name)) return found;
        }
        // The cast keeps all return statements at one type; a bare nullptr would stop the lambda's
        // return type from being deduced.
        return static_cast<const Node*>(nullptr);
    };
    const auto expectCard = [&](float contentHeight) {
        const Node& card = *find(std::type_identity<RewardedUiConfigurator>())->canvasGroup->GetNode();
        const Node* title = named(card, "Title");
        // A card without a title loses the whole block, its 32 of padding included. With a title
        // 28 high and content of 134 the card is 16 + 60 + 134 + 110 = 320 high.
        const float titleBlock = title ? 32 + std::max(title->Height(), 28.0f) : 0;
        EXPECT_NEAR(card.Height(), 16 + titleBlock + contentHeight + 2 * 50 + 10, 0.5f);
        const float screen = find(std::type_identity<RewardedPopupVc>())->GetNode()->Width();
        // A screen 375 wide gives the full 327, while one 320 wide gives 288.
        EXPECT_NEAR(card.Width(), std::min(327.0f, screen - 2 * 16), 0.5f);
    };

    // A counted picture over a description: 32, 125, 24, the text, 32.
    Request({.showPopup = true,
             .isGraphicPopup = true,
             .withCounter = true,
             .withDescription = true,
             .sprite = kit::art::kHeart,
             .descriptionLocalizationKey = "common_ok"});
    Do("until rewarded_popup");
    const Node& block = *find(std::type_identity<RewardedPopupContentComposite>())->GetNode();
    const Node& text = *named(block, "Description");
    EXPECT_NEAR(block.Height(), 32 + 125 + 24 + text.Height() + 32, 0.5f);
    const auto top = [](const Node& node) {
        const std::array<Vec2, 4> corners = node.WorldCorners();
        return std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    };
    const auto bottom = [](const Node& node) {
        const std::array<Vec2, 4> corners = node.WorldCorners();
        return std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    };
    const float unitsPerPoint = (top(block) - bottom(block)) / block.Height();
    // 181 is the distance to the top of the text: 32 of padding, 125 of picture and 24 of gap.
    EXPECT_NEAR((top(block) - top(text)) / unitsPerPoint, 181, 0.5f) << "under the picture";
    expectCard(block.Height());
    TapOn("/RewardedCancelButton");
    Do("until main_screen 1");

    // No video: the crossed-out one alone, 70 between 32 and 32, in any language.
    SetVideo(false);
    // A freeAfter of 3 still opens the popup, unlike the 1 used in the countdown test, which pays
    // without showing anything.
    Request({.freeAfter = 3});
    Do("until rewarded_popup");
    EXPECT_NEAR(find(std::type_identity<RewardedPopupContentNoAds>())->GetNode()->Height(), 134, 0.5f);
    expectCard(134);
    TapOn("/RewardedCancelButton");
    Do("until main_screen 1");
}

TEST_F(RewardedTest, AnAbortedRequestIsSilentAndLeavesTheNextOneAlone) {
    OpenMenu();
    Request("inapp_game_hint");
    Facade().Abort();
    // The video of the aborted request plays past the point where it would pay. Nothing may reach
    // the log, which the first IsEmpty check below confirms.
    Watch();

    // While the popup is still opening, and once it is open.
    for (const char* delay : {"wait 0.02", "wait 1"}) {
        Request("second_chance");
        Do(delay);
        Facade().Abort();
        // The same key is requested right after the abort, so a late callback or closing of the
        // first popup would hit the second request. One set of entries and a bare main screen show
        // that it does not.
        Request("second_chance");
        Do("wait 1");
        EXPECT_THAT(log, IsEmpty());
        TapOn("/RewardedAdButton");
        Watch();
        EXPECT_THAT(TakeLog(), ElementsAre("earned 1", "ClosedPopup 1", "FinallyDone 1"));
        EXPECT_THAT(Stack(), ElementsAre("main_screen"));
    }
}

TEST_F(RewardedTest, APopupLostUnderAWindowOrWithItsSceneBlocksNothing) {
    OpenMenu();
    Request("second_chance");
    Do("until rewarded_popup");
    // Covers the popup with another window and then goes back. The game must end up on the main
    // screen with the request finished, although no button of the popup was used.
    ui::WindowsManager::Current()->Open<kit::LoadingScreen>();
    Do("wait 1");
    ui::WindowsManager::Current()->Back();
    Do("until main_screen 2");
    EXPECT_FALSE(Facade().IsProcessingRequest());

    Request("second_chance");
    // Loads the menu again while the second request is still pending, so its popup goes away
    // without being answered.
    OpenMenu();
    EXPECT_FALSE(Facade().IsProcessingRequest());
}

TEST_F(RewardedTest, WithoutInAppsALossAsksFirstAndIsFreeOnceAdsAreRemoved) {
    Configure(R"({"inapps": {"noads_style": 0}, "ui": {"progress_bar_type": 4}})");
    LoseAllLives();
    Do("until rewarded_popup");
    // No video may be playing yet: the popup has to ask first.
    EXPECT_TRUE(Do("state")["overlay"].is_null());
    EXPECT_THAT(Find("/Percent").value().text, testing::HasSubstr("20%"));
    TapOn("/RewardedAdButton");
    Watch();
    Do("until game_screen");
    EXPECT_EQ(Do("board")["lives"], 1);

    // From here on the player is free of ads. Being offline shows that the reward needs neither a
    // video nor the network.
    ProjectContext::Require<game_data::UserProfileManager>().ExtendAdFreeTime(TimeSpan::FromHours(1));
    Do("online off");
    Request("second_chance_progressbar_v4");
    Do("until rewarded_popup");
    TapOn("/RewardedAdButton");
    // The lost level's own offer did not go through Request and left no entry, so the first one
    // belongs to this request.
    EXPECT_EQ(log.at(0), "earned 1 free");
}

TEST_F(RewardedTest, DecliningTheOfferRestartsTheLevel) {
    Configure(kWithoutInApps);
    LoseAllLives();
    Do("until rewarded_popup");
    // Turned off before declining, so that an interstitial cannot cover the restarted level during
    // the wait.
    Do(R"(native Ads {"interstitial": false})");
    TapOn("/RewardedCancelButton");
    Do("wait 4");
    EXPECT_EQ(Do("board")["lives"], 3);
}

TEST_F(RewardedTest, TheSecondChancePopupGivesALifeEvenWhenNoVideoComes) {
    LoseAllLives();
    Do("until second_chance_popup");
    TapOn("/GetForRewarded");
    Watch(1);
    SetVideo(false);
    TapOn("/GetForRewarded");
    Do("until rewarded_popup");
    // Nobody taps in the popup: its countdown gives the life, and the limit leaves room for the
    // seven seconds it takes.
    Do("until game_screen 9");
    EXPECT_EQ(Do("board")["lives"], 1);
}

TEST_F(RewardedTest, AVideoWatchedFromTheRewardedPopupClosesTheSecondChanceOnce) {
    LoseAllLives();
    Do("until second_chance_popup");
    SetVideo(false);
    TapOn("/GetForRewarded");
    Do("until rewarded_popup");
    SetVideo(true);
    Do("wait 1");
    TapOn("/RewardedAdButton");
    Watch();
    Do("until game_screen");
    // Leaves time for a second closing to show. It would take away a window that should stay, or
    // leave one too many on the stack.
    Do("wait 2");
    EXPECT_EQ(Stack(), std::vector<std::string>{"game_screen"});
    EXPECT_EQ(Do("board")["lives"], 1);
}

TEST_F(RewardedTest, TheStoresVideoCoinsComeEveryHalfHour) {
    OpenStore();
    const int coins = Coins();
    TapOn("/Take", "ads_coins");
    Watch();
    EXPECT_EQ(Stack().back(), "currency_add_screen");
    EXPECT_EQ(Coins(), coins + 100);

    // Restarting between the two rewards shows that the waiting time is saved and not just kept in
    // memory.
    Launch();
    OpenStore();
    // 1740 seconds are 29 minutes, so the button must still be missing. The further 60 complete
    // the half hour.
    Do("skip 1740");
    Do("wait 1.5");
    EXPECT_FALSE(Find("/Take", "ads_coins"));
    Do("skip 60");
    Do("wait 1.5");
    // The second reward comes without a video, through the popup's countdown, and is worth the
    // same 100 coins.
    SetVideo(false);
    TapOn("/Take", "ads_coins");
    Do("until currency_add_screen 10");
    EXPECT_EQ(Coins(), coins + 200);
}

// The kill table of a video's reward, for the store's coins and for a lost level's life: a kill at any moment after
// the tap, or at any file operation until the video has closed, leaves the reward granted once or not at all. One
// not granted was never saved, and the store offers its video again at once.
TEST_F(RewardedTest, AKillAnywhereAroundAVideoLosesNoRewardAndRepeatsNone) {
    struct Reward {
        const char* name;
        /// Sets up and taps the video's button.
        std::function<void()> ask;
        /// After the restart: what was granted, and whether the video is offered again.
        std::function<std::pair<int, bool>()> granted;
        // The amount one grant adds; any other result than this or 0 fails the test, so a doubled
        // or partial reward is caught too.
        int worth;
        bool isOfferedAgainUnlessGranted;
        const char* config = nullptr;
    };
    // Shared by reference between the two store lambdas: ask stores the balance before the tap and
    // granted subtracts it after the restart, so ask has to run first.
    int coins = 0;
    const Reward storeCoins{"the store's coins",
                            [&] {
                                OpenStore();
                                coins = Coins();
                                TapOn("/Take", "ads_coins");
                            },
                            [&] {
                                UntilMainMenu();
                                Do("open store");
                                Do("wait 1.5");
                                return std::pair(Coins() - coins, Find("/Take", "ads_coins").has_value());
                            },
                            100, true};
    const Reward life{"a second chance",
                      [&] {
                          LoseAllLives();
                          Do("until second_chance_popup");
                          TapOn("/GetForRewarded");
                      },
                      [&] {
                          UntilMainMenu();
                          Do("start");
                          // Without the life, the lost level gives way to a new one.
                          const Json board = Do("board");
                          // Five arrows identify the level written by LoseAllLives. Any other
                          // board is a new level and counts as no life granted. The second value
                          // is not checked for this reward.
                          return std::pair(board["arrows"].size() == 5 ? board["lives"].get<int>() : 0, false);
                      },
                      1, false};
    Reward lifeWithoutInApps = life;
    lifeWithoutInApps.name = "a second chance without in-apps";
    lifeWithoutInApps.ask = [&] {
        LoseAllLives();
        Do("until rewarded_popup");
        TapOn("/RewardedAdButton");
    };
    lifeWithoutInApps.config = kWithoutInApps;

    for (const Reward& reward : {storeCoins, life, lifeWithoutInApps}) {
        // Runs one full cycle: launch, tap, kill, launch again and look at what was kept. Without
        // a cut position the game is killed by time alone.
        const auto killAt = [&](const std::string& where, double seconds, int cutAt = 0) {
            SCOPED_TRACE(std::string(reward.name) + ", killed " + where);
            // Cleared first so that the configuration of an earlier reward does not carry over to
            // one that has none.
            options.host.configFile.clear();
            if (reward.config) Configure(reward.config);
            Launch();
            reward.ask();
            std::optional<FileFault> fault;
            // The fault is set up only after the tap, so file operations are counted from there
            // and the launch and setup before it are left out.
            if (cutAt > 0) fault.emplace(FileFault::Plan{.at = cutAt, .kind = FileFault::Kind::Cut});
            Do("wait " + std::to_string(seconds));
            // Has to be read before the kill, which is given the fault.
            const bool wasCut = fault && fault->Fired();
            Kill(fault);
            Launch();
            const auto [granted, isOfferedAgain] = reward.granted();
            Quit();
            // Each run needs an untouched profile. Otherwise coins, lives and the store's waiting
            // time from one run would change the next.
            std::filesystem::remove_all(options.host.dataFolder);
            return std::tuple(granted, isOfferedAgain, wasCut);
        };

        EXPECT_EQ(std::get<0>(killAt("before the video pays", 1)), 0);
        // Four seconds are enough for the video to pay, but it has not been closed. The reward
        // must already be on disk by then.
        EXPECT_EQ(std::get<0>(killAt("on the video's last card", 4)), reward.worth);
        for (int at = 1;; ++at) {
            const auto [granted, isOfferedAgain, wasCut] = killAt("at file operation " + std::to_string(at), 4, at);
            if (granted != reward.worth) {
                EXPECT_EQ(granted, 0) << "at file operation " << at;
                if (reward.isOfferedAgainUnlessGranted) EXPECT_TRUE(isOfferedAgain) << "at file operation " << at;
            }
            // Ends with the first run in which the cut no longer fired, meaning that fewer
            // operations took place than its position. With six operations, runs 1 to 6 are cut
            // and run 7 is the last, and its result is checked as well.
            if (!wasCut) break;
        }
    }
}

TEST_F(RewardedTest, TheTenthWinsCoinsAreDoubledOnlyByAWholeVideo) {
    Do("open flying_coin_window");
    const int coins = Coins();
    TapOn("/BoostX2");
    Watch(1);
    EXPECT_EQ(Coins(), coins);

    // Drops the events of the unfinished video, so the bonus event found below must come from the
    // whole one.
    Do("events");
    TapOn("/BoostX2");
    Watch();
    Do("until win_screen 5");
    Do("wait 3");
    EXPECT_THAT(Stack(), ElementsAre("win_screen"));
    // The window's own 50 coins are in the inventory from the moment it opens, so doubling adds
    // just 50 more.
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_THAT(Do("events").dump(), testing::HasSubstr("game_finish_bonus"));
    EXPECT_TRUE(std::ranges::count(InspectUi(), std::to_string(coins + 50), &UiItem::text));
    EXPECT_TRUE(std::ranges::count(InspectUi(), "0 of 10", &UiItem::text));
}

// Kept as it is: the coin flies into the wallets, which count the reward in, the chest starts again, and no bonus is
// reported.
TEST_F(RewardedTest, TheTenthWinsCoinsCollectedStayAsTheyAre) {
    Do("open flying_coin_window");
    const int coins = Coins();
    // The wallet on screen lags behind the inventory on purpose: with 150 coins owned it shows 100
    // until the coin has flown in.
    EXPECT_TRUE(std::ranges::count(InspectUi(), std::to_string(coins - 50), &UiItem::text)) << "the balance before";
    Do("events");
    TapOn("/Collect");
    Do("until win_screen 5");
    Do("wait 3");
    EXPECT_THAT(Stack(), ElementsAre("win_screen"));
    EXPECT_EQ(Coins(), coins);
    EXPECT_THAT(Do("events").dump(), testing::Not(testing::HasSubstr("game_finish_bonus")));
    EXPECT_TRUE(std::ranges::count(InspectUi(), std::to_string(coins), &UiItem::text));
    EXPECT_TRUE(std::ranges::count(InspectUi(), "0 of 10", &UiItem::text));
}

TEST_F(RewardedTest, TheSoftBonusCountsUpAndClosesByItself) {
    // Without the events, whose currency would be collected over the win screen first.
    Configure(R"({"inapps": {"ab_soft_enable": 1}, "events_core_enabled": 0})");
    Do("open win_screen_early");
    Do("wait 3");
    const int coins = Coins();
    // Without a slash this matches the item's key, or the end of its path.
    TapOn("win_screen_get_more_coins");
    Watch();
    EXPECT_THAT(Stack(), ElementsAre("win_screen", "flying_coin_window"));
    // Coins gained through a video must not be offered for doubling by another one.
    EXPECT_FALSE(Find("/BoostX2"));
    // Nothing is tapped, so the window has to close on its own.
    Do("until win_screen 3");
    Do("wait 1");
    // Only a gain is required, not its size. The next line then checks that the screen has caught
    // up with the inventory.
    EXPECT_GT(Coins(), coins);
    EXPECT_TRUE(std::ranges::count(InspectUi(), std::to_string(Coins()), &UiItem::text));
}

}  // namespace
}  // namespace veltrix::test
