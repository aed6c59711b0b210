#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "GameTest.h"
#include "driver/Windows.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/awards/data/AwardsDataManager.h"
#include "liveops/preparation/EventPreparationController.h"
#include "liveops/preparation/screen/EventPreparationScreenController.h"
#include "liveops/preparation/screen/EventPreparationScreenView.h"

namespace veltrix::test {
namespace {

/// The driver's phone, in points.
constexpr float kScreenWidth = 390;
constexpr const char* kSpring = "Spring Festival";
/// The award that every holiday scene of the schedule gives.
constexpr uint32_t kHolidayAward = 1101;
/// The spring scene's run ends at 13:00 on 11 April, thirteen days and three hours after the test's date.
constexpr int kSpringEndsIn = 13 * 86400 + 3 * 3600;
/// How long a finished event stays to show how it ended.
constexpr int kFinishShownFor = 48 * 3600;

/// The holiday event as the local back end serves it: on this date its spring scene runs in the any-level mode.
class HolidayEventTest : public GameTest {
protected:
    HolidayEventTest() { options.date = DateTime::From(2027, 3, 29, 10); }

    /// A winter day, when the winter scene runs in the currency mode.
    static DateTime WinterDay() { return DateTime::From(2026, 12, 29, 10); }

    /// The analytics sent since the last call, by name.
    std::map<std::string, std::vector<Json>> Sent() {
        std::map<std::string, std::vector<Json>> found;
        const Json answer = Do("events");
        for (const Json& event : answer["events"]) found[event["name"]].push_back(event);
        return found;
    }

    /// Brings the holiday banner of that title into view and taps its Play.
    void TapBanner(const std::string& title) {
        Do("until main_screen");
        Do("wait 2");
        for (int swipe = 0; swipe < 6; ++swipe) {
            const std::optional<Rect> banner = BannerRect(title);
            if (banner && banner->x >= 0 && banner->Max().x <= kScreenWidth) {
                const Vec2 centre{banner->x + banner->width / 2, banner->Max().y - 27};
                Do("tap " + std::to_string(centre.x) + " " + std::to_string(centre.y));
                return;
            }
            // One wholly out of sight lies further on, first to the right and then back to the left.
            const bool toTheLeft = banner ? banner->x < 0 : swipe >= 3;
            Do(toTheLeft ? "drag 100 200 330 200 0.4" : "drag 330 200 100 200 0.4");
            Do("wait 2");
        }
        FAIL() << "the banner of " << title << " never came into view";
    }

    std::optional<Rect> BannerRect(const std::string& title) {
        for (const Json& item : FindItems("EventPreparationUiBanner")) {
            const std::string path = item["path"];
            if (!path.ends_with("EventPreparationUiBanner") || item["text"] != title) continue;
            return RectOf(item);
        }
        return std::nullopt;
    }

    static Rect RectOf(const Json& item) {
        const auto rect = item["rect"];
        return Rect{rect[0].get<float>(), rect[1].get<float>(), rect[2].get<float>(), rect[3].get<float>()};
    }

    /// Where the first item whose path ends so lies on the screen.
    std::optional<Rect> Place(const std::string& pathEnd) {
        for (const Json& item : FindItems(pathEnd)) {
            if (item["path"].get<std::string>().ends_with(pathEnd)) return RectOf(item);
        }
        return std::nullopt;
    }

    void OpenFromBanner(const std::string& title) {
        TapBanner(title);
        Do("until ge_screen");
    }

    /// The event's tutorial opens over its screen by itself the first time: step through it as a player would.
    void PassTheTutorial() {
        Do("until events_tutorial_common");
        for (int page = 0; page < 8 && Screen() == "events_tutorial_common"; ++page) {
            TapAt("CommonTutorialPopupVc/Card/Button");
            Do("wait 1");
        }
        ASSERT_EQ(Screen(), "ge_screen");
    }

    std::string Screen() { return Do("state")["screen"]; }

    /// Opens the spring scene from its banner a few levels in, steps through its tutorial and goes back to the menu.
    void SeeTheSpringScene() {
        Do("progress 3");
        Do("wait 5");
        OpenFromBanner(kSpring);
        PassTheTutorial();
        Do("back");
        Do("until main_screen");
    }

