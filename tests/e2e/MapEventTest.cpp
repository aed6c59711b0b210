#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "LiveEventTest.h"
#include "app/Game.h"
#include "core/extensions/DateTimeExt.h"
#include "driver/Windows.h"
#include "engine/scene/Scenes.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/events_ui/banners/EventBanners.h"
#include "liveops/events_ui/common/CommonRewardSliderPages.h"
#include "liveops/map/Constants.h"
#include "liveops/map/MapRecords.h"
#include "liveops/map/MapSimpleController.h"
#include "liveops/map/MapSimpleEvent.h"
#include "liveops/map/common/MapLevelPooledVc.h"
#include "liveops/map/ui/MapSimpleEventScreenVc.h"
#include "liveops/map/ui/banner/MapSimpleEventUiBanner.h"

namespace veltrix::test {
namespace {

using map::MapSimpleController;
using map::MapSimpleEvent;
using map::MapSimpleEventBalanceData;
using testing::ElementsAre;

/// The back end's meadow map runs from 04:00 on Monday 28 December 2026 for three days.
constexpr uint32_t kMeadow = 3000182;
/// The winter map's run before it, which ends as the meadow's begins.
constexpr uint32_t kWinter = 7000181;
constexpr const char* kLevelsPackage = "liveops/events/108_levels.kvr";
constexpr const char* kModule = "com.tolvane.events.map-simple";
constexpr const char* kScreen = "map_simple_event_screen";

/// The map event as the local back end serves it.
class MapEventTest : public LiveEventTest {
protected:
    MapEventTest() {
        options.date = DateTime::From(2026, 12, 27, 10);
        // The map waits for five won levels.
        installedLevels = 8;
    }

    /// The session in which the map goes live: the third, a day after the install.
    void MeetTheMap(DateTime at = DateTime::From(2026, 12, 28, 10)) {
        options.date = at.AddSeconds(-86400);
        Install();
        LaunchAt(at.AddSeconds(-3600));
        Do("wait 8");
        LaunchAt(at);
        Do("wait 8");
        UntilMainMenu();
        Do("wait 3");
    }

    static MapSimpleEvent* Live(uint32_t eventId) {
        MapSimpleController* controller = MapSimpleController::Instance();
        return controller ? controller->GetEvent(eventId) : nullptr;
    }

    /// Whether the main menu shows a banner of that map.
    static bool HasBanner(uint32_t eventId) {
        const core::QuilId id =
            events_ui::BannerMetaUtils::CreateQuilBannerId(map::Constants::Common::EventTypeId, eventId).ToQuilId();
        for (const Node* root : Scenes::Roots()) {
            for (const auto* view : root->GetComponentsInChildren<map::MapSimpleEventUiBannerView>()) {
                if (view->GetNode()->IsActiveInHierarchy() && view->GetBannerData() &&
                    view->GetBannerData()->quilId == id) {
                    return true;
                }
            }
        }
        return false;
    }

    std::map<std::string, uintmax_t> Copies(const std::string& stem) { return LiveEventTest::Copies(kModule, stem); }

    /// Opens the map's screen by its link, as a reminder would.
    void OpenByLink(uint32_t eventId = kMeadow) {
        Do("link veltrix://map?eventid=" + std::to_string(eventId));
        Do("until " + std::string(kScreen));
    }

    /// Pages through the map's tutorial; the number of pages.
    int PassTheTutorial() {
        Do("until map_simple_tutorial");
        int page = 0;
        for (; page < 8 && Screen() == "map_simple_tutorial"; ++page) {
            Tap("/Card/Button");
            Do("wait 1");
        }
        EXPECT_EQ(Screen(), kScreen);
        return page;
    }

    /// The map's level that a player can play now: the one level whose button is enabled and takes a tap where it
    /// shows. Locked and done levels show too, but their buttons are off.
    std::optional<Json> NextLevel() {
        for (const Json& item : FindItems("MapLevel/States")) {
            if (item["path"].get<std::string>().ends_with("MapLevel/States") && item["control"] == true &&
                item["tappable"] == true) {
                return item;
            }
        }
        return std::nullopt;
    }

    /// Taps the next level to play once the map shows it, and runs until its board shows.
    void PlayTheNextLevel() {
        Do("until " + std::string(kScreen));
        for (int tenth = 0; tenth < 60; ++tenth) {
            if (const std::optional<Json> level = NextLevel()) {
                TapRect(RectOf(*level));
                Do("until game_screen");
                return;
            }
            Do("wait 0.1");
        }
        FAIL() << "no map level takes a tap over " << Do("state")["stack"].dump();
    }

    void WinTheNextLevel() {
        PlayTheNextLevel();
        Do("solve");
        Do("until win_screen");
    }

    /// Back to the map from a level's win screen, by its one Continue button once it has come in and takes a tap.
    void BackToTheMap() {
        Do("until win_screen");
        std::optional<Json> button;
        for (int tenth = 0; tenth < 100 && !button; ++tenth) {
            button = Item("Buttons/Continue");
            if (button && (*button)["tappable"] != true) button.reset();
            if (!button) Do("wait 0.1");
        }
        ASSERT_TRUE(button.has_value()) << "no Continue takes a tap";
        const auto count = [this](const std::string& button) {
            return std::ranges::count_if(
                FindItems(button), [&](const Json& item) { return item["path"].get<std::string>().ends_with(button); });
        };
        EXPECT_EQ(count("Buttons/Continue"), 1);
        EXPECT_EQ(count("Buttons/Main"), 0) << "only Continue leads on";
        TapRect(RectOf(*button));
        // The map, or the rewards popup that it opens over itself at once.
        for (int tenth = 0; tenth < 100 && Screen() != kScreen && Screen() != "map_simple_reward"; ++tenth) {
            Do("wait 0.1");
        }
        EXPECT_THAT(Screen(), testing::AnyOf(kScreen, "map_simple_reward"));
    }

