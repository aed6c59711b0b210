/*
 * Checks the events, parameters and counters that levels, screens, purchases and play time leave
 * for analytics. The event tests call ClearEvents to drop what the setup recorded, act, and
 * compare the whole list from TakeEvents as text, so order, number and parameter layout all count.
 * The other tests read results directly: arrow and mechanic names, the number of games opened, the
 * seconds of a level and the minutes of a session, the last two driven by frames of chosen length.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/Clock.h"
#include "engine/scene/Application.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_data/saves/GameSaveRegistry.h"
#include "game_services/analytics/AnalyticsHelper.h"
#include "game_services/analytics/GameAnalyticsTimeController.h"
#include "game_services/analytics/GlobalAnalyticsDataManager.h"
#include "game_services/analytics/MarketingAnalyticsEventsSender.h"
#include "game_services/analytics/MetricsController.h"
#include "game_services/analytics/PurchasesAnalytics.h"
#include "game_services/analytics/ScreenAction.h"
#include "game_services/analytics/ScreenTracker.h"
#include "game_services/analytics/SettingsAnalytics.h"
#include "support/game_services/GameServicesFixture.h"

namespace veltrix::game_services {

namespace {

using namespace game_data;
using testing::ElementsAre;

using AnalyticsTest = test::GameServicesFixture;

TEST(AnalyticsHelperTest, NamesArrowsAndMechanics) {
    // The arrows overlap in their traits to show which name wins. Arrow 0 runs through the locked
    // zone; arrow 1 is the zone's key and also two-sided; arrows 2 and 3 are linked, 2 crossing
    // the zone and 3 being two-sided; arrow 4 is only two-sided and arrow 5 is plain.
    const levels::LevelData level{
        .arrows = {{.positions = {1, 4, 9, 4}},
                   {.positions = {1, 1, 2, 1}, .twoSided = 1},
                   {.state = levels::ArrowState::Solved, .positions = {3, 1, 3, 3, 9, 3}, .linkGroup = 1},
                   {.state = levels::ArrowState::Solved, .positions = {6, 9, 6, 4}, .twoSided = 1, .linkGroup = 1},
                   {.positions = {1, 6, 9, 6}, .twoSided = 1},
                   {.positions = {1, 7, 9, 7}}},
        .portals = {{}},
        .lockedZones = {{.topLeftX = 3, .topLeftY = 3, .bottomRightX = 4, .bottomRightY = 4, .keyArrowIndices = {1}}},
    };
    std::vector<std::string> types;
    // The loop goes to index 6, one past the last arrow: an index out of range gives "default"
    // instead of failing. Being a key or linked comes before being two-sided, as arrows 1 and 3
    // show.
    for (int i = 0; i <= 6; ++i) types.push_back(AnalyticsHelper::GetArrowType(level, i));
    EXPECT_THAT(types, ElementsAre("locked_arrow", "keys_arrow", "magnetic_arrows", "magnetic_arrows", "double_arrow",
                                   "default", "default"));

    // Each mechanic is named once, although three arrows are two-sided.
    EXPECT_EQ(AnalyticsHelper::GetMechanicsParam(level), "double_arrow,portal,keys_locks,magnetic_arrows");
    // For a single move only what concerns that arrow is named: its two sides, its key and what it
    // met on the way. The level's portal and magnetic pair are left out.
    EXPECT_EQ(
        AnalyticsHelper::GetArrowMechanicsParam(level, {.arrowIndex = 1, .passedTurn = true, .hitStopPoint = true}),
        "double_arrow,stop_point,turn,keys_locks");
    // A plain arrow gives no value at all, not an empty text.
    EXPECT_EQ(AnalyticsHelper::GetArrowMechanicsParam(level, {.arrowIndex = 5}), std::nullopt);
    // The six arrows count as five because a linked pair is one. The two solved arrows are that
    // same pair, hence one solved.
    EXPECT_EQ(AnalyticsHelper::CountArrows(level.arrows), 5);
    EXPECT_EQ(AnalyticsHelper::CountSolvedArrows(level.arrows), 1);
}

// Its own id differs from the one the test registers for it, so the recorded event shows which of
// the two is used.
struct EventScreen : test::BlankWindow<EventScreen> {
    std::string ScreenId() const override { return "its_own_id"; }
};

TEST_F(AnalyticsTest, ScreensLeaveATrail) {
    auto& tracker = Bind<ScreenTracker>();
    EnterScene(ProjectScenes::Menu);
    ClearEvents();
    tracker.TrackWindowOpen("main_screen");
    EXPECT_EQ(tracker.FindLast({"main_screen"}), "main_screen");
    tracker.TrackWindowOpen("dc_calendar");
    // Opening the calendar takes main_screen off the trail, though the calendar's own event still
    // names it as placement. The calendar goes by three names: opened as dc_calendar, sent as
    // daily_screen, and dc_screen as the host of a purchase.
    EXPECT_EQ(tracker.FindLast({"main_screen"}), std::nullopt);
    EXPECT_EQ(PurchasesAnalytics::GetHostScreen(), "dc_screen");

    // Three special cases. The confirmation popup is sent but never becomes a placement or a
    // breadcrumb; dc_win_screen sends no event but is the placement of the next one;
    // rewarded_popup is renamed second_chance_popup.
    for (const char* id : {"are_you_sure_popup", "dc_win_screen", "rewarded_popup"}) tracker.TrackWindowOpen(id);
    tracker.TrackBoosterPopupOpen(BoosterType::Grid);
    // The id is registered under the BlankWindow base, not under EventScreen itself, and takes
    // precedence over ScreenId when the window opens.
    tracker.RegisterScreenId(TypeKey::Of<test::BlankWindow<EventScreen>>(), "pfh_screen");
    Windows().Open<EventScreen>();

    EXPECT_THAT(TakeEvents(),
                ElementsAre("g_screen screen=main_screen", "g_screen screen=daily_screen placement=main_screen",
                            "g_screen screen=are_you_sure_popup placement=daily_screen",
                            "g_screen screen=second_chance_popup placement=dc_win_screen",
                            "g_screen screen=grid_popup placement=second_chance_popup",
                            "g_screen screen=pfh_screen placement=grid_popup"));
    EXPECT_THAT(tracker.Breadcrumbs(),
                ElementsAre("daily_screen", "dc_win_screen", "second_chance_popup", "grid_popup", "pfh_screen"));
    // The popups and pfh_screen opened later do not replace the host, and dc_win_screen is given
    // here as win_screen.
    EXPECT_EQ(tracker.LastHostScreen(), "win_screen");
}

TEST_F(AnalyticsTest, StoreAndSettingsEvents) {
    ClearEvents();
    // The item id loses its store prefix, so that only "coins" is sent.
    ScreenAction::Send("store", "item_tap", "skeinway_storefront_coins", "wallet");
    // With no type and a free product, neither this impression nor the close action below leaves
    // an event. The click with an empty type does.
    PurchasesAnalytics::SendInAppScreenImpression("", "free", InAppScreenImpressionState::OfferPopup, {});
    PurchasesAnalytics::SendInAppScreenAction("", "free", "close");
    PurchasesAnalytics::SendInAppScreenClick("", {});
    PurchasesAnalytics::SendInAppScreenImpression("p", "skeinway_storefront_pack",
                                                  InAppScreenImpressionState::OfferPopup, "store");
    // A placement that is not given is left out of the event instead of being sent empty; the
    // flags turn into response=failed and restore=1.
    PurchasesAnalytics::SendInAppScreenResult(false, true, "none", {});
    SettingsAnalytics::SendSettingsAction("help");
    EnterScene(ProjectScenes::Game);
    SettingsAnalytics::SendScreenAction("about");
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre("g_screen_action screen=store action=item_tap item_name=coins placement=wallet",
                    "inapp_screen_click type=", "inapp_screen_impression type=p item_name=pack state=1 placement=store",
                    "inapp_screen_result response=failed restore=1 type=none",
                    "g_settings_action action=help placement=me", "g_screen_action action=about screen=options"));
}

TEST_F(AnalyticsTest, Milestones) {
    StartGameData();
    auto& profile = Service<GameProfileManager>();
    // The sender is bound after the game data has made the profile it listens to, and the events
    // are cleared only then.
    Bind<MarketingAnalyticsEventsSender>(profile);
    ClearEvents();
    // Each total is judged by itself, not by the multiples passed on the way: from 31 to 125 the
    // total jumps over 50 and 100, but 125 divides only by 5. The steps to 0 and 31 send nothing.
    // 1000 is no multiple of 30, so every30game is missing there.
    for (const uint32_t total : {30, 0, 31, 125, 1000}) profile.SetLevelsCompleted(GameMode::Default, total);
    EXPECT_THAT(TakeEvents(), ElementsAre("solved30", "every5game", "every10game", "every30game", "every5game",
                                          "solved1000", "every5game", "every10game", "every50game", "every100game"));
}

TEST_F(AnalyticsTest, OnlyTheModesOfRealGamesCountAsGamesOpened) {
    // The last mode is a value outside the named ones listed here, and it must be refused like the
    // tutorial.
    const std::pair<GameMode, bool> cases[] = {
        {GameMode::Default, true},
        {GameMode::Tutorial, false},
        {GameMode::DailyChallenge, true},
        {GameMode::CorePreparation, true},
        {GameMode::CorePostcards, true},
        {GameMode::CoreMapsSimple, true},
        {GameMode{40}, false},
    };
    GlobalAnalyticsDataManager games(Storage());
    uint32_t counted = 0;
    for (const auto& [mode, counts] : cases) {
        EXPECT_EQ(games.Increment(mode), counts) << EnumName(mode);
        // A bool adds 0 or 1. The total is checked after every mode, so a refused Increment that
        // still moved the counter would be caught at once.
        counted += counts;
        EXPECT_EQ(games.GameNumOpenGlobal(), counted);
    }
}

TEST_F(AnalyticsTest, LevelSecondsCountOnlyInFocus) {
    StartGameData();
    auto& time = Service<GameSaveRegistry>().GetTimeManager(GameMode::Default, "");
    // Binding the controller starts the count from zero, otherwise the 99 seconds would still show
    // below.
    time.SetSeconds(99);
    Bind<GameAnalyticsTimeController>(Service<GameSaveRegistry>().GetManager(GameMode::Default, ""), time,
                                      Service<platform::IQuilAppController>());
    // A frame of 2.5 s gives one second, and the next one comes with the two frames after it, so a
    // long frame is not added whole at once.
    RunFrame(2.5f);
    EXPECT_EQ(time.Seconds(), 1u);
    RunFrames(2);
    EXPECT_EQ(time.Seconds(), 2u);

    // The three seconds out of focus add nothing.
    Application::SetFocused(false);
    RunFor(3);
    Application::SetFocused(true);
    RunFor(1.2);
    EXPECT_EQ(time.Seconds(), 3u);
    // A second registry over the same storage reads 2, the count when focus was lost. The third
    // second is so far only in memory.
    EXPECT_EQ(GameSaveRegistry(Storage()).GetTimeManager(GameMode::Default, "").Seconds(), 2u);
}

TEST_F(AnalyticsTest, PlayMinutesSkipAdsAndRestartWithTheSession) {
    Bind<MetricsController>();
    // Runs the given time in quarter-second frames and returns the metric, which holds whole
    // minutes here despite its key: 150 s read as 2.
    const auto minutesAfter = [this](int seconds) {
        for (int i = 0; i < seconds * 4; ++i) RunFrame(0.25f);
        return Desktop().Module("MetricsPlugin").State()["p_session_time_ns"]["value"].get<int>();
    };
    EXPECT_EQ(minutesAfter(150), 2);
    // The 100 seconds under the ad are not counted. After it, 150 + 31 = 181 s make the third
    // minute.
    SendInterstitial("shown");
    EXPECT_EQ(minutesAfter(100), 2);
    SendInterstitial("closed");
    EXPECT_EQ(minutesAfter(31), 3);

    // These 50 seconds bring the session to 231. After an hour's pause a new session begins, so 62
    // more seconds give 1; had the old one gone on, 293 seconds would read 4.
    minutesAfter(50);
    Application::SetPaused(true);
    Clock::Skip(TimeSpan::FromHours(1));
    Application::SetPaused(false);
    EXPECT_EQ(minutesAfter(62), 1);

    using enum MetricsControllerFreezeFlags;
    // No flag means running, and a combination of flags freezes the timer just as well. The casts
    // are needed because the flags are joined as plain integers.
    EXPECT_FALSE(MetricsController::IsTimerFrozen({}));
    EXPECT_TRUE(MetricsController::IsTimerFrozen(static_cast<MetricsControllerFreezeFlags>(
        static_cast<uint32_t>(AdsShown) | static_cast<uint32_t>(ApplicationNotFocused))));
}

}  // namespace

}  // namespace veltrix::game_services
