#include <fstream>
#include <map>

#include <gmock/gmock.h>

#include "GameTest.h"
#include "app/features/EventsCoreFacade.h"
#include "core/container/ProjectContext.h"
#include "driver/Windows.h"
#include "game_services/features/IAchievementsWrapper.h"
#include "game_services/features/IAwardsInitializer.h"
#include "game_services/features/IDailyChallengeFacade.h"
#include "game_services/features/IEventsCoreFacade.h"
#include "game_services/features/ITournamentsFacade.h"
#include "game_services/modes/GameModeController.h"
#include "game_services/widgets/WinScreenWidgetsProvidersRegistry.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/awards/screen/AwardsScreenVc.h"
#include "liveops/banners/BannersSystemsLibrary.h"
#include "liveops/daily_challenge/model/DailyChallengeController.h"
#include "liveops/events/EventsController.h"
#include "liveops/map/MapSimpleController.h"
#include "net/kvr/HashValue.h"

namespace veltrix::test {
namespace {

using core::ProjectContext;
using game_data::GameMode;
using testing::ElementsAre;
using namespace game_services;

/// The live-ops features in the running game, as the back end serves them: on this date the holiday runs.
class LiveOpsFeaturesTest : public GameTest {
protected:
    // Set in the constructor, before the game is started, so the first session already runs on
    // this date.
    LiveOpsFeaturesTest() { options.date = DateTime::From(2027, 3, 29, 10); }

    // Call it before Launch. The stream is a temporary, so the file is closed and complete once
    // the statement ends.
    void Configure(const std::string& json) {
        options.host.configFile = Folder() / "config.json";
        std::ofstream(options.host.configFile) << json;
    }

    /// The analytics of that name sent since the last call.
    std::vector<Json> Sent(const std::string& name) {
        // A read takes every waiting event, not only those of the wanted name. Asking for a second
        // name right afterwards finds just what was sent in between.
        std::vector<Json> found;
        // Copying into a Json gives the loop an object of its own; the subscript alone would refer
        // into the temporary answer, which may be gone before the first step.
        for (const Json& event : Json(Do("events")["events"])) {
            if (event["name"] == name) found.push_back(event["params"]);
        }
        return found;
    }

    /// "lo_availability" by event type, as sent since the last call.
    std::map<std::string, std::string> Availability() {
        std::map<std::string, std::string> states;
        // If a type reports more than once, its last state wins.
        for (const Json& params : Sent("lo_availability")) states[params["lo_type"]] = params["state"];
        return states;
    }

    // Stops as soon as the win screen is on top. Its widgets come in later, so a test that looks
    // at them has to wait further.
    void WinALevel() {
        Do("progress 3");
        Do("wait 5");
        UntilMainMenu();
        Do("start");
        Do("solve");
        Do("until win_screen");
    }