    /// Waits for the rewards popup that the map opens after a step and pages through it, back to the map. The
    /// pages' texts.
    std::vector<std::string> PassTheRewards() {
        Do("until map_simple_reward 8");
        std::vector<std::string> texts;
        for (int page = 0; page < 8 && Screen() == "map_simple_reward"; ++page) {
            if (const std::optional<Json> text = Item("Strip/Column/Description"))
                texts.push_back(text->value("text", ""));
            Tap("/Card/Button");
            Do("wait 1");
        }
        // The hints and coins told of fly into their counters, and that screen closes itself.
        for (int tenth = 0; tenth < 60 && Screen() == "currency_add_screen"; ++tenth) Do("wait 0.1");
        for (int tenth = 0; tenth < 20 && Do("state")["ready"] != true; ++tenth) Do("wait 0.1");
        EXPECT_EQ(Screen(), kScreen);
        return texts;
    }

    /// Plays on as a player would until the main menu shows: past reward pages, win screens and the map. The
    /// screens seen on the way.
    std::vector<std::string> OnToTheMenu() {
        std::vector<std::string> seen;
        // The menu counts once it has stood for three seconds: what greets a player over it comes by then.
        for (int second = 0, calm = 0; second < 40 && calm < 3; ++second) {
            const Json state = Do("state");
            // The cross promotion may come over the menu's popups, and takes every tap until it is closed.
            if (!state["overlay"].is_null()) {
                TapControl("Close");
                Do("wait 1");
                continue;
            }
            const std::string screen = Screen();
            const bool ready = state["ready"] == true;
            if (seen.empty() || seen.back() != screen) seen.push_back(screen);
            calm = screen == "main_screen" && ready ? calm + 1 : 0;
            if (ready && screen != "main_screen") {
                if (screen == "win_screen") {
                    TapWinScreenButton("Continue");
                } else if (!FindItems("/Card/Button").empty()) {
                    TapAt("/Card/Button");
                } else {
                    Do("back");
                }
            }
            Do("wait 1");
        }
        return seen;
    }

    /// The board's arrows not yet solved.
    size_t ArrowsLeft() {
        const Json arrows = Do("board")["arrows"];
        return static_cast<size_t>(
            std::ranges::count_if(arrows, [](const Json& arrow) { return arrow["state"] != "Solved"; }));
    }

    /// Serves the Levels package with stages of these sizes, their awards at these running level totals if given.
    void ServeStages(std::vector<size_t> sizes, std::vector<uint32_t> awardsAt = {}) {
        ServeBalance<MapSimpleEventBalanceData>(kLevelsPackage, "map_simple_balance", [sizes, awardsAt](auto& balance) {
            Restage(balance, sizes);
            for (size_t award = 0; award < awardsAt.size() && award < balance.awards.size(); ++award)
                balance.awards[award].level = awardsAt[award];
        });
    }
};

TEST_F(MapEventTest, ANewMapStartsOnceAndKeepsItsRecordsInRotatingCopies) {
    // An install that never reached the back end keeps fresh records.
    options.host.offline = true;
    Install();
    Quit();
    // Each the container and its 8-byte seal.
    for (const auto& [stem, size] : {std::pair{"common_data", 106u}, std::pair{"finish_data", 79u}}) {
        const auto copies = Copies(stem);
        ASSERT_FALSE(copies.empty()) << stem;
        for (const auto& [name, bytes] : copies) EXPECT_EQ(bytes, size) << name;
    }

    options.host.offline = false;
    // Each session's state reports with repeats in a row folded, the session that launches the map last.
    std::vector<std::vector<std::string>> states;
    std::vector<Json> starts;
    for (const DateTime at : {DateTime::From(2026, 12, 27, 12), DateTime::From(2026, 12, 28, 9),
                              DateTime::From(2026, 12, 28, 10), DateTime::From(2026, 12, 28, 11)}) {
        LaunchAt(at);
        Do("wait 8");
        const std::map<std::string, std::vector<Json>> sent = Sent();
        std::vector<std::string>& session = states.emplace_back();
        for (const Json& params : Of(sent, "lo_state", kMeadow)) {
            const std::string state = params["state"];
            if (session.empty() || session.back() != state) session.push_back(state);
        }
        for (const Json& params : Of(sent, "lo_start", kMeadow)) starts.push_back(params);
    }
    std::vector<std::string> firstSeen;
    for (const auto& session : states) {
        for (const std::string& state : session) {
            if (std::ranges::find(firstSeen, state) == firstSeen.end()) firstSeen.push_back(state);
        }
    }
    EXPECT_THAT(firstSeen, ElementsAre("new", "wait", "active")) << testing::PrintToString(states);
    ASSERT_FALSE(states.front().empty());
    EXPECT_EQ(states.front().front(), "new");
    // A launched map waits again in every later session while its packages come back, and is active once all four
    // are registered: never new again, and started once.
    const auto launched = std::ranges::find_if(
        states, [](const auto& session) { return std::ranges::find(session, "active") != session.end(); });
    ASSERT_NE(launched, states.end());
    for (auto later = std::next(launched); later != states.end(); ++later) {
        EXPECT_THAT(*later, ElementsAre("wait", "active")) << testing::PrintToString(states);
    }
    EXPECT_LT(std::distance(states.begin(), launched), 3) << "live by the third session";
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["module_ver"], "1.6.0");
    EXPECT_EQ(starts[0]["lo_type"], "map");
    Quit();

