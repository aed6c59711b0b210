/*
 * Drives the adapters between the game and the live events framework in both directions: levels go
 * in with their modes and difficulties, while widgets, reminders, level requests and the segment
 * come out. Many of the tests pass fake event types to the fixture's Start, wrap an adapter around
 * one part of the controller's public API, and read the adapter's results or what the fake
 * recorded. Others check feature configs, or count levels over the game's profile and segmentation
 * data.
 */
#include <gmock/gmock.h>

#include "app/features/EventsAdapters.h"
#include "app/features/EventsCoreFacade.h"
#include "engine/base/Clock.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_data/segmentation/SegmentationDataManager.h"
#include "game_services/modes/GameModeController.h"
#include "net/kvr/HashValue.h"
#include "platform/utils/IQuilUtils.h"
#include "support/board/RecordingGameMode.h"
#include "support/game_data/GameDataFixture.h"
#include "support/liveops/events/EventsFrameworkFixture.h"
#include "ui/widgets/framework/WidgetSelectionHelper.h"

namespace veltrix::app {
namespace {

using game_data::GameMode;
using game_services::LocalNotificationData;
using game_services::WidgetData;
using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;

// The event infos are absent, not empty: nullopt differs from a list with no entries.
struct NoStates : events::IEventTypeProviderEventsStates {
    bool IsLevelsValidated(uint32_t) const override { return false; }
    std::optional<std::vector<events::EventPlayInfo>> GetEventsInfos() const override { return std::nullopt; }
};

/// One widget and one reminder of its own event 1, and a record of every level that the game reports.
class GameFacingEventType final : public Object, public events::EventTypeControllerBase {
public:
    // One object implements three of the framework's features, so its widgets, its reminders and
    // the level reports it receives all go with the same type number.
    struct Features final : events::IEventTypeFeatureWinScreenWidgets,
                            events::IEventTypeFeatureNotifications,
                            events::IEventTypeFeatureAnyLevels {
        // The id carries the type number as its subsystem, by which the tests tell whose widget
        // they got. The analytics data is left at its defaults, so a game mode found there later
        // was filled in by the adapter.
        std::vector<widgets::QuilWidgetDataPair> GetWidgetsList(int32_t) const override {
            auto data = std::make_shared<widgets::QuilAbstractWidgetControllerData>(
                widgets::QuilWidgetId{1000, type, 1}, std::make_shared<widgets::QuilWidgetAnalyticsData>());
            return {{{}, std::move(data)}};
        }
        std::vector<WinScreenWidgetPair> GetWidgets(int32_t) const override { return {}; }
        std::vector<events::EventNotificationData> GetNotifications() const override {
            return {{.notificationId = "reminder_" + std::to_string(type),
                     .timeUnixSec = 1773489600,
                     .title = "title",
                     .text = "text",
                     .eventType = type,
                     .eventId = 1}};
        }

        void AnyLevelStarted(const std::string&, int32_t mode, int32_t difficulty) override {
            anyLevels.emplace_back(mode, difficulty);
        }
        void AnyLevelCompleted(const std::string&, int32_t mode, int32_t difficulty) override {
            anyLevels.emplace_back(mode, difficulty);
        }
        void AnyLevelLose(const std::string&, int32_t mode, int32_t difficulty) override {
            anyLevels.emplace_back(mode, difficulty);
        }
        // The overload with extra data notes it and then calls the plain one, so each result adds
        // one entry to both records. A start has no extra data and adds to anyLevels alone.
        void AnyLevelCompleted(const std::string& id, int32_t mode, int32_t difficulty,
                               const std::any& extra) override {
            NoteExtra(extra);
            AnyLevelCompleted(id, mode, difficulty);
        }
        void AnyLevelLose(const std::string& id, int32_t mode, int32_t difficulty, const std::any& extra) override {
            NoteExtra(extra);
            AnyLevelLose(id, mode, difficulty);
        }
        void NoteExtra(const std::any& extra) {
            // An empty any is noted as "none". Any other content must be a std::string, or
            // any_cast throws.
            extras.push_back(extra.has_value() ? std::any_cast<std::string>(extra) : "none");
        }

        uint32_t type = 0;
        /// The mode and difficulty of every level the game reported, in the framework's numbers.
        std::vector<std::pair<int32_t, int32_t>> anyLevels;
        /// The extra data of each result, as text.
        std::vector<std::string> extras;
    };