    /// The spring scene, the event of the any-level mode, while it runs.
    static preparation::PreparationEvent* Spring() {
        const auto* controller = preparation::EventPreparationController::Instance();
        if (!controller) return nullptr;
        for (preparation::PreparationEvent* event : controller->LiveEvents()) {
            if (event->EventData().GetLevelsMode() == preparation::LevelsMode::AnyLevel) return event;
        }
        return nullptr;
    }

    /// The levels that fill the spring scene: every step's.
    static int SpringLevels() {
        const std::vector<preparation::RewardInfo> steps = SpringSteps();
        return steps.empty() ? 0 : steps.back().eventProgressTo + 1;
    }

    /// The reward steps of the spring scene, each with its levels' count.
    static std::vector<preparation::RewardInfo> SpringSteps() {
        preparation::PreparationEvent* spring = Spring();
        const preparation::SegmentBalance* balance = spring ? spring->GetSegmentBalance() : nullptr;
        return balance ? balance->rewardsInfo : std::vector<preparation::RewardInfo>{};
    }

    /// Wins that many levels from the menu, back to the menu. Any won level counts in the spring scene's mode, so each
    /// is the small fourth level again: the run stays quick and no later level's tutorial comes in between.
    void WinLevels(int count) {
        for (int level = 0; level < count; ++level) {
            SCOPED_TRACE(level);
            Do("until main_screen");
            Do("progress 3");
            Do("start");
            Do("solve");
            LeaveTheWinScreen();
        }
    }

    /// The scene's items that the player can see now.
    std::set<std::string> FieldItems() {
        static const std::regex kItem(".*/Item[0-9]+$");
        std::set<std::string> names;
        for (const Json& item : FindItems("/Item")) {
            const std::string path = item["path"];
            if (std::regex_match(path, kItem)) names.insert(path.substr(path.rfind('/') + 1));
        }
        return names;
    }

    /// The id of the spring scene's run on the test's date.
    static uint32_t SpringId() {
        preparation::PreparationEvent* spring = Spring();
        return spring ? spring->EventId() : 0;
    }

    static preparation::PreparationEvent* LiveEvent(uint32_t eventId) {
        const auto* controller = preparation::EventPreparationController::Instance();
        if (!controller) return nullptr;
        for (preparation::PreparationEvent* event : controller->LiveEvents()) {
            if (event->EventId() == eventId) return event;
        }
        return nullptr;
    }

    /// The analytics of one event that were sent since the last call, by name, as `type` or `state` says.
    std::multiset<std::string> SentFor(uint32_t eventId) {
        std::multiset<std::string> found;
        for (const auto& [name, events] : Sent()) {
            for (const Json& event : events) {
                const Json& params = event["params"];
                if (params.value("uid", Json()) != Json(eventId)) continue;
                found.insert(name + ":" + params.value("type", params.value("state", std::string())));
            }
        }
        return found;
    }

    /// Starts the game again that many seconds on or back.
    void RelaunchAt(double seconds) {
        Quit();
        options.date = options.date->AddSeconds(seconds);
        Launch();
        Do("wait 8");
    }

    /// The event screen takes the player's taps on Play once its animation has ended.
    static bool IsPlayOn() {
        const auto* screen =
            dynamic_cast<preparation::EventPreparationScreenController*>(ui::WindowsManager::Current()->GetTop());
        const preparation::EventPreparationScreenView* view = screen ? screen->View() : nullptr;
        return view && view->ActionButton() && view->ActionButton()->IsInteractable();
    }

    /// Back to the menu from the win screen, once it takes input again after its widgets, the holidays' among
    /// them, have played.
    void LeaveTheWinScreen() {
        // A win now and then brings the rating prompt over the win screen.
        driver::WaitForWinScreen(GetDriver(), "win_screen");
        Do("wait 3");
        for (int second = 0; second < 10 && Do("state")["ready"] != true; ++second) Do("wait 1");
        // A currency event offers what the level earned some seconds in, over the screen: a tap collects it.
        // Other modules' popups over it or the menu, such as the tournaments', close by their button, the coins' by
        // collecting; their flying coins take a moment.
        // The event's own win popup stays for the test to look at.
        for (int attempt = 0; attempt < 10; ++attempt) {
            const std::string screen = Screen();
            if (screen == "main_screen" || screen == "events_finish_common") break;
            if (!FindItems("QuilWalletsCollectScreenView").empty()) {
                TapAt("QuilWalletsCollectScreenView");
            } else if (screen == "win_screen") {
                TapWinScreenButton("Main");
            } else if (!FindItems("/Card/Button").empty()) {
                TapAt("/Card/Button");
            } else if (!FindItems("/Buttons/Collect").empty()) {
                TapAt("/Buttons/Collect");
            }
            Do("wait 2");
        }
    }