    EXPECT_GE(Copies("common_data").size(), 2u);
    EXPECT_GE(Copies("finish_data").size(), 2u);
    EXPECT_FALSE(Copies("progresses/" + std::to_string(kMeadow)).empty());
}

TEST_F(MapEventTest, ALinkOpensTheMapAsAReminderAndTheOnboardingStepsComeOnceEachAcrossRestarts) {
    MeetTheMap();
    // The onboarding starts at the banner: a player who comes in by a link skips its first steps.
    std::vector<std::string> steps = OnboardingSteps(kMeadow);
    TapBanner("/MapSimpleEventUiBannerView");
    Do("until map_simple_tutorial");
    for (const std::string& step : OnboardingSteps(kMeadow)) steps.push_back(step);
    const int pages = PassTheTutorial();
    for (const std::string& step : OnboardingSteps(kMeadow)) steps.push_back(step);
    WinTheNextLevel();
    for (const std::string& step : OnboardingSteps(kMeadow)) steps.push_back(step);
    LaunchAt(DateTime::From(2026, 12, 28, 12));
    Do("wait 8");
    UntilMainMenu();
    Sent();
    OpenByLink();
    Do("wait 3");
    const std::map<std::string, std::vector<Json>> sent = Sent();
    for (const Json& params : Of(sent, "lo_onboarding", kMeadow)) steps.push_back(params["step"]);
    ExpectOpenedByLink(sent, kMeadow);
    std::vector<std::string> expected{"1.1", "2", "3"};
    for (int slide = 1; slide <= pages; ++slide) expected.push_back("3." + std::to_string(slide));
    for (const char* step : {"4", "5", "6"}) expected.push_back(step);
    EXPECT_GE(pages, 1);
    EXPECT_EQ(steps, expected);

    Do("back");
    LaunchAt(DateTime::From(2026, 12, 28, 13));
    Do("wait 8");
    UntilMainMenu();
    OpenByLink();
    Do("wait 3");
    EXPECT_TRUE(OnboardingSteps(kMeadow).empty());
}

TEST_F(MapEventTest, TheBackKeyTurnsTheFirstTutorialBackAPageWithoutClosingItAndThenLeavesTheMap) {
    MeetTheMap();
    OpenByLink();
    Do("until map_simple_tutorial");
    Do("wait 1");
    const auto shown = [this] {
        const std::optional<Json> page = Item("Strip/Column/Description");
        return page ? page->value("text", "") : std::string();
    };
    const std::string first = shown();
    ASSERT_FALSE(first.empty());
    Do("back");
    Do("wait 1");
    EXPECT_EQ(Screen(), "map_simple_tutorial") << "the key never closes the tutorial";
    EXPECT_EQ(shown(), first);
    Tap("/Card/Button");
    Do("wait 1");
    ASSERT_NE(shown(), first);
    Do("back");
    Do("wait 1");
    EXPECT_EQ(Screen(), "map_simple_tutorial");
    EXPECT_EQ(shown(), first) << "one page back";

    PassTheTutorial();
    Do("back");
    Do("until main_screen 5");
}

TEST_F(MapEventTest, WinningAStageCreditsItsThreeHintsAtOnceAndTheMapOpensItsPadlockThenTheAwardPage) {
    // The first stage's reward is three hints.
    ServeBalance<MapSimpleEventBalanceData>(kLevelsPackage, "map_simple_balance", [](auto& balance) {
        Restage(balance, {3, 4});
        balance.rewards.front().amount = 3;
    });
    MeetTheMap();
    OpenByLink();
    PassTheTutorial();
    const int hints = Do("state")["inventory"]["BoosterHint"];
    std::map<std::string, std::vector<Json>> all;
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        WinTheNextLevel();
        for (auto& [name, events] : Sent()) all[name].insert(all[name].end(), events.begin(), events.end());
        if (level < 2) BackToTheMap();
    }
    // The stage's reward and medal are the player's as soon as the level is won.
    EXPECT_EQ(Do("state")["inventory"]["BoosterHint"], hints + 3);
    std::vector<Json> added;
    for (const Json& params : all["g_hint_add"]) added.push_back(params);
    ASSERT_EQ(added.size(), 1u) << Json(added).dump();
    EXPECT_EQ(added[0]["source"], "events");
    const std::vector<Json> finishes = Of(all, "lo_stage_finish", kMeadow);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0]["stage"], 0);
    ASSERT_NE(Live(kMeadow), nullptr);
    EXPECT_EQ(Live(kMeadow)->Progress().CurrentStageIndex(), 1u);

    BackToTheMap();
    bool padlock = false;
    for (int tenth = 0; tenth < 20 && !padlock; ++tenth) {
        for (const Json& item : FindItems("Locker/Body/Caption")) padlock |= item.value("text", "") == "2/2";
        if (!padlock) Do("wait 0.1");
    }
    EXPECT_TRUE(padlock) << "the stage's padlock counts its levels";
    Do("until map_simple_reward 8");
    std::vector<std::string> texts;
    for (const Json& item : Json(Do("ui")["items"])) texts.push_back(item.value("text", ""));
    EXPECT_THAT(texts, testing::Contains(
                           testing::AnyOf("A new medal for your collection!", "Stage complete! The road goes on.")))
        << "the award's page comes first: " << testing::PrintToString(texts);
    EXPECT_THAT(texts, testing::Not(testing::Contains(testing::HasSubstr(" hints"))));
    EXPECT_EQ(Do("state")["inventory"]["BoosterHint"], hints + 3) << "not credited twice";
}