    // The same object is registered under each of its three interfaces, so whichever one the
    // framework calls, the records end up in one place. The type number is set first, because
    // widgets and reminders are built from it.
    explicit GameFacingEventType(uint32_t id) : _id(id) {
        auto features = std::make_shared<Features>();
        features->type = id;
        AddFeature<events::IEventTypeFeatureWinScreenWidgets>(features);
        AddFeature<events::IEventTypeFeatureNotifications>(features);
        AddFeature<events::IEventTypeFeatureAnyLevels>(features);
        played = features.get();
    }

    // Owns nothing: once the constructor returns, the object lives only as long as the shared
    // pointers given to AddFeature.
    Features* played = nullptr;

    std::string EventTypeName() const override { return "game" + std::to_string(_id); }
    uint32_t EventTypeId() const override { return _id; }
    std::string Version() const override { return "1.0.0"; }
    std::string ModuleDirectory() const override { return "com.tolvane.events.game"; }
    events::IEventTypeProviderBanner* ProviderBanner() override { return nullptr; }
    events::IEventTypeProviderUi* ProviderUi() override { return nullptr; }
    events::IEventTypeProviderLevels* ProviderLevels() override { return nullptr; }
    events::IEventTypeProviderEventsStates* ProviderEventsStates() override { return &_states; }
    std::vector<uint32_t> GetCachedEvents() const override { return {}; }
    void SetEvents(const std::vector<events::MasterConfigEvent>*) override {}

private:
    uint32_t _id;
    NoStates _states;
};

// The types are members because Start takes them by address; they outlive the adapters, which are
// locals of the test bodies. Which of them run is up to each test.
class EventsAdaptersTest : public test::EventsFrameworkFixture {
protected:
    GameFacingEventType _preparation{101};
    GameFacingEventType _postcards{107};
    GameFacingEventType _map{108};
};

// Type 101 is given priority 3 and comes first. Type 108 is given none and gets the largest
// int32_t, so no priority can place a widget behind it.
TEST_F(EventsAdaptersTest, EventWidgetsTakeTheirTypesPriorityOrComeLastCarryTheGameModeAndPassTerminations) {
    Start({&_preparation, &_map});
    EventsCoreWidgetsProvider provider(_controller->PublicApi().Ui());
    provider.AddSubSystemData(101, 3);
    const std::vector<WidgetData> widgets = provider.GetWidgetsData(GameMode::DailyChallenge);
    ASSERT_THAT(widgets, ElementsAre(Field(&WidgetData::priority, 3),
                                     Field(&WidgetData::priority, std::numeric_limits<int32_t>::max())));
    EXPECT_EQ(widgets[1].widgetDataPair->data->id.SubsystemId(), 108u);
    EXPECT_EQ(widgets[0].widgetDataPair->data->analyticsData->gameMode, static_cast<int>(GameMode::DailyChallenge));

    std::vector<uint32_t> terminated;
    provider.TerminationRequest.Subscribe(
        this, [&](const widgets::QuilWidgetId& id) { terminated.push_back(id.SubsystemId()); });
    _controller->PublicApi().Ui().TerminateWidgetRequest.Raise({1000, 108, 1});
    EXPECT_THAT(terminated, ElementsAre(108u));

    provider.Dispose();
    EXPECT_TRUE(provider.GetWidgetsData(GameMode::Default).empty());
    // After Dispose the provider no longer passes terminations on, so the list keeps the single
    // entry from before.
    _controller->PublicApi().Ui().TerminateWidgetRequest.Raise({1000, 101, 1});
    EXPECT_EQ(terminated.size(), 1u);
}

// Each row holds the game's mode and difficulty, then the two numbers that the event type must
// hear: Hard in CorePreparation becomes {2, 3}. The last row casts raw numbers: mode 9 comes out
// as -1, as Tutorial does, while difficulty 7 passes through unchanged.
TEST_F(EventsAdaptersTest, EveryLevelReachesTheEventsWithTheFrameworksModeAndDifficultyNumbers) {
    Start({&_preparation});
    game_services::GameModeController modes(nullptr);
    EventsCoreAppStateSender sender(_controller->PublicApi().Levels(), modes);
    using enum GameMode;
    using enum levels::LevelDifficulty;
    // The three event modes are one live-ops mode; a basic level is the framework's last difficulty.
    const std::tuple<GameMode, levels::LevelDifficulty, std::pair<int32_t, int32_t>> cases[] = {
        {Default, Basic, {0, 5}},
        {Tutorial, Easy, {-1, 1}},
        {DailyChallenge, Medium, {1, 2}},
        {CorePreparation, Hard, {2, 3}},
        {CorePostcards, Expert, {2, 4}},
        {CoreMapsSimple, Basic, {2, 5}},
        {GameMode(9), levels::LevelDifficulty(7), {-1, 7}},
    };
    for (const auto& [mode, difficulty, numbers] : cases) {
        // Cleared for each row, so that the three equal pairs expected below are this row's own
        // start, win and loss.
        _preparation.played->anyLevels.clear();
        sender.AnyLevelStarted(std::nullopt, mode, difficulty);
        sender.AnyLevelCompleted("level_1", mode, difficulty);
        sender.AnyLevelLose(std::nullopt, mode, difficulty);
        EXPECT_THAT(_preparation.played->anyLevels, ElementsAre(numbers, numbers, numbers))
            << static_cast<int>(mode) << " " << static_cast<int>(difficulty);
    }

    // Extra data reaches each type as its own entry.
    _preparation.played->extras.clear();
    // Only type 101 runs here, so it must hear "points" and never the "keys" meant for 107.
    const events::EventsAdditionalData extra{{101, std::string("points")}, {107, std::string("keys")}};
    sender.AnyLevelCompleted("level_1", Default, Basic, &extra);
    sender.AnyLevelLose(std::nullopt, Default, Basic, &extra);
    // Even without extra data the type is called through the overload that takes it, with an empty
    // any, hence the "none".
    sender.AnyLevelCompleted("level_1", Default, Basic);
    EXPECT_THAT(_preparation.played->extras, ElementsAre("points", "points", "none"));
}

// Hands out the same strategy at every request and ignores the delegate, so one record holds all
// the starts of its mode.
struct RecordingModeProvider final : game_services::GameModeStrategyProviderBase {
    std::shared_ptr<game_services::IGameModeStrategy> ProvideStrategy(
        game_services::RequestLevelStartDelegate) override {
        return mode;
    }
    std::shared_ptr<test::RecordingGameMode> mode = std::make_shared<test::RecordingGameMode>();
};

// A request for Any level leaves the type's own mode: the controller ends in Default, the core
// strategy records one start, and the postcards strategy keeps just the one from the setup.
TEST_F(EventsAdaptersTest, AnAnyLevelsRequestStartsTheNextCoreLevelWhateverItsFlags) {
    Start({&_postcards});
    const auto core = std::make_shared<RecordingModeProvider>();
    const auto postcards = std::make_shared<RecordingModeProvider>();
    game_services::GameModeController modes(core);
    modes.RegisterGameModeProvider(GameMode::CorePostcards, postcards);
    // The game is put in the event's mode first, so that ending in Default proves a switch and not
    // merely the initial state.
    modes.StartGame(GameMode::CorePostcards, false, "");
    EventsCoreAppStateSender sender(_controller->PublicApi().Levels(), modes);
    sender.AddGameMode(107, GameMode::CorePostcards);
    // A type keeps the mode it was first given; a second, different one is refused with an
    // exception.
    EXPECT_THROW(sender.AddGameMode(107, GameMode::CoreMapsSimple), std::invalid_argument);

    // Both flags are true, yet the start recorded below carries false and "game_start", and the
    // level id "card/1" does not appear in it.
    sender.RequestLevelStart(std::make_shared<events::EventPlayRequest>(events::EventPlayRequest{
                                 .eventType = 107, .levelMode = events::EventLevelMode::Any, .levelId = "card/1"}),
                             true, true);
    EXPECT_EQ(modes.ActualGameMode(), GameMode::Default);
    EXPECT_THAT(core->mode->starts, ElementsAre(std::tuple(GameMode::Default, false, std::string("game_start"))));
    EXPECT_THAT(postcards->mode->starts, SizeIs(1));

    // Caught by hand so that the message can be compared too. Type 108 was never given to
    // AddGameMode, and ADD_FAILURE reports a call that returns normally.
    try {
        sender.RequestLevelStart(std::make_shared<events::EventPlayRequest>(events::EventPlayRequest{.eventType = 108}),
                                 false, false);
        ADD_FAILURE() << "a type without a game mode starts nothing";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Game mode for event type 108 is not defined");
    }
}

// The reminders come in the order in which the types were started, not by priority: 101, 107 and
// 108 give 6, 7 and 5.
TEST_F(EventsAdaptersTest, RemindersRankPostcardsOverPreparationOverAnyOtherTypeAndThereAreNoneWithoutEventTypes) {
    Start({&_preparation, &_postcards, &_map});
    EventsCoreNotificationAdapter adapter(_controller->PublicApi().Events());
    const std::vector<LocalNotificationData> reminders = adapter.GetNotifications();
    ASSERT_THAT(reminders,
                ElementsAre(Field(&LocalNotificationData::priority, 6), Field(&LocalNotificationData::priority, 7),
                            Field(&LocalNotificationData::priority, 5)));
    const LocalNotificationData& first = reminders[0];
    // The framework names a reminder by text and the game by number, so the id is a hash of the
    // text. The same reminder thus gets the same number every time.
    EXPECT_EQ(first.id, static_cast<int32_t>(net::HashValue::Hash("reminder_101")));
    EXPECT_EQ(first.title, "title");
    EXPECT_EQ(first.body, "text");
    EXPECT_EQ(first.largeIcon, "default_icon");
    EXPECT_EQ(first.timeToShow, DateTime::FromUnixSeconds(1773489600));

    // The adapter is made anew after the second Start, from the API that the controller offers
    // now.
    Start({});
    EXPECT_TRUE(EventsCoreNotificationAdapter(_controller->PublicApi().Events()).GetNotifications().empty());
}

// Each of the two setups gives Promo after a Default or DailyChallenge level and None after a
// level of the map itself. Progress changes neither, so the loops check eight Promo cases and four
// None cases.
TEST(MapsSimpleFeatureConfigTest, AMapOfOwnOrUniversalLevelsIsPromotedAfterOrdinaryLevelsOnly) {
    using widgets::WidgetSelectionHelper;
    using enum WidgetSelectionHelper::WidgetType;
    const MapsSimpleFeatureConfig config;
    EXPECT_EQ(config.EventTypeId(), 108u);
    EXPECT_EQ(config.GameMode(), GameMode::CoreMapsSimple);
    const std::vector<widgets::QuilWidgetSetup> setups = config.GetWidgetsSetup();
    ASSERT_THAT(setups, ElementsAre(Field(&widgets::QuilWidgetSetup::setupMode, 0),
                                    Field(&widgets::QuilWidgetSetup::setupMode, 2)));
    for (const widgets::QuilWidgetSetup& setup : setups) {
        for (const bool hasProgress : {false, true}) {
            for (const GameMode mode : {GameMode::Default, GameMode::DailyChallenge}) {
                EXPECT_EQ(WidgetSelectionHelper::GetWidgetType(&setup, static_cast<int>(mode), hasProgress, false),
                          Promo);
            }
            EXPECT_EQ(WidgetSelectionHelper::GetWidgetType(&setup, static_cast<int>(GameMode::CoreMapsSimple),
                                                           hasProgress, false),
                      None);
        }
    }
}

// A type whose own settings are missing is left out of the framework.
TEST_F(EventsAdaptersTest, ATypeWithoutItsSettingsMakesNoController) {
    Start({});
    const EventsCoreSubFeatureServices services{Service<platform::IQuilAppController>(),
                                                Service<platform::IConfigController>(),
                                                Service<storage::LocalStorage>(), Service<platform::IQuilUtils>()};
    MapsSimpleFeatureConfig config;
    // The config first makes a controller with its settings in place, so the null that follows can
    // only be due to their removal.
    EXPECT_NE(config.CreateController(services), nullptr);
    config.settings.reset();
    EXPECT_EQ(config.CreateController(services), nullptr);
}

// A type's mode is counted only if its config is present and has accountGameMode set. With the
// map's flag off, or with no map config, just Default and DailyChallenge remain, which the config
// counts by itself.
TEST(EventsCoreFeatureConfigTest, TheEventsCountTheConfigsModesAndThoseOfTheTypesThatCountTheirOwn) {
    using enum GameMode;
    const auto map = [](bool accountGameMode) {
        auto config = std::make_shared<MapsSimpleFeatureConfig>();
        config->accountGameMode = accountGameMode;
        return config;
    };
    struct Case {
        std::shared_ptr<const EventsCoreSubFeatureBase> mapConfig;
        std::set<GameMode> accounted;
    };
    for (const Case& c : {Case{map(true), {Default, DailyChallenge, CoreMapsSimple}},
                          Case{map(false), {Default, DailyChallenge}}, Case{nullptr, {Default, DailyChallenge}}}) {
        EventsCoreFeatureConfig config;
        config.mapsSimpleFeatureConfig = c.mapConfig;
        EXPECT_EQ(config.AccountedModes(), c.accounted);
    }
    EXPECT_EQ(EventsCoreFeatureConfig::Default().AccountedModes(),
              (std::set{Default, DailyChallenge, CorePreparation, CorePostcards, CoreMapsSimple}));
}

using SegmentationResolverTest = test::GameDataFixture;

// The count starts at 4. The Tutorial win is not accounted and stays silent, two map levels make
// 6, the DailyChallenge win is silent again, and one Default level makes 7: two calls for four
// wins.
TEST_F(SegmentationResolverTest, TheEventsHearOfTheCompletedLevelsOnlyWhenTheAccountedCountMoves) {
    StartGameData("{}");
    auto& profile = Service<game_data::GameProfileManager>();
    profile.AddLevelsCompleted(GameMode::Default, 4);
    EventsAdapterLevels levels(LevelsAccountant(profile, {GameMode::Default, GameMode::CoreMapsSimple}),
                               std::make_unique<DummySegmentationResolver>(), {});
    // The adapter starts from what the profile already holds, before any recalculation is asked
    // for.
    ASSERT_EQ(levels.CompletedLevelsCount(), 4u);
    std::vector<uint32_t> told;
    levels.CompletedLevelsCountChanged.Subscribe(&levels, [&](uint32_t count) { told.push_back(count); });
    const std::pair<GameMode, uint32_t> wins[] = {
        {GameMode::Tutorial, 1}, {GameMode::CoreMapsSimple, 2}, {GameMode::DailyChallenge, 1}, {GameMode::Default, 1}};
    for (const auto& [mode, count] : wins) {
        profile.AddLevelsCompleted(mode, count);
        // Called after every win, accounted or not, so the silent ones show that an unchanged
        // count raises no event.
        levels.RecalculateCompletedLevelsCount();
    }
    EXPECT_THAT(told, ElementsAre(6u, 7u));
    EXPECT_EQ(levels.CompletedLevelsCount(), 7u);
}

// The record grows by a day each active day; only the segment's request keeps it short.
TEST_F(SegmentationResolverTest, ARequestGivesTheSegmentAndKeepsTheTenLatestDays) {
    StartGameData(R"({"segmentation": {"levels_thresholds": "7, 8"}})");
    auto& segmentation = Service<game_data::SegmentationDataManager>();
    for (int day = 0; day < 11; ++day) {
        // The clock moves before the level is added, so each level falls on a day of its own.
        // Eleven such days and the one on record before the loop make the 12 expected below.
        Clock::Skip(TimeSpan::FromDays(1));
        segmentation.AddLevelFinished(GameMode::Default, "1");
    }
    ASSERT_EQ(segmentation.Data().daysData.size(), 12u);
    // Read before the request, to show that cutting 12 days to 10 leaves the last opened date as
    // it was.
    const DateTime lastOpened = segmentation.LastOpenedDate();

    const EventsAdapterLevels levels(LevelsAccountant(Service<game_data::GameProfileManager>(), {GameMode::Default}),
                                     std::make_unique<VeltrixSegmentationResolver>(), {});
    // A const adapter still changes the game's data here: asking for the segment is what trims the
    // stored days.
    EXPECT_EQ(levels.GetSegment(), 1);
    EXPECT_EQ(segmentation.Data().daysData.size(), 10u);
    EXPECT_EQ(segmentation.LastOpenedDate(), lastOpened);
    EXPECT_EQ(levels.GetSegmentationParameter(107), 1) << "every type gets the one segment";
}

}  // namespace
}  // namespace veltrix::app