    /// A second run, with the scenes' packages gone from the device while their events keep the banners they showed.
    void LaunchWithoutResources() {
        Do("progress 3");
        Do("wait 5");
        Do("until main_screen");
        Quit();
        const std::filesystem::path saved =
            options.host.dataFolder / "TolvaneData/resources/ops/com.tolvane.events.core/packages-save";
        int removed = 0;
        for (const auto& file : std::filesystem::directory_iterator(saved)) {
            if (file.path().filename().string().starts_with("2_")) removed += std::filesystem::remove(file.path());
        }
        ASSERT_GT(removed, 0);
        Launch();
    }

    void TapText(const std::string& text) {
        const Json answer = Do("ui");
        for (const Json& item : answer["items"]) {
            if (item["text"] == text && item["tappable"] == true) {
                const auto rect = item["rect"];
                Do("tap " + std::to_string(rect[0].get<float>() + rect[2].get<float>() / 2) + " " +
                   std::to_string(rect[1].get<float>() + rect[3].get<float>() / 2));
                return;
            }
        }
        FAIL() << "nothing to tap reads " << text;
    }
};

TEST_F(HolidayEventTest, ItsBannerOpensTheSceneWhoseFirstStepAWonLevelAdvances) {
    Do("progress 3");
    Do("wait 5");
    OpenFromBanner(kSpring);
    std::map<std::string, std::vector<Json>> sent = Sent();
    // The banner in focus was reported once, as ready to open.
    const std::vector<Json>& shown = sent["lo_show_banner"];
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0]["params"]["lo_type"], "holiday");
    EXPECT_EQ(shown[0]["params"]["state"], "ready");
    std::vector<Json> screens;
    for (const Json& screen : sent["lo_screen"]) {
        if (screen["params"]["type"] == "ge_screen") screens.push_back(screen);
    }
    ASSERT_EQ(screens.size(), 1u) << Json(sent["lo_screen"]).dump();
    EXPECT_EQ(screens[0]["params"]["placement"], "banner");
    EXPECT_EQ(screens[0]["params"]["lo_type"], "holiday");
    // The game's own screen analytics name the scene after its kind, not its window's id.
    std::vector<std::string> tracked;
    for (const Json& screen : sent["g_screen"]) tracked.push_back(screen["params"]["screen"]);
    EXPECT_THAT(tracked, testing::Contains("pfh_screen"));
    EXPECT_THAT(tracked, testing::Not(testing::Contains("ge_screen")));
    EXPECT_FALSE(FindItems("EventPreparationStepItem").empty());

    PassTheTutorial();
    // Any won level counts in this mode: Play starts the next level of the game.
    Do("wait 3");
    TapText("Play");
    Do("until game_screen");
    Do("solve");
    LeaveTheWinScreen();
    OpenFromBanner(kSpring);
    Do("wait 6");
    bool stepProgressShown = false;
    for (const Json& item : FindItems("EventPreparationStepItem/Progress/Text"))
        stepProgressShown |= item["text"] == "1/2";
    EXPECT_TRUE(stepProgressShown);
    sent = Sent();
    for (const Json& event : sent["game_handled_exception"]) ADD_FAILURE() << event.dump();
}

// A fresh install plays its first level straight away; the menu that follows offers the running scene, once.
TEST_F(HolidayEventTest, TheFirstMenuOfAFreshInstallOffersTheRunningSceneOnce) {
    const auto toTheMenu = [this] {
        Do("start");
        Do("solve");
        driver::WaitForWinScreen(GetDriver(), "win_screen");
        Do("wait 3");
        for (int second = 0; second < 10 && Do("state")["ready"] != true; ++second) Do("wait 1");
        TapWinScreenButton("Main");
        Do("wait 4");
    };
    toTheMenu();
    const Json state = Do("state");
    EXPECT_EQ(state["stack"], Json::array({"main_screen", "g_promo_popup"}));
    const Json shown = Do("ui")["items"];
    EXPECT_TRUE(std::ranges::any_of(shown, [](const Json& item) { return item["text"] == kSpring; }));
    TapText("OK");
    Do("until main_screen");

    toTheMenu();
    EXPECT_EQ(Do("state")["stack"], Json::array({"main_screen"}));
}