TEST_F(MapEventTest, AStagesRewardsPopupKilledWhileItShowsComesBackAtTheNextOpeningAndPaysOnce) {
    // The first stage is one level that pays three hints.
    ServeBalance<MapSimpleEventBalanceData>(kLevelsPackage, "map_simple_balance", [](auto& balance) {
        Restage(balance, {1, 2});
        balance.rewards.front().amount = 3;
    });
    MeetTheMap();
    OpenByLink();
    PassTheTutorial();
    const int hints = Do("state")["inventory"]["BoosterHint"];
    WinTheNextLevel();
    BackToTheMap();
    Do("until map_simple_reward 8");
    ASSERT_EQ(Do("state")["inventory"]["BoosterHint"], hints + 3);
    std::optional<FileFault> none;
    Kill(none);

    LaunchAt(DateTime::From(2026, 12, 28, 11));
    Do("wait 8");
    UntilMainMenu();
    OpenByLink();
    EXPECT_FALSE(PassTheRewards().empty()) << "the popup the kill cut short shows again";
    EXPECT_EQ(Do("state")["inventory"]["BoosterHint"], hints + 3) << "shown again, credited once";
    ASSERT_NE(Live(kMeadow), nullptr);
    EXPECT_FALSE(Live(kMeadow)->Progress().ProgressHasUnwatchedStep());
}

TEST_F(MapEventTest, AGarbledNewestProgressCopyIsRefusedAndTheOneBeforeItIsReadNotAWin) {
    // The first stage's reward is three hints.
    ServeBalance<MapSimpleEventBalanceData>(kLevelsPackage, "map_simple_balance", [](auto& balance) {
        Restage(balance, {2, 3});
        balance.rewards.front().amount = 3;
    });
    MeetTheMap();
    OpenByLink();
    PassTheTutorial();
    const int hints = Do("state")["inventory"]["BoosterHint"];
    WinTheNextLevel();
    BackToTheMap();
    WinTheNextLevel();
    BackToTheMap();
    PassTheRewards();
    EXPECT_EQ(Do("state")["inventory"]["BoosterHint"], hints + 3);
    Do("back");
    UntilMainMenu();
    Quit();

    // The newest copy is the one just before the number that no copy has.
    const std::string stem = "progresses/" + std::to_string(kMeadow);
    const std::map<std::string, uintmax_t> copies = Copies(stem);
    ASSERT_EQ(copies.size(), 3u) << testing::PrintToString(copies);
    int newest = 0;
    while (copies.contains(fmt::format("{}_back{:02}", kMeadow, (newest + 1) % 4))) ++newest;
    const std::filesystem::path file =
        options.host.dataFolder / "files/save/ops" / kModule / fmt::format("{}_back{:02}", stem, newest);
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    in.close();
    auto record = storage::DeserializeContainer<map::MapSimpleEventData>(AsBytes(bytes));
    EXPECT_EQ(record.progressData.currentStageIndex, 1u);
    EXPECT_EQ(record.progressData.currentLevelGlobalIndex, 2u);
    // A byte flipped inside each of the stage's and the level's numbers, as a failing disk leaves them: the container
    // still decodes, at a place far past the map's end. The copy's seal behind it stays as it was.
    record.progressData.currentStageIndex ^= 0x5A00;
    record.progressData.currentLevelGlobalIndex ^= 0x5A00;
    Bytes garbled = storage::SerializeContainer(record);
    ASSERT_LT(garbled.size(), bytes.size());
    garbled.insert(garbled.end(), bytes.begin() + static_cast<std::ptrdiff_t>(garbled.size()), bytes.end());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(garbled.data()), static_cast<std::streamsize>(garbled.size()));

    LaunchAt(DateTime::From(2026, 12, 28, 13));
    Do("wait 8");
    UntilMainMenu();
    EXPECT_TRUE(Of(Sent(), "lo_finish", kMeadow).empty()) << "no win from a damaged copy";
    const MapSimpleEvent* live = Live(kMeadow);
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->GeneralState(), map::MapSimpleGeneralState::Active);
    EXPECT_FALSE(live->Progress().IsComplete());
    EXPECT_EQ(live->Progress().CurrentStageIndex(), 1u);
    EXPECT_EQ(live->Progress().CurrentLevelIndexGlobal(), 2u) << "back at the third level";
    EXPECT_EQ(Do("state")["inventory"]["BoosterHint"], hints + 3) << "the stage's reward is credited once";
}

// Awards keep the local time they came at, and the map's start is on UTC: eight hours west, a medal won at 10:00 UTC
// came at 02:00 local, before the 04:00 start read as the same number.
TEST_F(MapEventTest, AMapWhoseProgressIsLostStartsAgainButNeverCreditsAWonStageTwice) {
    for (const int hours : {0, -8}) {
        SCOPED_TRACE(testing::Message() << "zone " << hours << "h");
        std::filesystem::remove_all(options.host.dataFolder);
        options.host.zoneOffset = TimeSpan::FromHours(hours);
        // A first stage of one level that pays three hints and thirty coins, and a second of two levels.
        ServeBalance<MapSimpleEventBalanceData>(kLevelsPackage, "map_simple_balance", [](auto& balance) {
            Restage(balance, {1, 2});
            balance.rewards = {{.rewardType = 1, .level = 1, .amount = 3},
                               {.rewardType = 2, .level = 1, .amount = 30},
                               {.rewardType = 1, .level = 3, .amount = 1}};
        });
        MeetTheMap();
        OpenByLink();
        PassTheTutorial();
        const int hints = Do("state")["inventory"]["BoosterHint"];
        Sent();
        WinTheNextLevel();
        ASSERT_EQ(Do("state")["inventory"]["BoosterHint"], hints + 3);
        ASSERT_EQ(EventCredits(Sent()), std::pair(3, 30));
        Quit();

        ASSERT_GT(DeleteCopies(kModule, "progresses/" + std::to_string(kMeadow)), 0);
        LaunchAt(DateTime::From(2026, 12, 28, 11));
        Do("wait 8");
        UntilMainMenu();
        OpenByLink();
        Do("wait 2");
        if (Screen() == "map_simple_tutorial") PassTheTutorial();
        ASSERT_NE(Live(kMeadow), nullptr);
        EXPECT_EQ(Live(kMeadow)->Progress().CurrentLevelIndexGlobal(), 0u) << "the lost progress starts again";
        Sent();
        WinTheNextLevel();
        EXPECT_EQ(Do("state")["inventory"]["BoosterHint"], hints + 3) << "the stage's medal is held: nothing again";
        EXPECT_EQ(EventCredits(Sent()), std::pair(0, 0));

        // The stage not won before pays as ever.
        BackToTheMap();
        if (Screen() == "map_simple_reward") PassTheRewards();
        WinTheNextLevel();
        BackToTheMap();
        WinTheNextLevel();
        EXPECT_EQ(Do("state")["inventory"]["BoosterHint"], hints + 4);
        Quit();
    }
}