    /// The top of the first visible item whose path has that in it.
    std::optional<float> TopOf(const std::string& pathPart) {
        // A rect is x, y, width and height, so index 1 is the top edge. No match gives nullopt,
        // which lets the caller tell a missing item from one at 0.
        const std::vector<Json> items = FindItems(pathPart);
        if (items.empty()) return std::nullopt;
        return items[0]["rect"][1].get<float>();
    }
};

TEST_F(LiveOpsFeaturesTest, TheFeaturesStartInTheOrderDailyAwardsEventsTournamentsAchievementsEvenWithoutEvents) {
    // Each feature, as it reports ready, notes which of the others already are: the chain is only shown if the
    // watch starts before the first of them.
    const std::vector<std::pair<std::string, TypeKey>> features = {
        {"daily", TypeKey::Of<IDailyChallengeFacade>()},
        {"awards", TypeKey::Of<IAwardsInitializer>()},
        {"events", TypeKey::Of<IEventsCoreFacade>()},
        {"tournaments", TypeKey::Of<ITournamentsFacade>()},
        {"achievements", TypeKey::Of<IAchievementsWrapper>()}};
    // A service that isn't registered yet, or has no initialisation to report, counts as not
    // ready.
    const auto isReady = [](TypeKey type) {
        const core::ServiceInstance service = ProjectContext::TryGetInstance(type);
        return service && service.Initializable() && service.Initializable()->IsInitialized();
    };
    // The same order is expected with the events switched off: their facade must still report
    // ready, or the features behind it in the chain would not start.
    for (const char* config : {"{}", R"({"events_core_enabled": 0})"}) {
        SCOPED_TRACE(config);
        Configure(config);
        Launch();
        for (const auto& [name, type] : features) ASSERT_FALSE(isReady(type)) << name << " was ready before the watch";
        std::map<std::string, std::vector<std::string>> readyBefore;
        std::vector<core::StoppablePtr> watches;
        Object owner;
        for (const auto& [name, type] : features) {
            // The callbacks fire later, while the commands below drive the start. They refer to
            // the feature list, the map and isReady, which all outlive them, and keep their own
            // copy of the name.
            watches.push_back(ProjectContext::GetGlobalContext().AddCustomCallback(
                {type}, {&owner, [&, name](std::span<const core::ServiceInstance>) {
                             // Indexing creates the entry even if no other feature is ready yet.
                             // That is why the size of the map can be compared with the number of
                             // features to show that each callback fired.
                             std::vector<std::string>& ready = readyBefore[name];
                             for (const auto& [other, otherType] : features) {
                                 if (other != name && isReady(otherType)) ready.push_back(other);
                             }
                         }}));
        }
        Do("progress 3");
        UntilMainMenu();
        ASSERT_EQ(readyBefore.size(), features.size());
        EXPECT_THAT(readyBefore["daily"], testing::Not(testing::Contains("awards")));
        EXPECT_THAT(readyBefore["awards"], testing::Contains("daily"));
        // Supersets leave room for other features that happen to be ready as well; only those that
        // must come earlier are required.
        EXPECT_THAT(readyBefore["events"], testing::IsSupersetOf({"daily", "awards"}));
        EXPECT_THAT(readyBefore["tournaments"], testing::IsSupersetOf({"daily", "awards", "events"}));
        EXPECT_THAT(readyBefore["achievements"], testing::IsSupersetOf({"daily", "awards", "events", "tournaments"}));
        // The daily challenge began with the awards at hand, to give its cups.
        EXPECT_NE(
            ProjectContext::Require<daily_challenge::DailyChallengeController>().InitializationData().AwardsManager,
            nullptr);
        // The watches refer to variables of this pass, so they are stopped before those go out of
        // scope and the next launch begins.
        for (const core::StoppablePtr& watch : watches) watch->Stop();
        Quit();
    }
}

TEST_F(LiveOpsFeaturesTest, WithTheEventsSwitchedOffTheMenuHasNoEventBannersAndTheAwardsKeepTheirEventsTab) {
    // The order matters: the enabled pass leaves a stored set of awards options behind that the
    // disabled pass then starts from.
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        Configure(enabled ? "{}" : R"({"events_core_enabled": 0})");
        Launch();
        Do("progress 3");
        Do("wait 5");
        UntilMainMenu();
        Do("wait 3");
        auto& events = ProjectContext::Require<IEventsCoreFacade>();
        EXPECT_EQ(events.IsEnabled(), enabled);
        // Compares two conditions: with the events on the count must not be 0, with them off it
        // must be 0.
        EXPECT_EQ(InTheTopWindow("EventPreparationUiBanner") == 0, !enabled);
        EXPECT_EQ(events.TryCreateMainScreenPopUpProvider({}) != nullptr, enabled);
        EXPECT_EQ(events.TryCreateWinScreenPopUpProvider({}) != nullptr, enabled);
        EXPECT_EQ(Availability().empty(), !enabled);
        // The events' awards stay to be seen whether or not the events run now: the facade adds their tab even to a
        // set stored without it.
        awards::AwardsManager& awards = *awards::AwardsManager::Instance();
        EXPECT_THAT(awards.GetAllTabs(), ElementsAre(awards::AwardsTabType::Challenges, awards::AwardsTabType::Events));
        EXPECT_TRUE(ProjectContext::Require<IAwardsInitializer>().IsAwardsFeatureEnabled());
        EXPECT_TRUE(Sent("game_handled_exception").empty());
        if (enabled) {
            // Stores a set without the events' tab. The next pass expects both tabs again, which
            // shows that the facade puts the missing one back.
            awards.SetOptions(awards::ActiveOptions::Challenges);
        } else {
            driver::Windows(GetDriver()).Open<awards::AwardsScreenVc>(awards::AwardsScreenData{});
            Do("until awards_screen");
            Do("wait 1");
            bool eventsTab = false;
            // An empty path part matches every visible item, so the tab is found by its text
            // wherever it sits in the window.
            for (const Json& item : FindItems("")) eventsTab |= item["text"] == "Events";
            EXPECT_TRUE(eventsTab);
        }
        Quit();
    }
}

// The carousel knows the events' banners by the system id of the framework's UI settings, which the settings keep
// equal to the banners' own; here they differ, to tell which one the events' system is registered under.
TEST_F(LiveOpsFeaturesTest, TheEventsBannerSystemGoesUnderTheUiSettingsSystemId) {
    // The override is static and would carry over into later tests. A destructor clears it even
    // when the test ends early.
    struct Restore {
        ~Restore() { app::EventsCoreFeatureConfig::SetOverride({}); }
    } restore;
    app::EventsCoreFeatureConfig::SetOverride([] {
        auto settings = std::make_shared<events::EventCoreSettings>();
        auto ui = std::make_shared<events::EventCoreSettingsUi>();
        // Any id would do that differs from the banners' own; the lookup below then succeeds only
        // if this one was used to register the system.
        ui->systemId = 2000;
        settings->ui = ui;
        return app::EventsCoreFeatureConfig{.eventsCoreSettings = settings};
    });
    Do("progress 3");
    UntilMainMenu();
    const auto& library = ProjectContext::Require<banners::BannersSystemsLibrary>();
    EXPECT_EQ(library.TryGetValue(core::QuilId(2000)), banners::UiSystem::Events);
    // Quits while the override is still set; it is cleared only when the scope ends, after the
    // game has closed.
    Quit();
}

TEST_F(LiveOpsFeaturesTest, OnlyTheMapsOwnSwitchAtTwoTurnsTheMapOff) {
    struct Case {
        const char* config;
        const char* map;
    };
    // With no setting all three event types report "on". With the map's switch at 2 only the map
    // turns "off", while the holiday and the postcard must stay "on".
    for (const Case& test : {Case{"{}", "on"}, Case{R"({"events_map_simple_enabled": 2})", "off"}}) {
        SCOPED_TRACE(test.config);
        Configure(test.config);
        Launch();
        Do("progress 3");
        Do("wait 3");
        // Read once and kept, since reading empties the queue. A type that never reported makes
        // at() throw, which fails the test too.
        const std::map<std::string, std::string> states = Availability();
        EXPECT_EQ(states.at("map"), test.map);
        EXPECT_EQ(states.at("holiday"), "on");
        EXPECT_EQ(states.at("postcard"), "on");
        ASSERT_NE(map::MapSimpleController::Instance(), nullptr);
        // The std::string makes this a comparison of text; two plain literals would be compared by
        // address.
        EXPECT_EQ(map::MapSimpleController::Instance()->IsEnabled(), test.map == std::string("on"));
        Quit();
    }
}

TEST_F(LiveOpsFeaturesTest, TheEventsWidgetsComeAfterTheCoinsWidget) {
    WinALevel();
    Do("wait 8");
    const std::vector<WidgetData> widgets =
        ProjectContext::Require<WinScreenWidgetsProvidersRegistry>().GetWinScreenWidgetsList(GameMode::Default);
    const uint32_t eventsSystem = ProjectContext::Require<IEventsCoreFacade>().UiSystemId();
    int events = 0;
    for (const WidgetData& widget : widgets) {
        const widgets::QuilAbstractWidgetControllerData* data = widget.widgetDataPair->data.get();
        // Passes over entries without data and those of other systems, such as the coins' own
        // widget, so that only the events' widgets are judged.
        if (!data || data->id.SystemId() != eventsSystem) continue;
        ++events;
        EXPECT_GT(widget.priority, 1) << "an event's widget would go before the coins'";
    }
    // Without this check the loop would pass even if it had skipped every widget.
    EXPECT_GT(events, 0) << "no event widget to look at";
    // On the screen: the coins' progress first, the holiday's card below it.
    const std::optional<float> coins = TopOf("CoinsProgressWidgetController");
    const std::optional<float> holiday = TopOf("EventPreparationBaseWidgetController");
    ASSERT_TRUE(coins && holiday);
    // Screen y grows downwards, so the smaller top belongs to the upper card.
    EXPECT_LT(*coins, *holiday);
}

TEST_F(LiveOpsFeaturesTest, AThreeHintRewardAddsThreeWithOneHintReportAndACustomRewardIsNeverOffered) {
    Do("progress 3");
    UntilMainMenu();
    events::SubControllerRewards& rewards = events::EventsController::Instance()->Rewards();
    EXPECT_TRUE(rewards.CanShowReward(events::EventsRewardType::Hints));
    EXPECT_TRUE(rewards.CanShowReward(events::EventsRewardType::Coins));
    // A custom reward is not applied, so it is not shown either.
    EXPECT_FALSE(rewards.CanShowReward(events::EventsRewardType::Custom));

    const int hints = Do("state")["inventory"]["BoosterHint"];
    // Empties the queue, so that the count below covers only the claim.
    Sent("g_hint_add");
    // Claims both rewards in one call. A player with 5 hints must end with 8: the 3 are added and
    // the custom 7 change nothing. The report must be a single one of 3, not three of 1.
    rewards.ClaimReward({{.rewardType = events::EventsRewardType::Hints, .amount = 3},
                         {.rewardType = events::EventsRewardType::Custom, .amount = 7}});
    EXPECT_EQ(Do("state")["inventory"]["BoosterHint"], hints + 3);
    const std::vector<Json> sent = Sent("g_hint_add");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["source"], "events");
    EXPECT_EQ(sent[0]["hint"], 3);
}