TEST_F(HolidayEventTest, TheWinterPromoOnTheWinScreenKeepsItsIconInsideItsCardAndClearOfItsTexts) {
    // In winter the winter scene runs in the currency mode: a core win brings it currency but no step, so its card
    // is the promo.
    options.date = WinterDay();
    Do("progress 30");
    Do("wait 5");
    Do("start");
    Do("solve");
    Do("until win_screen");
    Do("wait 8");
    // The list glides to nothing already in sight: the cards below the fold come up under the player's finger.
    Do("drag 195 600 195 300 0.5");
    Do("wait 1");
    const std::optional<Rect> card = Place("QuilPromoWidgetContent/Picture");
    const std::optional<Rect> icon = Place("QuilPromoWidgetContent/Picture/Picture");
    const std::optional<Rect> title = Place("QuilPromoWidgetContent/Texts/Title");
    const std::optional<Rect> text = Place("QuilPromoWidgetContent/Texts/Text");
    ASSERT_TRUE(card && icon && title && text) << "no winter promo on the win screen";
    EXPECT_GE(icon->x, card->x);
    EXPECT_GE(icon->y, card->y);
    EXPECT_LE(icon->Max().y, card->Max().y);
    for (const Rect& words : {*title, *text}) EXPECT_LE(icon->Max().x, words.x);
}

TEST_F(HolidayEventTest, ATapDuringTheDownloadWaitsOnTheLoadingScreenAndEveryFailureLeadsBackToTheMenu) {
    LaunchWithoutResources();
    Do("server break /cdn corrupt");

    struct Case {
        std::vector<std::string> setup;
        bool loads;
        const char* alert;
    };
    // A file broken on every base ends the wait without an alert.
    const Case cases[] = {
        {{}, true, ""},
        {{"online off"}, false, "no_internet_popup"},
        {{"online on", R"(native Stability {"free_bytes": 0})"}, true, "storage_full_popup"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.alert);
        for (const std::string& line : each.setup) Do(line);
        TapBanner(kSpring);
        Do("wait 0.5");
        // The loading screen stands for at least a second, and not at all offline.
        EXPECT_EQ(Screen(), each.loads ? "loading_screen" : each.alert);
        if (*each.alert) {
            Do(std::string("until ") + each.alert);
            Do("wait 1");
            TapAt("QuilPopupView/Card/Button1");
        }
        Do("until main_screen");
        EXPECT_EQ(Screen(), "main_screen");
    }

    Do(R"(native Stability {"free_bytes": 100000000000})");
    Do("server mend");
    TapBanner(kSpring);
    Do("wait 0.5");
    EXPECT_EQ(Screen(), "loading_screen");
    Do("until ge_screen");
}

TEST_F(HolidayEventTest, ItsTutorialOpensByItselfOnceAndAFreshSceneThenPointsAtPlayAfterTwoSeconds) {
    SeeTheSpringScene();
    Quit();
    Launch();

    OpenFromBanner(kSpring);
    Do("wait 1");
    EXPECT_EQ(Screen(), "ge_screen");
    EXPECT_TRUE(FindItems("TutorialHand").empty());
    Do("wait 1.5");
    EXPECT_EQ(Screen(), "ge_screen");
    EXPECT_FALSE(FindItems("TutorialHand").empty());
}

TEST_F(HolidayEventTest, ALinkNamingTheEventOpensItsSceneAndReportsThatItDid) {
    Do("progress 3");
    Do("wait 5");
    Do("until main_screen");
    Json uid;
    const std::map<std::string, std::vector<Json>> before = Sent();
    for (const Json& shown : before.at("lo_show_banner")) {
        if (shown["params"]["lo_type"] == "holiday") uid = shown["params"]["uid"];
    }
    ASSERT_TRUE(uid.is_number());
    Do("link veltrix://preparation?eventid=" + uid.dump());
    Do("until events_tutorial_common");
    const std::map<std::string, std::vector<Json>> sent = Sent();
    ASSERT_TRUE(sent.contains("lo_deeplink"));
    ASSERT_EQ(sent.at("lo_deeplink").size(), 1u);
    EXPECT_EQ(Json(sent.at("lo_deeplink")[0]["params"]["result"]), Json(1));
    EXPECT_EQ(Json(sent.at("lo_deeplink")[0]["params"]["uid"]), uid);
}