// The back end keeps the stage's medal while the device keeps nothing: the medal alone must not count as the payment.
TEST_F(MapEventTest, AStageWonWhileNothingIsSavedSaysSoOnceAndPaysWhenItIsWonAgainAfterARestart) {
    // A first stage of one level that pays three hints and thirty coins.
    ServeBalance<MapSimpleEventBalanceData>(kLevelsPackage, "map_simple_balance", [](auto& balance) {
        Restage(balance, {1, 2});
        balance.rewards = {{.rewardType = 1, .level = 1, .amount = 3}, {.rewardType = 2, .level = 1, .amount = 30}};
    });
    MeetTheMap();
    OpenByLink();
    PassTheTutorial();
    const Json before = Do("state")["inventory"];
    std::optional<FileFault> readOnly(std::in_place, ReadOnlySaves());
    Sent();
    WinTheNextLevel();
    EXPECT_EQ(EventCredits(Sent()), std::pair(3, 30)) << "the session has them";
    BackToTheMap();
    if (Screen() == "map_simple_reward") PassTheRewards();
    EXPECT_EQ(CloseSaveNotices(2), 0) << "not over the map";
    Do("back");
    EXPECT_EQ(CloseSaveNotices(4), 1) << "over the main screen";
    OpenByLink();
    WinTheNextLevel();
    BackToTheMap();
    Do("back");
    EXPECT_EQ(CloseSaveNotices(3), 0) << "said once a run";
    Kill(readOnly);

    LaunchAt(DateTime::From(2026, 12, 28, 11));
    Do("wait 8");
    UntilMainMenu();
    EXPECT_EQ(Do("state")["inventory"], before) << "nothing of the win was kept";
    OpenByLink();
    Do("wait 2");
    if (Screen() == "map_simple_tutorial") PassTheTutorial();
    ASSERT_NE(Live(kMeadow), nullptr);
    EXPECT_EQ(Live(kMeadow)->Progress().CurrentLevelIndexGlobal(), 0u);
    Sent();
    WinTheNextLevel();
    EXPECT_EQ(EventCredits(Sent()), std::pair(3, 30)) << "the medal is held, but its stage was never paid here";
    EXPECT_EQ(Do("state")["inventory"]["BoosterHint"], before["BoosterHint"].get<int>() + 3);
    EXPECT_EQ(CloseSaveNotices(2), 0);
}

// Once saving works again, an outage later in the same run is told as the first one was.
TEST_F(MapEventTest, ASecondOutageAfterASaveHasGotThroughIsToldAgain) {
    // Without tournaments, whose popups after a few wins would stand over the menu before the notice.
    options.host.configFile = Folder() / "config.json";
    std::ofstream(options.host.configFile) << R"({"tournaments_enabled": 0})";
    ServeBalance<MapSimpleEventBalanceData>(kLevelsPackage, "map_simple_balance",
                                            [](auto& balance) { Restage(balance, {6}); });
    MeetTheMap();
    OpenByLink();
    PassTheTutorial();
    const auto winOneAndGoBack = [this] {
        WinTheNextLevel();
        BackToTheMap();
        if (Screen() == "map_simple_reward") PassTheRewards();
        Do("until " + std::string(kScreen));
        Do("back");
    };
    std::optional<FileFault> readOnly(std::in_place, ReadOnlySaves());
    winOneAndGoBack();
    EXPECT_EQ(CloseSaveNotices(4), 1) << "the first outage";

    readOnly.reset();
    OpenByLink();
    winOneAndGoBack();
    EXPECT_EQ(CloseSaveNotices(3), 0) << "kept";

    readOnly.emplace(ReadOnlySaves());
    OpenByLink();
    winOneAndGoBack();
    EXPECT_EQ(CloseSaveNotices(4), 1) << "the second outage";
    Kill(readOnly);
}

TEST_F(MapEventTest, ARewardPageCountsOneHintOrCoinInTheSingularAndMoreInThePlural) {
    ServeBalance<MapSimpleEventBalanceData>(kLevelsPackage, "map_simple_balance", [](auto& balance) {
        Restage(balance, {1, 1, 2});
        balance.rewards = {{.rewardType = 1, .level = 1, .amount = 1},
                           {.rewardType = 2, .level = 1, .amount = 1},
                           {.rewardType = 1, .level = 2, .amount = 3},
                           {.rewardType = 2, .level = 2, .amount = 30},
                           {.rewardType = 1, .level = 4, .amount = 1}};
    });
    MeetTheMap();
    OpenByLink();
    PassTheTutorial();
    WinTheNextLevel();
    BackToTheMap();
    EXPECT_THAT(PassTheRewards(), testing::IsSupersetOf({"+1 hint", "+1 coin"}));
    WinTheNextLevel();
    BackToTheMap();
    EXPECT_THAT(PassTheRewards(), testing::IsSupersetOf({"+3 hints", "+30 coins"}));
}