// ---- The map's levels -------------------------------------------------------------------------------------------

/// Stands in for the map's own levels and screen: it serves one level of event 42 and notes where the game sends
/// the player back to.
class MapStandIn final : public Object,
                         public events::EventTypeControllerBase,
                         public events::IEventTypeProviderLevels,
                         public events::IEventTypeProviderUi,
                         public events::IEventTypeProviderEventsStates {
public:
    static constexpr uint32_t kEventId = 42;
    static constexpr std::string_view kLevel = "map_level_1";

    std::string EventTypeName() const override { return "map"; }
    uint32_t EventTypeId() const override { return map::Constants::Common::EventTypeId; }
    std::string Version() const override { return "1.6.0"; }
    std::string ModuleDirectory() const override { return "com.tolvane.events.map-stand-in"; }
    events::IEventTypeProviderBanner* ProviderBanner() override { return nullptr; }
    events::IEventTypeProviderUi* ProviderUi() override { return this; }
    events::IEventTypeProviderLevels* ProviderLevels() override { return this; }
    events::IEventTypeProviderEventsStates* ProviderEventsStates() override { return this; }
    std::vector<uint32_t> GetCachedEvents() const override { return {}; }
    void SetEvents(const std::vector<events::MasterConfigEvent>*) override {}

    using IEventTypeProviderLevels::EventLevelCompleted;
    using IEventTypeProviderLevels::EventLevelLose;
    using IEventTypeProviderUi::OpenEventScreen;

    // Knows a single pair of event and level, the level being asked for by the hash of its name.
    // For anything else it returns nullopt, which is how the test of a missing level file gets its
    // failure. The bytes are the level's JSON text, still to be converted by the game.
    std::optional<Bytes> GetBytesFromLevelPack(uint32_t eventId, uint32_t hash) const override {
        if (eventId != kEventId || hash != net::HashValue::Hash(kLevel)) return std::nullopt;
        std::ifstream file(TestData("levels/placeholder.json"), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        return Bytes(text.begin(), text.end());
    }
    void EventLevelStarted(const events::EventPlayRequest&) override { ++started; }
    void EventLevelCompleted(const events::EventPlayRequest&, uint32_t, const events::EventBoosters&) override {
        ++completed;
    }
    void EventLevelLose(const events::EventPlayRequest&, uint32_t) override {}
    void EventLevelProgressChanged(const events::EventPlayRequest&, float) override {}

    std::string GetEventTitle(uint32_t) const override { return "Map"; }
    std::optional<events::EventWinScreenData> GetWinScreenData(uint32_t) const override { return std::nullopt; }
    std::optional<events::EventActionSheetData> GetActionSheetData(uint32_t) const override { return std::nullopt; }
    bool TryShowPopup(Action) override { return false; }
    // Notes the request and answers that the screen opened, though nothing is shown; the tests
    // read the list afterwards.
    bool OpenEventScreen(uint32_t eventId, const std::string& placement) override {
        screens.emplace_back(eventId, placement);
        return true;
    }

    bool IsLevelsValidated(uint32_t) const override { return true; }
    // Reports event 42 as present, so that the game has an event to match with the level it is
    // asked to play.
    std::optional<std::vector<events::EventPlayInfo>> GetEventsInfos() const override {
        return std::vector<events::EventPlayInfo>{{.eventTypeId = EventTypeId(), .eventId = kEventId}};
    }

    /// As the map's play button asks.
    void Play(std::string_view level = kLevel) {
        // Only the level's id varies; its number stays 1. An id other than kLevel asks for a level
        // that GetBytesFromLevelPack doesn't have.
        RequestLevelStart.Raise({.eventType = EventTypeId(),
                                 .eventId = kEventId,
                                 .levelNum = 1,
                                 .levelId = std::string(level),
                                 .difficulty = 1});
    }

    // The counts and the list live in this one object. A restart of the game builds a new
    // controller, so they begin again from zero.
    int started = 0;
    int completed = 0;
    std::vector<std::pair<uint32_t, std::string>> screens;
};

/// The map's own configuration, with the stand-in in place of its controller.
class StandInMapFeature final : public app::MapsSimpleFeatureConfig {
public:
    std::unique_ptr<events::IEventTypeController> CreateController(
        const app::EventsCoreSubFeatureServices&) const override {
        return std::make_unique<MapStandIn>();
    }
};

class MapLevelsTest : public LiveOpsFeaturesTest {
protected:
    // Sets the override before the game starts. The map is the only sub-feature filled in here,
    // and Map relies on its controller being the first in the facade's list.
    MapLevelsTest() {
        app::EventsCoreFeatureConfig::SetOverride([] {
            app::EventsCoreFeatureConfig config{.eventsCoreSettings = std::make_shared<events::EventCoreSettings>()};
            config.mapsSimpleFeatureConfig = std::make_shared<StandInMapFeature>();
            return config;
        });
    }
    ~MapLevelsTest() override {
        // The game is closed first, while the override that built its controllers is still in
        // place; then the static override is cleared for the tests that follow.
        Quit();
        app::EventsCoreFeatureConfig::SetOverride({});
    }

    static MapStandIn& Map() {
        auto& facade = dynamic_cast<app::EventsCoreFacade&>(ProjectContext::Require<IEventsCoreFacade>());
        return dynamic_cast<MapStandIn&>(*facade.TypeControllers().at(0));
    }

    int SolvedArrows() {
        int solved = 0;
        // Adds 1 for each arrow whose state is "Solved", reading from a copy of the answer for the
        // same reason as in Sent.
        for (const Json& arrow : Json(Do("board")["arrows"])) solved += arrow["state"] == "Solved";
        return solved;
    }
};

TEST_F(MapLevelsTest, AMapLevelPlaysInItsOwnModeResumesAfterARestartAndItsWinLeadsBackToTheMap) {
    Do("progress 3");
    UntilMainMenu();
    Map().Play();
    Do("until game_screen");
    // The level must run under the map's own game mode, apart from the default one.
    EXPECT_EQ(ProjectContext::Require<GameModeController>().GameData()->GameMode(), GameMode::CoreMapsSimple);
    EXPECT_EQ(Map().started, 1);
    Do("solve 3");
    // Fixes the state before the restart. If fewer arrows were solved here, the same check after
    // the restart would prove nothing.
    ASSERT_EQ(SolvedArrows(), 3);

    // Starts the game again on the same saves. The level is then asked for exactly as before, so
    // finding 3 solved arrows instead of 0 means that it was resumed.
    Launch();
    UntilMainMenu();
    Map().Play();
    Do("until game_screen");
    EXPECT_EQ(SolvedArrows(), 3) << "the level began again";

    Do("solve");
    Do("until win_screen");
    EXPECT_EQ(Map().completed, 1);
    Do("wait 8");
    std::vector<std::string> buttons;
    for (const char* name : {"Next", "Continue", "Main"}) {
        for (const Json& item : FindItems("/" + std::string(name))) {
            // FindItems matches anywhere in a path, so "/Next" would also bring children of that
            // button and longer names. The ending keeps the item itself, and the flag drops
            // buttons that can't be tapped.
            if (item["path"].get<std::string>().ends_with("/" + std::string(name)) && item["tappable"] == true) {
                buttons.push_back(name);
            }
        }
    }
    // All three names are searched for, so this also shows that neither "Next" nor "Main" is
    // offered after a map level.
    ASSERT_THAT(buttons, ElementsAre("Continue"));
    TapControl("Continue");
    Do("wait 1");
    // Exactly one request to open the event's screen, for event 42, naming the win screen as the
    // place it came from.
    EXPECT_THAT(Map().screens,
                ElementsAre(std::pair<uint32_t, std::string>(MapStandIn::kEventId, "g_event_winscreen")));
    EXPECT_TRUE(Sent("game_handled_exception").empty());
}

TEST_F(MapLevelsTest, AMapLevelWithoutItsFileStartsNothingAndSaysSomethingWentWrong) {
    Do("progress 3");
    UntilMainMenu();
    // Drops what the start sent, so that the single failure counted below comes from this attempt.
    Do("events");
    Map().Play("map_level_9");
    Do("until something_wrong 3");
    // The missing file is noticed before the map is told of a start, so the level must not count
    // as played.
    EXPECT_EQ(Map().started, 0);
    const std::vector<Json> failures = Sent("game_handled_exception");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0]["source"], "EventsCoreAppStateSender");
    EXPECT_EQ(failures[0]["reason"], "converting_exception");
    EXPECT_EQ(failures[0]["object"], "map_level_9");
    // The leading space is part of the message as it is sent.
    EXPECT_EQ(failures[0]["message"], " Level JSON not found for level map_level_9");
}

}  // namespace
}  // namespace veltrix::test