TEST_F(HolidayEventTest, WonLevelsFillTheSceneAStepAtATimeAndNoReplayComesTwice) {
    Do("progress 3");
    Do("wait 5");
    OpenFromBanner(kSpring);
    PassTheTutorial();
    Do("wait 3");
    const std::set<std::string> atStart = FieldItems();
    const std::vector<preparation::RewardInfo> steps = SpringSteps();
    ASSERT_GE(steps.size(), 2u);
    Do("back");
    const auto stepLevels = [&](size_t step) {
        return steps[step].eventProgressTo - steps[step].eventProgressFrom + 1;
    };
    WinLevels(stepLevels(0));

    // The step's replay: the controls lock, the gift flies off and bursts, and its items appear one after another.
    OpenFromBanner(kSpring);
    Do("wait 0.2");
    EXPECT_FALSE(IsPlayOn());
    bool giftFlew = false;
    std::vector<size_t> counts{FieldItems().size()};
    for (int frame = 0; frame < 8 * 60 && !IsPlayOn(); frame += 2) {
        Do("wait 0.034");
        giftFlew = giftFlew || !FindItems("GiftBoxFlight").empty();
        if (const size_t count = FieldItems().size(); count != counts.back()) counts.push_back(count);
    }
    EXPECT_TRUE(IsPlayOn());
    EXPECT_TRUE(giftFlew);
    const std::set<std::string> afterStep = FieldItems();
    for (const uint32_t id : steps[0].showItemIds) EXPECT_TRUE(afterStep.contains("Item" + std::to_string(id))) << id;
    EXPECT_GT(afterStep.size(), atStart.size());
    if (steps[0].showItemIds.size() > 1) EXPECT_GT(counts.size(), 2u) << "the items came all at once";

    // Opened again, the screen shows the same scene at once and plays nothing.
    Do("back");
    OpenFromBanner(kSpring);
    for (int tenth = 0; tenth < 20; ++tenth) {
        Do("wait 0.1");
        EXPECT_TRUE(FindItems("GiftBoxFlight").empty());
    }
    EXPECT_EQ(FieldItems(), afterStep);
    EXPECT_TRUE(IsPlayOn());

    // Left while the next step's gift is in the air, the replay is not played again either.
    Do("back");
    WinLevels(stepLevels(1));
    OpenFromBanner(kSpring);
    for (int tenth = 0; tenth < 30 && FindItems("GiftBoxFlight").empty(); ++tenth) Do("wait 0.1");
    ASSERT_FALSE(FindItems("GiftBoxFlight").empty());
    Do("back");
    OpenFromBanner(kSpring);
    for (int tenth = 0; tenth < 20; ++tenth) {
        Do("wait 0.1");
        EXPECT_TRUE(FindItems("GiftBoxFlight").empty());
    }
    const std::set<std::string> afterNext = FieldItems();
    for (const uint32_t id : steps[1].showItemIds) EXPECT_TRUE(afterNext.contains("Item" + std::to_string(id))) << id;
    EXPECT_TRUE(IsPlayOn());
}

TEST_F(HolidayEventTest, TheWinScreenWidgetFillsAndLeadsToTheSceneAndBack) {
    Do("progress 3");
    Do("wait 5");
    const std::string widget = "EventPreparationBaseWidgetController_[1000.101." + std::to_string(SpringId()) + "]";
    Do("start");
    Do("solve");
    Do("until win_screen");
    // The card shows the step as it was, then fills to the won level.
    std::vector<std::string> counts;
    for (int tenth = 0; tenth < 100 && (counts.empty() || counts.back() != "1/2"); ++tenth) {
        for (const Json& item :
             FindItems(widget + "/ContentParent/Card/Content/EventPreparationWidgetContent/Row/Column/Row/Text")) {
            const std::string text = item["text"];
            if (counts.empty() || counts.back() != text) counts.push_back(text);
        }
        Do("wait 0.1");
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"0/2", "1/2"}));
    for (int second = 0; second < 10 && Do("state")["ready"] != true; ++second) Do("wait 1");
    TapAt(widget + "/ContentParent/Card/Header/QuilWidgetButton");
    PassTheTutorial();
    Do("back");
    Do("until win_screen");
}