TEST_F(MapEventTest, ALevelLeftMidwayShowsAPartRingOnTheMapAndResumesAfterARestart) {
    MeetTheMap();
    OpenByLink();
    PassTheTutorial();
    PlayTheNextLevel();
    Do("wait 1");
    const size_t arrows = ArrowsLeft();
    ASSERT_GT(arrows, 3u);
    Do("solve 2");
    Do("wait 1");
    const size_t left = ArrowsLeft();
    EXPECT_LT(left, arrows);
    Do("back");
    for (int second = 0; second < 10 && Screen() != kScreen && Screen() != "main_screen"; ++second) Do("wait 1");
    if (Screen() == "main_screen") OpenByLink();
    Do("wait 2");
    ASSERT_NE(Live(kMeadow), nullptr);
    const float stored = Live(kMeadow)->Progress().GetPlayRequest().value().progress;
    EXPECT_GT(stored, 0.0f);
    EXPECT_LT(stored, 1.0f);
    float shown = 0;
    for (const Node* root : Scenes::Roots()) {
        for (const auto* ring : root->GetComponentsInChildren<map::MapLevelPooledProgressBar>())
            shown = std::max(shown, ring->FillAmount());
    }
    EXPECT_GT(shown, 0.0f) << "the level's ring shows what was done";
    EXPECT_LE(shown, 0.975f);

    LaunchAt(DateTime::From(2026, 12, 28, 11));
    Do("wait 8");
    UntilMainMenu();
    OpenByLink();
    PlayTheNextLevel();
    Do("wait 1");
    EXPECT_EQ(ArrowsLeft(), left) << "the level resumes where it was left";
}

TEST_F(MapEventTest, AFinishedMapSaysHowItEndedOnceOnTheMenuAndTwoDaysLaterNothingShows) {
    // The meadow map ends at 04:00 on 31 December.
    const DateTime finish = DateTime::From(2026, 12, 31, 4);
    struct Case {
        const char* reason;
        const char* popup;
    };
    for (const Case& each : {Case{"win", "map_simple_finish_win"}, Case{"time", "map_simple_finish_lose"}}) {
        SCOPED_TRACE(each.reason);
        std::filesystem::remove_all(options.host.dataFolder);
        ServeStages({1, 1});
        MeetTheMap();
        OpenByLink();
        PassTheTutorial();
        WinTheNextLevel();
        BackToTheMap();
        PassTheRewards();
        Sent();
        std::vector<std::string> seen;
        if (std::string(each.reason) == "win") {
            WinTheNextLevel();
            // Finished at once, and still the player's to see until its finish popup has shown.
            const MapSimpleEvent* won = Live(kMeadow);
            ASSERT_NE(won, nullptr) << "a completed map is found by its id";
            EXPECT_EQ(won->GeneralState(), map::MapSimpleGeneralState::Finished);
            EXPECT_TRUE(won->Progress().IsComplete());
            seen = OnToTheMenu();
        } else {
            Do("back");
            UntilMainMenu();
            LaunchAt(finish.AddSeconds(3600));
            Do("wait 8");
            seen = OnToTheMenu();
        }
        const std::map<std::string, std::vector<Json>> sent = Sent();
        const std::vector<Json> finishes = Of(sent, "lo_finish", kMeadow);
        ASSERT_EQ(finishes.size(), 1u);
        EXPECT_EQ(finishes[0]["reason"], each.reason);
        EXPECT_EQ(std::ranges::count(seen, std::string(each.popup)), 1) << testing::PrintToString(seen);
        // The banner leaves the carousel after the popup, and the map ends with it. The carousel plays its requests
        // one at a time, in order: the entrances of the banners that came while the popups covered the menu go
        // first, so the timed-out map's banner goes about four seconds after its popup. The other map of the
        // schedule may show its own banner by then.
        for (int tenth = 0; tenth < 100 && HasBanner(kMeadow); ++tenth) Do("wait 0.1");
        EXPECT_FALSE(HasBanner(kMeadow)) << "the banner goes";
        EXPECT_EQ(Live(kMeadow), nullptr);

        LaunchAt(DateTime::UtcNow().AddSeconds(600));
        Do("wait 8");
        EXPECT_EQ(std::ranges::count(OnToTheMenu(), std::string(each.popup)), 0) << "once";
        Quit();
    }

    // Seen, and back only two days after its end.
    std::filesystem::remove_all(options.host.dataFolder);
    publish = nullptr;
    MeetTheMap();
    OpenByLink();
    PassTheTutorial();
    Do("back");
    UntilMainMenu();
    LaunchAt(finish.AddSeconds(172'800 + 60));
    Do("wait 8");
    const std::vector<std::string> seen = OnToTheMenu();
    EXPECT_EQ(std::ranges::count(seen, std::string("map_simple_finish_lose")), 0) << testing::PrintToString(seen);
    EXPECT_TRUE(Of(Sent(), "lo_show_banner", kMeadow).empty());
}

// The meadow map ends at 04:00 UTC on 31 December wherever the device goes: fourteen hours east, while the game runs
// or between two starts, it neither ends early nor moves its finish.
TEST_F(MapEventTest, AZoneMovedEastLeavesTheMapsUtcFinishWhereItWas) {
    const DateTime finish = DateTime::From(2026, 12, 31, 4);
    for (const bool acrossRestart : {false, true}) {
        SCOPED_TRACE(acrossRestart ? "across a restart" : "while running");
        std::filesystem::remove_all(options.host.dataFolder);
        options.host.zoneOffset = TimeSpan();
        MeetTheMap();
        ASSERT_NE(Live(kMeadow), nullptr);
        const uint32_t stored = Live(kMeadow)->FinishDate();
        EXPECT_EQ(stored, core::ToUnixTimestamp(finish));
        if (acrossRestart) {
            Quit();
            options.host.zoneOffset = TimeSpan::FromHours(14);
            LaunchAt(DateTime::UtcNow());
            Do("wait 8");
            UntilMainMenu();
        } else {
            Do("tz +14:00");
            Do("wait 3");
        }
        ASSERT_NE(Live(kMeadow), nullptr);
        EXPECT_EQ(Live(kMeadow)->FinishDate(), stored);
        Sent();

        Do("skip " + std::to_string((finish - DateTime::UtcNow()).TotalSeconds() - 600));
        Do("wait 5");
        EXPECT_TRUE(Of(Sent(), "lo_finish", kMeadow).empty()) << "ended before 04:00 UTC";
        ASSERT_NE(Live(kMeadow), nullptr);
        EXPECT_EQ(Live(kMeadow)->GeneralState(), map::MapSimpleGeneralState::Active);
        Do("skip 1200");
        Do("wait 5");
        const std::vector<Json> finishes = Of(Sent(), "lo_finish", kMeadow);
        ASSERT_EQ(finishes.size(), 1u);
        EXPECT_EQ(finishes[0]["reason"], "time");
        Quit();
    }
}

TEST_F(MapEventTest, ALevelWhoseDescriptionIsMissingSaysSomethingWentWrongAndIsReported) {
    ServeBalance<MapSimpleEventBalanceData>(kLevelsPackage, "map_simple_balance", [](auto& balance) {
        balance.stages.front().levels.front().levelId = "map_level_nowhere";
    });
    MeetTheMap();
    OpenByLink();
    PassTheTutorial();
    Sent();
    const std::optional<Json> level = NextLevel();
    ASSERT_TRUE(level.has_value());
    TapRect(RectOf(*level));
    Do("until something_wrong 5");
    std::vector<Json> reports;
    std::map<std::string, std::vector<Json>> sent = Sent();
    for (const Json& params : sent["game_handled_exception"]) {
        if (params.value("source", "") == "EventsCoreAppStateSender") reports.push_back(params);
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["reason"], "converting_exception");
    Do("back");
    Do("until " + std::string(kScreen) + " 5");
}

TEST_F(MapEventTest, AMapThatEndedUnseenLeavesTheTextsItSharesWithTheLiveMap) {
    // Installed on the meadow's first morning, when the winter map's run has just ended: the player never saw it, so
    // it ends at once, and its packages go, but for the texts, which the meadow runs on too.
    options.date = DateTime::From(2026, 12, 28, 10);
    Install();
    Do("wait 10");
    const std::map<std::string, std::vector<Json>> sent = Sent();
    const auto states = [&](uint32_t eventId) {
        std::vector<std::string> found;
        for (const Json& params : Of(sent, "lo_state", eventId)) found.push_back(params["state"]);
        return found;
    };
    ASSERT_THAT(states(kWinter), testing::Contains("time_out"));
    EXPECT_EQ(Live(kWinter), nullptr);
    std::vector<std::string> refused;
    for (const Json& params : Of(sent, "lo_validation_error", kMeadow)) refused.push_back(params["message"]);
    EXPECT_THAT(refused, testing::IsEmpty());
    EXPECT_THAT(states(kMeadow), testing::Contains("active"));
}

TEST_F(MapEventTest, AwardsOffTheStageEndsAreReportedAndTheMapIsNotDownloadedAgainAndAgain) {
    ServeStages({5, 5, 6}, {5, 11, 16});
    MeetTheMap();
    const std::map<std::string, std::vector<Json>> sent = Sent();
    std::vector<std::string> messages;
    for (const Json& params : Of(sent, "lo_validation_error", kMeadow)) messages.push_back(params["message"]);
    EXPECT_THAT(messages, testing::Contains(testing::HasSubstr("award[1]-wrong-position")))
        << testing::PrintToString(messages);
    EXPECT_TRUE(Of(sent, "lo_start", kMeadow).empty());
    const size_t reported = messages.size();
    Do("wait 20");
    std::vector<std::string> again;
    for (const Json& params : Of(Sent(), "lo_validation_error", kMeadow)) again.push_back(params["message"]);
    EXPECT_TRUE(again.empty()) << "checked again within the session: " << testing::PrintToString(again);
    EXPECT_GE(reported, 1u);

    // Its banner still shows, and says that something went wrong.
    TapBanner("/MapSimpleEventUiBannerView");
    Do("until smth_wrong_popup 5");
}

TEST_F(MapEventTest, EveryStageEndOnTheMapShowsThePictureOfTheMedalItsStageGives) {
    MeetTheMap();
    OpenByLink();
    PassTheTutorial();
    Do("wait 3");
    MapSimpleEvent* event = Live(kMeadow);
    ASSERT_NE(event, nullptr);
    const MapSimpleEventBalanceData* balance = event->Progress().Balance();
    ASSERT_NE(balance, nullptr);
    const std::vector<uint32_t>& medals = event->Progress().MedalsByLevels();
    // More medals than the map's own look has icons: the last stages' medals once went without a badge.
    ASSERT_EQ(medals.size(), 6u);
    map::MapScrollContentPooled* scroll = nullptr;
    for (const Node* root : Scenes::Roots()) {
        for (const auto* screen : root->GetComponentsInChildren<map::MapSimpleEventScreenVc>()) {
            scroll = screen->ScrollContent();
        }
    }
    ASSERT_NE(scroll, nullptr);
    for (size_t k = 0; k < medals.size(); ++k) {
        SCOPED_TRACE(k);
        const uint32_t awardId = event->EventAwardsController().GetAwardId(balance->awards[k].awardValue);
        SpritePtr award;
        ASSERT_TRUE(events_ui::ProvideAwardThumbnail(
            awardId, {Owner::Forever(), [&award](const SpritePtr& sprite) { award = sprite; }}, {}));
        for (int tenth = 0; tenth < 50 && !award; ++tenth) Do("wait 0.1");
        ASSERT_NE(award, nullptr);
        EXPECT_EQ(scroll->Data().levels[medals[k]]->badgeSprite, award)
            << "the popups and the awards show this award's picture";
        awards::AwardsManager::Instance()->ReleaseSprite(award);
    }
}

// While both CDNs garble the levels package, the map's banner shows and its start is reported: a tap on the banner
// says something went wrong, while its link opens only a map whose packages are all in and leaves the player on the
// menu. Mended, the banner brings the map.
TEST_F(MapEventTest, WhileItsLevelsPackageFailsTheLinkWaitsForItWhileTheBannerSaysSo) {
    publish = [](server::LocalServer& server) {
        for (const char* cdn : {"/cdn/a/", "/cdn/b/"}) {
            server.Faults().Add(std::string(cdn) + kLevelsPackage, server::Fault::Corrupt());
        }
    };
    MeetTheMap();
    const MapSimpleEvent* meadow = Live(kMeadow);
    ASSERT_NE(meadow, nullptr);
    ASSERT_FALSE(meadow->IsCanShowFullUi());
    ASSERT_TRUE(HasBanner(kMeadow));

    const auto expectAnAlert = [this] {
        Do("until smth_wrong_popup");
        Do("wait 1");
        TapAt("QuilPopupView/Card/Button1");
        Do("until main_screen");
    };
    Do("link veltrix://map?eventid=" + std::to_string(kMeadow));
    Do("wait 1");
    EXPECT_EQ(Screen(), "main_screen") << "the link opens nothing while the levels are missing";
    TapBanner("/MapSimpleEventUiBannerView");
    expectAnAlert();

    // Mended, the banner's tap fetches the levels again and brings the map.
    Do("server mend");
    TapBanner("/MapSimpleEventUiBannerView");
    Do("until " + std::string(kScreen) + " 30");
    EXPECT_TRUE(Live(kMeadow)->IsCanShowFullUi());
}

TEST_F(MapEventTest, AnUnseenMapOnItsFirstDayRemindsAnHourLaterOrAtHalfPastEightAndNotLateInTheEvening) {
    // The postcard's and the holiday's own first-day reminders can fall in the same second, and the device keeps
    // only the highest of one second: they are off while the map's are read.
    const auto configure = [this](bool others) {
        options.host.configFile = Folder() / "config.json";
        std::ofstream(options.host.configFile)
            << Json{{"events_postcard_enabled", others ? 1 : 0}, {"events_preparation_enabled", others ? 1 : 0}}.dump();
    };
    const auto due = [this](const std::string& time) {
        std::vector<int> priorities;
        for (const Json& notification : Json(Do("notifications")["notifications"])) {
            if (notification["time"] == time) priorities.push_back(notification["priority"]);
        }
        return priorities;
    };
    struct Case {
        int hour;
        int minute;
        const char* expected;
    };
    configure(false);
    for (const Case& each :
         {Case{14, 25, "2026-12-28T15:25:00"}, Case{6, 10, "2026-12-28T08:30:00"}, Case{20, 10, nullptr}}) {
        SCOPED_TRACE(each.hour);
        std::filesystem::remove_all(options.host.dataFolder);
        MeetTheMap(DateTime::From(2026, 12, 28, each.hour, each.minute));
        Do("background");
        Do("wait 1");
        std::vector<std::string> starts;
        for (const Json& notification : Json(Do("notifications")["notifications"])) {
            if (notification["priority"] == 5 && notification["time"].get<std::string>().starts_with("2026-12-28"))
                starts.push_back(notification["time"]);
        }
        if (each.expected) {
            EXPECT_THAT(starts, ElementsAre(each.expected));
        } else {
            EXPECT_TRUE(starts.empty()) << testing::PrintToString(starts);
        }
        Do("foreground");
        Quit();
    }

    // With the postcard and the holiday on, their reminders come in the map's second, and the postcard's holds it.
    configure(true);
    std::filesystem::remove_all(options.host.dataFolder);
    MeetTheMap(DateTime::From(2026, 12, 28, 14, 25));
    Do("background");
    Do("wait 1");
    EXPECT_THAT(due("2026-12-28T15:25:00"), ElementsAre(7));
    Do("foreground");
}

// The winter map times out while the game is in the background. It asks for its end popup while another event's
// end popup shows, and its popup follows once that one has closed.
TEST_F(MapEventTest, AWinterMapThatEndsWhileTheGameIsAwayShowsItsEndPopupAfterTheOthersOnTheReturn) {
    options.date = DateTime::From(2026, 12, 26, 10);
    Install();
    LaunchAt(DateTime::From(2026, 12, 27, 9));
    Do("wait 8");
    LaunchAt(DateTime::From(2026, 12, 27, 10));
    Do("wait 8");
    UntilMainMenu();
    Do("wait 3");
    ASSERT_NE(Live(kWinter), nullptr);
    OpenByLink(kWinter);
    PassTheTutorial();
    for (int level = 0; level < 7; ++level) {
        SCOPED_TRACE(level);
        WinTheNextLevel();
        BackToTheMap();
        for (int tenth = 0; tenth < 60 && Screen() != "map_simple_reward"; ++tenth) {
            if (NextLevel()) break;
            Do("wait 0.1");
        }
        if (Screen() == "map_simple_reward") PassTheRewards();
    }
    OnToTheMenu();
    Sent();
    Do("background");
    Do("skip 72000");
    Do("foreground");
    Do("wait 8");
    const std::vector<std::string> seen = OnToTheMenu();
    const auto other = std::ranges::find(seen, std::string("g_event_time_over"));
    const auto map = std::ranges::find(seen, std::string("map_simple_finish_lose"));
    EXPECT_EQ(std::ranges::count(seen, std::string("map_simple_finish_lose")), 1) << testing::PrintToString(seen);
    EXPECT_LT(other, map) << testing::PrintToString(seen);
    EXPECT_EQ(seen.back(), "main_screen");
}

}  // namespace
}  // namespace veltrix::test