TEST_F(HolidayEventTest, InTheCurrencyModeOpeningTheSceneSpendsWhatTheLevelsEarned) {
    options.date = WinterDay();
    Do("progress 30");
    Do("wait 5");
    preparation::PreparationEvent* winter = nullptr;
    for (preparation::PreparationEvent* event : preparation::EventPreparationController::Instance()->LiveEvents()) {
        if (event->IsCurrencyMode()) winter = event;
    }
    ASSERT_NE(winter, nullptr);
    const uint32_t winterId = winter->EventId();
    const auto balance = [&] { return std::get<0>(LiveEvent(winterId)->EventData().GetCurrencyData()); };
    const uint32_t before = balance();
    const int progress = LiveEvent(winterId)->EventProgress();
    Do("start");
    Do("solve");
    LeaveTheWinScreen();
    const uint32_t earned = balance() - before;
    ASSERT_GT(earned, 0u);
    OpenFromBanner("Winter Festival");
    PassTheTutorial();
    Do("wait 5");
    EXPECT_EQ(balance(), 0u);
    EXPECT_EQ(LiveEvent(winterId)->EventProgress(), progress + static_cast<int>(before + earned));
}

TEST_F(HolidayEventTest, WinningTheSceneShowsItsAwardOnceAndFinishesTheEvent) {
    Do("progress 3");
    Do("wait 5");
    const size_t steps = SpringSteps().size();
    ASSERT_GE(steps, 6u);
    WinLevels(SpringLevels());
    // Back on the menu, the win popup shows the award.
    Do("until events_finish_common");
    Do("wait 2");
    EXPECT_FALSE(FindItems("EventPreparationAwardsPopupContent").empty());
    TapAt("CommonFinishPopupVc/Card/Button");
    Do("until main_screen");
    Do("wait 3");
    std::map<std::string, std::vector<Json>> sent = Sent();
    int winShown = 0;
    for (const Json& screen : sent["lo_screen"]) winShown += screen["params"]["type"] == "g_event_win";
    EXPECT_EQ(winShown, 1) << Json(sent["lo_screen"]).dump();
    // The events that the schedule skipped finish too, but only this one with a win, at its true stage.
    std::vector<Json> wins;
    for (const Json& finish : sent["lo_finish"]) {
        if (finish["params"]["reason"] == "win") wins.push_back(finish["params"]);
    }
    ASSERT_EQ(wins.size(), 1u) << Json(sent["lo_finish"]).dump();
    EXPECT_EQ(wins[0]["stage"], steps) << "every step won";
    std::vector<Json> starts = sent["lo_start"];
    std::erase_if(starts, [&](const Json& start) { return start["params"]["uid"] != wins[0]["uid"]; });
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(wins[0]["segment_id"], starts[0]["params"]["segment_id"]);
    EXPECT_NE(awards::AwardsManager::Instance()->DataManager()->FindEvent(kHolidayAward), nullptr);
    // The player finds it once among their awards.
    TapAt("TabBarInAppController/Me");
    Do("until me");
    TapText("Awards");
    Do("wait 2");
    TapText("Events");
    Do("wait 1");
    int trophies = 0;
    const Json awardsShown = Do("ui");
    for (const Json& item : awardsShown["items"]) trophies += item["text"] == "Holiday Trophy";
    EXPECT_EQ(trophies, 1);
    Do("back");
    Do("back");

    // Never again, not even after a restart.
    Quit();
    Launch();
    Do("until main_screen");
    Do("wait 5");
    EXPECT_EQ(Screen(), "main_screen");
}

TEST_F(HolidayEventTest, EveryWayTheCdnCanFailEndsTheWaitWithOneReportPerBaseAndAllButABrokenFileInTheAlert) {
    LaunchWithoutResources();
    // The package time-out of the events' network settings.
    constexpr int kTimeout = 180;
    struct Case {
        const char* fault;
        const char* reason;
        /// A stalled base holds the player until its time-out.
        int timeout;
    };
    const Case cases[] = {
        {"status", "ResponseCode", 0}, {"status:404", "ResponseCode", 0}, {"maintenance", "ResponseCode", 0},
        {"empty", "Bad File", 0},      {"cut", "ConnectionError", 0},     {"stall", "TimeOut", kTimeout},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.fault);
        Do("server mend");
        Do(std::string("server break /cdn ") + each.fault);
        // A download that began at the launch has left the first base already, before the player waits for it.
        Do("until main_screen");
        Do("wait 2");
        Sent();
        TapBanner(kSpring);
        Do("wait 0.5");
        EXPECT_EQ(Screen(), "loading_screen");
        if (each.timeout > 0) {
            Do("wait " + std::to_string(each.timeout - 2));
            EXPECT_EQ(Screen(), "loading_screen");
        }
        const bool alerts = std::string(each.reason) != "Bad File";
        Do((alerts ? "until smth_wrong_popup " : "until main_screen ") + std::to_string(each.timeout + 20));

        // Each scene's resources package was tried once on each base left to it, in the list's order, and then
        // the player heard of it.
        std::map<std::string, std::vector<std::string>> basesTried;
        std::map<std::string, std::vector<Json>> sent = Sent();
        for (const Json& report : sent["lo_download_error"]) {
            const std::string object = report["params"]["object"];
            if (!object.starts_with("package_2_")) continue;
            EXPECT_EQ(report["params"]["reason"], each.reason);
            const std::string url = report["params"]["url"];
            basesTried[object].push_back(url.substr(0, url.find("/liveops/")));
        }
        EXPECT_FALSE(basesTried.empty());
        for (const auto& [object, bases] : basesTried) {
            SCOPED_TRACE(object);
            ASSERT_THAT(bases, testing::SizeIs(testing::AllOf(testing::Ge(1u), testing::Le(2u))));
            if (bases.size() == 2) EXPECT_TRUE(bases[0].ends_with("/cdn/a")) << bases[0];
            EXPECT_TRUE(bases.back().ends_with("/cdn/b")) << bases.back();
        }
        if (!alerts) continue;
        Do("wait 1");
        TapAt("QuilPopupView/Card/Button1");
        Do("until main_screen");
    }

    Do("server mend");
    TapBanner(kSpring);
    Do("until ge_screen");
}

}  // namespace
}  // namespace veltrix::test

namespace veltrix::test {
namespace {

TEST_F(HolidayEventTest, ANewSceneWaitsForItsPackagesFetchedInOrderAndStartsOnce) {
    Do("progress 3");
    Do("wait 5");
    const uint32_t spring = SpringId();
    ASSERT_NE(spring, 0u);
    std::map<std::string, std::vector<Json>> sent = Sent();
    const auto ofSpring = [&](const std::string& name) {
        std::vector<Json> found;
        for (const Json& event : sent[name]) {
            if (event["params"]["uid"] == Json(spring)) found.push_back(event["params"]);
        }
        return found;
    };
    const std::vector<Json> states = ofSpring("lo_state");
    ASSERT_GE(states.size(), 3u);
    EXPECT_EQ(states[0]["state"], "new");
    EXPECT_EQ(states[1]["state"], "wait");
    EXPECT_EQ(states[1]["message"], "wait_condition,download_banner,download_packs,download_levels");
    EXPECT_EQ(states.back()["state"], "active");
    std::vector<std::string> fetched;
    for (const Json& download : ofSpring("lo_package_download_success")) fetched.push_back(download["category"]);
    EXPECT_EQ(fetched, (std::vector<std::string>{"banner", "resources", "levels"}));
    const std::vector<Json> starts = ofSpring("lo_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["lo_type"], "holiday");
    EXPECT_EQ(starts[0]["module_ver"], "2.12.7");

    RelaunchAt(60);
    sent = Sent();
    EXPECT_TRUE(ofSpring("lo_start").empty());
}

TEST_F(HolidayEventTest, AtItsEndASceneThePlayerSawSaysTimeIsUp) {
    Do("progress 3");
    Do("wait 5");
    const uint32_t spring = SpringId();
    ASSERT_NE(spring, 0u);
    Sent();
    Do("skip " + std::to_string(kSpringEndsIn + 60));
    Do("until events_finish_common");
    EXPECT_EQ(SentFor(spring).count("lo_screen:g_event_time_over"), 1u);
}

TEST_F(HolidayEventTest, AtItsEndASceneThePlayerNeverSawGoesWithoutAWord) {
    Do("progress 3");
    Do("wait 5");
    // The back end numbers a slot's runs in turn: the next spring runs from 13 March to 10 April of the next year,
    // while the game is closed.
    const uint32_t nextSpring = SpringId() + 1;
    RelaunchAt(378 * 86400 + 4 * 3600);
    Do("wait 3");
    const std::multiset<std::string> sent = SentFor(nextSpring);
    EXPECT_EQ(sent.count("lo_state:finished"), 1u) << testing::PrintToString(sent);
    EXPECT_EQ(sent.count("lo_screen:g_event_time_over"), 0u);
    EXPECT_EQ(sent.count("lo_show_banner:"), 0u);
}

TEST_F(HolidayEventTest, TwoDaysAfterItsEndASceneVanishesSilentlyForGood) {
    SeeTheSpringScene();
    const uint32_t spring = SpringId();
    ASSERT_NE(spring, 0u);
    Sent();
    // The player comes back only once the end has been shown for long enough.
    RelaunchAt(kSpringEndsIn + kFinishShownFor + 60);
    EXPECT_EQ(LiveEvent(spring), nullptr);
    EXPECT_EQ(SentFor(spring).count("lo_screen:g_event_time_over"), 0u);
    RelaunchAt(60);
    EXPECT_EQ(LiveEvent(spring), nullptr);
    EXPECT_TRUE(SentFor(spring).empty());
}

TEST_F(HolidayEventTest, ASceneDroppedFromTheScheduleSaysSoAndComesBackWithItsProgress) {
    Do("progress 3");
    Do("wait 5");
    WinLevels(1);
    const uint32_t spring = SpringId();
    ASSERT_NE(spring, 0u);
    ASSERT_EQ(LiveEvent(spring)->EventProgress(), 1);
    Sent();
    // Three weeks back, six days before its start, the back end does not offer this run yet.
    RelaunchAt(-21 * 86400);
    EXPECT_EQ(SentFor(spring).count("lo_state:disappeared"), 1u);
    EXPECT_EQ(LiveEvent(spring), nullptr);

    RelaunchAt(21 * 86400 + 60);
    ASSERT_NE(LiveEvent(spring), nullptr);
    EXPECT_EQ(LiveEvent(spring)->EventProgress(), 1);
    const std::multiset<std::string> sent = SentFor(spring);
    EXPECT_EQ(sent.count("lo_state:active"), 1u);
    EXPECT_EQ(sent.count("lo_start:"), 0u);
}

// A common record that no copy gives back is made anew. The event that was won stays won, and the one that runs beside
// it keeps the state that its own record gives.
TEST_F(HolidayEventTest, EveryCopyOfTheCommonRecordGarbledCostsNoEventWhatItHad) {
    Do("progress 3");
    Do("wait 5");
    const uint32_t spring = SpringId();
    ASSERT_NE(spring, 0u);
    WinLevels(SpringLevels());
    Do("until events_finish_common");
    TapAt("CommonFinishPopupVc/Card/Button");
    Do("until main_screen");
    // One holiday runs at a time, once a season: the next, the Winter Festival, runs from 20 December.
    RelaunchAt(267 * 86400);
    auto* controller = preparation::EventPreparationController::Instance();
    const std::vector<uint32_t> running = controller->GetCachedEvents();
    ASSERT_FALSE(running.empty());
    ASSERT_THAT(running, testing::Not(testing::Contains(spring)));
    Quit();

    const std::filesystem::path module = options.host.dataFolder / "files/save/ops/com.tolvane.event.preparation";
    int garbled = 0;
    for (const auto& file : std::filesystem::directory_iterator(module)) {
        if (!file.path().filename().string().starts_with("common_data")) continue;
        std::string bytes;
        {
            std::ifstream in(file.path(), std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        for (char& byte : bytes) byte = static_cast<char>(~byte);
        std::ofstream(file.path(), std::ios::binary | std::ios::trunc) << bytes;
        ++garbled;
    }
    ASSERT_GT(garbled, 0);

    Launch();
    Do("wait 8");
    EXPECT_EQ(LiveEvent(spring), nullptr);
    controller = preparation::EventPreparationController::Instance();
    EXPECT_TRUE(controller->Storage().Module().IsEventFullyFinished(spring));
    EXPECT_EQ(controller->GetCachedEvents(), running);
    for (const uint32_t id : running) {
        ASSERT_NE(LiveEvent(id), nullptr) << id;
        EXPECT_EQ(LiveEvent(id)->EventData().State(), preparation::PreparationEventState::Active) << id;
    }
}

}  // namespace
}  // namespace veltrix::test
