#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "core/app/ApplicationUtils.h"
#include "core/data/PreferencesDataProvider.h"
#include "core/extensions/DateTimeExt.h"
#include "core/json/JsonProvider.h"
#include "core/time/KTime.h"
#include "engine/assets/BundleWriter.h"
#include "engine/base/Clock.h"
#include "engine/base/Problems.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/awards/backend/AwardsMetaManager.h"
#include "liveops/awards/data/AwardsDataManager.h"
#include "liveops/preparation/EventPreparationController.h"
#include "liveops/preparation/PreparationFixture.h"
#include "liveops/preparation/SubControllerProcessor.h"
#include "liveops/preparation/screen/Constants.h"
#include "liveops/preparation/widgets/PreparationWidgetAnalytics.h"
#include "localization/files/LocalizationFiles.h"
#include "net/content_cache/KVCSContentProvider.h"
#include "net/kvr/HashValue.h"
#include "platform/ab/IQuilAbController.h"
#include "platform/config/IConfigController.h"
#include "server/LiveOpsPackages.h"
#include "sound/SoundEngineSettings.h"
#include "support/storage/StorageFixture.h"
#include "themes/BundleThemesProvider.h"

namespace veltrix::preparation {
namespace {

using events::EventPackageType;
using events::MasterConfigEvent;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using State = PreparationEventState;

/// Screens that open whatever they are asked to, and say so.
struct Screens : IPreparationScreens {
    bool OpenEventScreen(PreparationEvent& event, const std::string& placement, bool) override {
        log.push_back("screen " + std::to_string(event.EventId()) + " " + placement);
        return true;
    }
    bool OpenFinishWinPopup(PreparationEvent& event, Action onClosed) override {
        log.push_back("win");
        event.FinishWinPopupOpened();
        closed = std::move(onClosed);
        winEvent = &event;
        return true;
    }
    bool OpenFinishLosePopup(PreparationEvent& event, Action) override {
        log.push_back("lose");
        event.FinishLosePopupOpened();
        return true;
    }
    ui::IWindowController* OpenPromoPopup(PreparationEvent&, const std::string&, Action) override { return nullptr; }

    std::vector<std::string> log;
    Action closed;
    PreparationEvent* winEvent = nullptr;
};

class PreparationEventTest : public test::PreparationFixture {
protected:
    // The trophies read the preferences below, which go before the framework's members.
    ~PreparationEventTest() override { _awards.reset(); }

    /// A fresh module whose screens open whatever they are asked to.
    void Start() {
        StartType([this](EventPreparationController& type) { type.Ui().SetScreens(&_screens); });
    }

    std::filesystem::path ModuleFolder() {
        return std::filesystem::path(_type->Storage().Module().FullPath()).parent_path();
    }
    /// Garbles or removes every copy of the module's files whose names start so; how many there were.
    static int Damage(const std::filesystem::path& folder, std::string_view name, bool garble) {
        int damaged = 0;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            if (!file.path().filename().string().starts_with(name)) continue;
            if (garble) {
                std::ofstream(file.path(), std::ios::binary | std::ios::trunc) << std::string(64, '\xA5');
            } else {
                std::filesystem::remove(file.path());
            }
            ++damaged;
        }
        return damaged;
    }
    bool StartDefaultEvent() {
        Start();
        return IsPrepared();
    }
    /// Ends the run as a kill would, and starts another.
    void Restart() {
        Kill();
        Start();
    }

    bool IsLoaded(uint32_t id) {
        return RunUntil([&] { return Event(id) && Event(id)->Packages().IsAllPackagesLoaded(); }, 30);
    }
    /// Until the type has its events of the configuration: the ended one is always among them.
    bool HasEvents() {
        return RunUntil([&] { return Event(kEndedEvent) != nullptr; }, 30);
    }

    bool RunUntilState(State state, uint32_t id = kDefaultEvent) {
        return RunUntil([&] { return Event(id) && Event(id)->EventData().State() == state; }, 30);
    }

    /// Adds events of the default one's run on the any-level package, and waits until they are prepared.
    bool StartAnyLevelEvents(std::initializer_list<uint32_t> ids) {
        const auto files = server::LiveOpsPackages(Server().Content(), "events");
        const auto file = std::ranges::find(files, "101_levels_any.kvr", &server::LiveOpsPackage::file);
        if (file == files.end()) return false;
        _config = {Event()->Config()};
        for (const uint32_t id : ids) {
            MasterConfigEvent event = _config.front();
            event.meta.eventId = id;
            for (auto& package : event.packages) {
                if (package.packageType != EventPackageType::Levels) continue;
                package = {.packageType = EventPackageType::Levels,
                           .packageId = 10144,
                           .updatedAtUnix = file->crc,
                           .sizeBytes = static_cast<uint32_t>(file->sizeBytes),
                           .url = file->url,
                           .crc = file->crc};
            }
            _config.push_back(event);
        }
        _type->SetEvents(&_config);
        return RunUntil(
            [&] {
                return std::ranges::all_of(ids,
                                           [&](uint32_t id) { return Event(id) && Event(id)->IsBalancePrepared(); });
            },
            30);
    }

    void WinLevel(uint32_t id = kDefaultEvent) {
        events::EventPlayRequest request;
        request.eventType = kEventTypeId;
        request.eventId = id;
        _type->Levels().EventLevelCompleted(request, 30, {{"hint", "1"}});
    }

    std::vector<std::string> States(uint32_t id) const {
        std::vector<std::string> states;
        for (const auto& event : Events("lo_state")) {
            if (event.Param("uid") == std::to_string(id))
                states.push_back(event.Param("state") + ":" + event.Param("message"));
        }
        return states;
    }

    std::vector<desktop::AnalyticsEvent> Sent(std::string_view name, uint32_t id) const {
        std::vector<desktop::AnalyticsEvent> found;
        for (const auto& event : Events(name)) {
            if (event.Param("uid") == std::to_string(id)) found.push_back(event);
        }
        return found;
    }

    /// Publishes a new version of one of the running event's packages and adds an event of that id which names it,
    /// as a configuration update would. False when the published file is not a new version.
    bool StartWithNewVersion(uint32_t id, EventPackageType type, const std::string& file, ByteView bytes) {
        MasterConfigEvent config = Event()->Config();
        auto& package = *std::ranges::find(config.packages, type, &events::MasterConfigEventPackage::packageType);
        Server().Publish("liveops/events/" + file, bytes);
        const auto files = server::LiveOpsPackages(Server().Content(), "events");
        const auto published = std::ranges::find(files, file, &server::LiveOpsPackage::file);
        if (published == files.end() || published->crc == package.updatedAtUnix) return false;
        package.updatedAtUnix = package.crc = published->crc;
        package.sizeBytes = static_cast<uint32_t>(published->sizeBytes);
        config.meta.eventId = id;
        const std::vector<MasterConfigEvent> both = {Event()->Config(), config};
        _type->SetEvents(&both);
        return true;
    }

    /// The game's trophy collection, which the awards screen shows, handed to the framework as its awards module; it
    /// outlives the runs of a test.
    void OpenTrophies() {
        _awards = std::make_unique<awards::AwardsManager>();
        _awards->Init(awards::AwardsManagerSetup(_prefs, *_json, Service<platform::IQuilAppController>(), Network(),
                                                 *_strings->controller, Service<platform::IQuilAbController>(),
                                                 test::StorageFixture::Storage(), nullptr),
                      {.options = awards::ActiveOptions::Events});
    }
    long HeldTrophies(uint32_t awardId) const {
        return std::ranges::count(_awards->DataManager()->Data().eventModels, awardId,
                                  [](const awards::AwardEventPtr& award) { return award->awardId; });
    }

    Screens _screens;
    test::GradualGate _gradual;

private:
    std::shared_ptr<core::EngineJsonProvider> _json = std::make_shared<core::EngineJsonProvider>();
    core::PreferencesDataProvider _prefs{_json};
    /// What `StartAnyLevelEvents` hands the type, kept for as long as it reads it.
    std::vector<MasterConfigEvent> _config;
};

TEST_F(PreparationEventTest, ANewEventWaitsForItsConditionsAndPackagesRunsAndStartsOnce) {
    ASSERT_TRUE(StartDefaultEvent());
    ASSERT_TRUE(RunUntilState(State::Active));
    const std::vector<std::string> states = States(kDefaultEvent);
    ASSERT_GE(states.size(), 3u);
    EXPECT_EQ(states[0], "new:");
    EXPECT_EQ(states[1], "wait:wait_condition,download_banner,download_packs,download_levels");
    EXPECT_EQ(states.back(), "active:");

    // Each event waits for Banner, Resources and Levels strictly in turn...
    EXPECT_THAT(states, ElementsAre("new:", "wait:wait_condition,download_banner,download_packs,download_levels",
                                    "wait:download_banner,download_packs,download_levels",
                                    "wait:download_packs,download_levels", "wait:download_levels", "active:"));
    // ...and fetches them in that order. The winter scene brings a Banner and Resources, each of its two modes its
    // Levels; an event whose packages another already fetched finds them on disk, so every package comes once.
    const std::map<std::string, int> rank = {{"banner", 0}, {"resources", 1}, {"levels", 2}};
    std::map<std::string, std::vector<int>> perEvent;
    std::set<std::string> urls;
    std::map<std::string, int> categories;
    for (const auto& event : Events("lo_package_download_success")) {
        perEvent[event.Param("uid")].push_back(rank.at(event.Param("category")));
        urls.insert(event.Param("url"));
        ++categories[event.Param("category")];
    }
    EXPECT_THAT(Events("lo_package_download_success"), SizeIs(4));
    EXPECT_THAT(urls, SizeIs(4)) << "no package is fetched twice";
    EXPECT_THAT(categories, ElementsAre(std::pair("banner", 1), std::pair("levels", 2), std::pair("resources", 1)));
    for (const auto& [id, order] : perEvent) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(std::ranges::is_sorted(order) && std::ranges::adjacent_find(order) == order.end());
    }

    // The banner's first show starts the event; later shows do not.
    Event()->OnShowBanner();
    Event()->OnShowBanner();
    const auto starts = Sent("lo_start", kDefaultEvent);
    ASSERT_THAT(starts, SizeIs(1));
    EXPECT_EQ(starts[0].Param("lo_type"), "holiday");
    EXPECT_EQ(starts[0].Param("module_ver"), "2.12.7");
    EXPECT_EQ(starts[0].Param("lo_progress_source"), "unique_levels");
    // The onboarding's reports carry the same additions.
    Event()->Onboarding().BannerClick();
    const auto onboarding = Sent("lo_onboarding", kDefaultEvent);
    ASSERT_THAT(onboarding, SizeIs(1));
    EXPECT_EQ(onboarding[0].Param("step"), "1.1");
    EXPECT_EQ(onboarding[0].Param("mode"), "active");
    EXPECT_EQ(onboarding[0].Param("lo_progress_source"), "unique_levels");

    // The ended event of the schedule ran past its finish: it is skipped, and never starts.
    EXPECT_THAT(Sent("lo_start", kEndedEvent), IsEmpty());
    EXPECT_THAT(HandledFailures(), IsEmpty());
}

// As it starts, an event has the awards module fetch the picture of every award it can give, so the win shows it at
// once.
TEST_F(PreparationEventTest, AtItsStartTheEventHasThePictureOfEveryAwardItGivesFetched) {
    OpenTrophies();
    ASSERT_TRUE(StartDefaultEvent());
    ASSERT_TRUE(RunUntilState(State::Active));
    const std::vector<events::MasterConfigEventAward>& awards = Event()->Config().awards;
    ASSERT_FALSE(awards.empty());
    const net::KVCSContentProvider& disk = _awards->KvcsContentProvider();
    const auto asked = [&](uint32_t id) {
        if (_awards->DataManager()->Data().cachedAwards.contains(id)) return true;
        const auto* entry = _awards->MetaManager()->ProvideResponseAwardModel(id);
        return entry && disk.ContentCached(entry->res + "/thumbnail");
    };
    for (const events::MasterConfigEventAward& award : awards) {
        EXPECT_TRUE(RunUntil([&] { return asked(award.awardId); }, 20)) << award.awardId;
    }
}

TEST_F(PreparationEventTest, ABannerReportsItsShowOncePerSessionAndAtOnceWhenANewOneFindsItInFocus) {
    ASSERT_TRUE(StartDefaultEvent());
    events_ui::CommonEventBannerAnalytics& banner = Event()->BannerAnalytics();
    banner.OnFocusChanged(true);
    banner.OnFocusChanged(false);
    banner.OnFocusChanged(true);
    ASSERT_THAT(Sent("lo_show_banner", kDefaultEvent), SizeIs(1));
    EXPECT_EQ(Sent("lo_show_banner", kDefaultEvent)[0].Param("mode"), "active");
    _type->OnSessionStateChanged(platform::QuilSessionState::merged);
    EXPECT_THAT(Sent("lo_show_banner", kDefaultEvent), SizeIs(1));
    _type->OnSessionStateChanged(platform::QuilSessionState::started);
    EXPECT_THAT(Sent("lo_show_banner", kDefaultEvent), SizeIs(2));
    // Out of focus, the new session's report waits for the next focus.
    banner.OnFocusChanged(false);
    _type->OnSessionStateChanged(platform::QuilSessionState::started);
    EXPECT_THAT(Sent("lo_show_banner", kDefaultEvent), SizeIs(2));
    banner.OnFocusChanged(true);
    EXPECT_THAT(Sent("lo_show_banner", kDefaultEvent), SizeIs(3));
}

TEST_F(PreparationEventTest, OnlyASessionThatMayStopWritesWhatChangedInMemory) {
    ASSERT_TRUE(StartDefaultEvent());
    using platform::QuilSessionState;
    struct Case {
        QuilSessionState state;
        bool writes;
    };
    uint32_t mark = 0;
    for (const Case test : {Case{QuilSessionState::started, false}, Case{QuilSessionState::merged, false},
                            Case{QuilSessionState::may_stop, true}, Case{QuilSessionState::stopped, true}}) {
        SCOPED_TRACE(static_cast<int>(test.state));
        // A field that nothing in the module reads, changed without a save.
        Event()->EventData().Fields().vipModeItemsIndices.push_back(++mark);
        _type->OnSessionStateChanged(test.state);
        PreparationStorage stored(test::StorageFixture::Storage(), core::ApplicationUtils::OpsSaveDirectory());
        const std::vector<uint32_t>& kept = stored.Event(kDefaultEvent).Fields().vipModeItemsIndices;
        EXPECT_EQ(!kept.empty() && kept.back() == mark, test.writes);
    }
}

TEST_F(PreparationEventTest, OnlyARemoteOneTurnsTheModuleOnAndOffItHasNoFeaturesNorEvents) {
    // (remote config, enabled by default): without the key the default decides.
    const std::pair<std::string, bool> offs[] = {{R"({"events_preparation_enabled": 0})", true},
                                                 {R"({"events_preparation_enabled": 2})", true},
                                                 {R"({"events_preparation_enabled": -1})", true},
                                                 {"{}", false}};
    for (const auto& [config, isEnabledDefault] : offs) {
        SCOPED_TRACE(config);
        SetRemoteConfig(config);
        _isEnabledDefault = isEnabledDefault;
        Start();
        RunFor(3);
        EXPECT_FALSE(_type->IsEnabled());
        EXPECT_EQ(_type->GetFeature<events::IEventTypeFeatureAnyLevels>(), nullptr);
        EXPECT_EQ(_type->GetFeature<events::IEventTypeFeatureNotifications>(), nullptr);
        EXPECT_EQ(_type->GetFeature<events::IEventTypeFeatureWinScreenWidgets>(), nullptr);
        EXPECT_EQ(_type->FeatureScorePoints(), nullptr);
        EXPECT_EQ(Event(), nullptr);
        EXPECT_THAT(Events("lo_state"), IsEmpty());
    }
    SetRemoteConfig(R"({"events_preparation_enabled": 1})");
    _isEnabledDefault = false;
    EXPECT_TRUE(StartDefaultEvent());
    EXPECT_NE(_type->GetFeature<events::IEventTypeFeatureWinScreenWidgets>(), nullptr);
    EXPECT_EQ(_type->FeatureScorePoints(), _type->GetFeature<events::IEventTypeFeatureScorePoints>());
    SetRemoteConfig("{}");
    _isEnabledDefault = true;
    Start();
    EXPECT_TRUE(_type->IsEnabled());
}

TEST_F(PreparationEventTest, TheControllerKeepsTheFrameworksServicesAndTheLastOneMadeIsTheInstance) {
    Start();
    EXPECT_EQ(EventPreparationController::Instance(), _type.get());
    // A fresh module has no record of cached events: an empty list, never none.
    EXPECT_THAT(_type->GetCachedEvents(), IsEmpty());
    for (const void* service :
         {static_cast<const void*>(_type->Packages()), static_cast<const void*>(_type->Client()),
          static_cast<const void*>(_type->StartConditions()), static_cast<const void*>(_type->Localization()),
          static_cast<const void*>(_type->Awards())}) {
        EXPECT_NE(service, nullptr);
    }
    // Only the running event is cached as active; the ended one is not.
    EXPECT_TRUE(IsPrepared());
    EXPECT_THAT(_type->GetCachedEvents(), ElementsAre(kDefaultEvent));
    EventPreparationController second(Service<platform::IQuilAppController>(), Service<platform::IConfigController>(),
                                      test::StorageFixture::Storage(), _settings, {}, {}, true);
    EXPECT_EQ(EventPreparationController::Instance(), &second);
}

TEST(PreparationSettingsTest, OnlyAnOverrideWithoutItsSoundIdIsInvalid) {
    // (override set, sound id, valid)
    const std::tuple<bool, const char*, bool> cases[] = {
        {false, "", true}, {false, "tap", true}, {true, "tap", true}, {true, "", false}};
    for (const auto& [isOverride, soundId, valid] : cases) {
        preparation::EventPreparationSettings settings;
        settings.isOverrideClickSoundId = isOverride;
        settings.overrideClickSoundId = soundId;
        std::string error = "stale";
        EXPECT_EQ(settings.IsDataValid(error), valid) << isOverride << soundId;
        EXPECT_EQ(error, valid ? "" : "OverrideClickSoundId is null or empty");
    }
}

TEST_F(PreparationEventTest, WinningClaimsTheAwardOnceAndFinishesWithTheTrueStageAndSegment) {
    // A segment that the balance lacks plays the first one's, and is still the event's segment.
    _adapters.segment = 2;
    OpenTrophies();
    const auto held = [&] { return HeldTrophies(1101); };
    ASSERT_TRUE(StartDefaultEvent());
    const size_t steps = Steps();
    for (int level = 1, levels = LevelsToWin(); level < levels; ++level) WinLevel();
    EXPECT_EQ(Event()->EventData().State(), State::Active);
    EXPECT_THAT(Sent("lo_stage_finish", kDefaultEvent), SizeIs(steps - 1));
    WinLevel();
    EXPECT_EQ(Event()->EventData().State(), State::Completed);
    EXPECT_TRUE(Event()->EventData().IsWin());
    // The widget plays the win before it shows the completed state.
    EXPECT_EQ(Event()->GetWidgetState(), EventPreparationWinScreenWidgetState::Active);
    Event()->EventData().SetNeedWidgetAnimation(false);
    EXPECT_EQ(Event()->GetWidgetState(), EventPreparationWinScreenWidgetState::Completed);
    WinLevel();
    const auto claims = Sent("lo_reward_claim", kDefaultEvent);
    ASSERT_THAT(claims, SizeIs(1));
    EXPECT_EQ(claims[0].Param("message"), "award:1101");
    EXPECT_EQ(held(), 1);

    // The win popup shows at the next slot; closing it ends the event for good.
    ASSERT_TRUE(_type->Ui().TryShowPopup({}));
    EXPECT_THAT(_screens.log, ElementsAre("win"));
    _screens.winEvent->FinishWinPopupClosed();
    const auto finishes = Sent("lo_finish", kDefaultEvent);
    ASSERT_THAT(finishes, SizeIs(1));
    EXPECT_EQ(finishes[0].Param("reason"), "win");
    // Every reward passed.
    EXPECT_EQ(finishes[0].Param("stage"), std::to_string(steps));
    EXPECT_EQ(finishes[0].Param("segment_id"), "2");
    EXPECT_EQ(Event(), nullptr);

    // The session's save after the end makes no record of the finished event again.
    _type->OnSessionStateChanged(platform::QuilSessionState::may_stop);
    EXPECT_FALSE(_type->Storage().Event(kDefaultEvent).IsExistsOnDisk());
    EXPECT_EQ(held(), 1);

    // Nor does a second hide of the dropped event, which finishes nothing again.
    _screens.winEvent->FinishWinPopupClosed();
    _screens.winEvent->HideEvent(true);
    EXPECT_FALSE(_type->Storage().Event(kDefaultEvent).IsExistsOnDisk());
    EXPECT_THAT(Sent("lo_finish", kDefaultEvent), SizeIs(1));
    EXPECT_THAT(States(kDefaultEvent), testing::Not(testing::Contains("finished:")));
    StopType();
}

TEST_F(PreparationEventTest, ASlotOffersEveryEventsWinBeforeAnyLose) {
    ASSERT_TRUE(StartDefaultEvent());
    ASSERT_TRUE(IsLoaded(kEndedEvent));
    for (int level = 0, levels = LevelsToWin(); level < levels; ++level) WinLevel();
    ASSERT_TRUE(Event()->EventData().IsWin());
    // The currency event of three days before, seen, has run out while the won one still runs.
    Event(kEndedEvent)->OnShowBanner();
    ASSERT_EQ(Event(kEndedEvent)->EventData().State(), State::Finished);
    // It comes first in the list: offered per event, its lose would come first.

    ASSERT_TRUE(_type->Ui().TryShowPopup({}));
    ASSERT_TRUE(_type->Ui().TryShowPopup({}));
    EXPECT_THAT(_screens.log, ElementsAre("win", "lose"));
}

TEST_F(PreparationEventTest, AKillLosesNoStepAndNeverGrantsTwice) {
    ASSERT_TRUE(StartDefaultEvent());
    WinLevel();
    WinLevel();
    Restart();
    ASSERT_TRUE(IsPrepared());
    EXPECT_EQ(Event()->EventProgress(), 2);
    for (int level = 2, levels = LevelsToWin(); level < levels; ++level) WinLevel();
    ASSERT_TRUE(Event()->EventData().IsWin());
    Restart();
    ASSERT_TRUE(IsPrepared());
    EXPECT_EQ(Event()->EventData().State(), State::Completed);
    WinLevel();
    EXPECT_THAT(Sent("lo_reward_claim", kDefaultEvent), IsEmpty());
    EXPECT_EQ(Event()->Stage(), Steps());
}

TEST_F(PreparationEventTest, AWinKilledBetweenTheRecordsFinishAndTheModulesEndsAtTheNextStartAndNeverReturns) {
    ASSERT_TRUE(StartDefaultEvent());
    const size_t steps = Steps();
    for (int level = 0, levels = LevelsToWin(); level < levels; ++level) WinLevel();
    ASSERT_TRUE(Event()->EventData().IsWin());
    // The finish's first store is the record's own mark; the kill comes before the module's.
    Event()->EventData().SetState(State::FullyFinished);
    Event()->EventData().Save();
    Kill();

    Start();
    ASSERT_TRUE(HasEvents());
    EXPECT_EQ(Event(), nullptr);
    const auto finishes = Sent("lo_finish", kDefaultEvent);
    ASSERT_THAT(finishes, SizeIs(1));
    EXPECT_EQ(finishes[0].Param("reason"), "win");
    EXPECT_EQ(finishes[0].Param("stage"), std::to_string(steps));
    EXPECT_TRUE(_type->Storage().Module().IsEventFullyFinished(kDefaultEvent));
    EXPECT_FALSE(_type->Storage().Event(kDefaultEvent).IsExistsOnDisk());

    // Still scheduled, it is not taken for a new event at the next start.
    Restart();
    ASSERT_TRUE(HasEvents());
    EXPECT_EQ(Event(), nullptr);
    EXPECT_THAT(States(kDefaultEvent), IsEmpty());
    EXPECT_THAT(Sent("lo_finish", kDefaultEvent), IsEmpty());
}

/// Where a kill cuts an event's finish short: the steps done, in the finish's order, are its record's mark, the
/// report, the module's mark, the config's deletion and the packages' removal.
struct FinishCut {
    const char* name;
    /// The schedule's ended event, skipped at its start, in place of the won default one.
    bool skipped;
    /// The disk steps done: 1 the record's mark, 2 also the module's, 3 also the config's deletion, 4 also the
    /// packages' removal.
    int steps;
    /// The next run's configuration no longer lists the event.
    bool gone;
    /// The report the next start owes, none once the module's mark is down: a skipped event's at stage 0, a won
    /// one's with every step passed.
    const char* reason;
};

class PreparationFinishCutTest : public PreparationEventTest, public testing::WithParamInterface<FinishCut> {};

TEST_P(PreparationFinishCutTest, TheNextStartCompletesTheFinishReportingItOnceAndGrantingNothingAgain) {
    const FinishCut& cut = GetParam();
    const uint32_t id = cut.skipped ? kEndedEvent : kDefaultEvent;
    _adapters.segment = 2;
    OpenTrophies();
    ASSERT_TRUE(StartDefaultEvent());
    PreparationEvent& event = *Event(id);
    const std::string stage = cut.skipped ? "0" : std::to_string(Steps(id));
    if (cut.skipped) {
        ASSERT_TRUE(event.IsSkipped());
    } else {
        for (int level = 0, levels = LevelsToWin(); level < levels; ++level) WinLevel();
        ASSERT_TRUE(event.EventData().IsWin());
        ASSERT_EQ(HeldTrophies(1101), 1);
    }
    // A later configuration of the run stores what the events were given, as a finish after they go needs.
    std::vector<MasterConfigEvent> config;
    for (PreparationEvent* live : _type->LiveEvents()) config.push_back(live->Config());
    _type->SetEvents(&config);
    PreparationStorage& storage = _type->Storage();
    ASSERT_TRUE(storage.HasStoredConfig(id));
    EventDataController& record = storage.Event(id);
    record.SetState(State::FullyFinished);
    if (cut.skipped) record.SetFlag(EventFlags::IsFinishSkipped);
    record.Save();
    if (cut.steps >= 2) storage.Module().CreateOrUpdateCachedEvent(id, State::FullyFinished);
    if (cut.steps >= 3) storage.DeleteConfig(id);
    if (cut.steps >= 4) event.Packages().Clear();
    // Past the end and the two days after it, the schedule lists it no more, and the next start has only that to go
    // by when the kill took the stored configuration too.
    if (cut.gone) _controller->MasterConfig().RemoveCachedMasterConfig();
    Kill();
    if (cut.gone) Clock::Skip(kRunningLeft + TimeSpan::FromHours(48 + 1));

    Start();
    const auto done = [&] {
        PreparationStorage& files = _type->Storage();
        return files.Module().IsEventFullyFinished(id) && !files.Event(id).IsExistsOnDisk() &&
               !files.Packages(id).IsExistsOnDisk() && !files.HasStoredConfig(id);
    };
    ASSERT_TRUE(RunUntil(done, 30));
    RunFor(1);
    EXPECT_EQ(Event(id), nullptr);
    const auto finishes = Sent("lo_finish", id);
    if (cut.reason) {
        ASSERT_THAT(finishes, SizeIs(1));
        EXPECT_EQ(finishes[0].Param("reason"), cut.reason);
        EXPECT_EQ(finishes[0].Param("stage"), stage);
        EXPECT_EQ(finishes[0].Param("segment_id"), "2");
    } else {
        EXPECT_THAT(finishes, IsEmpty());
    }
    EXPECT_THAT(States(id), IsEmpty()) << "neither disappeared nor started anew";
    EXPECT_THAT(Sent("lo_reward_claim", id), IsEmpty());
    if (!cut.skipped) EXPECT_EQ(HeldTrophies(1101), 1);

    Restart();
    RunFor(3);
    EXPECT_EQ(Event(id), nullptr);
    EXPECT_THAT(Sent("lo_finish", id), IsEmpty());
    EXPECT_THAT(States(id), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cuts, PreparationFinishCutTest,
                         testing::Values(FinishCut{"AfterTheRecordsMark", false, 1, false, "win"},
                                         FinishCut{"AfterTheRecordsMarkOfAnEventThatThenGoes", false, 1, true, "win"},
                                         FinishCut{"AfterTheRecordsMarkOfASkippedEvent", true, 1, false, "skipped"},
                                         FinishCut{"AfterTheModulesMark", false, 2, false, nullptr},
                                         FinishCut{"AfterTheModulesMarkOfAnEventThatThenGoes", false, 2, true, nullptr},
                                         FinishCut{"AfterTheConfigsDeletion", false, 3, false, nullptr},
                                         FinishCut{"AfterThePackagesRemoval", false, 4, false, nullptr}),
                         [](const testing::TestParamInfo<FinishCut>& info) { return std::string(info.param.name); });

TEST_F(PreparationEventTest, AnEventThatLeavesTheConfigurationReportsItAndComesBackWithItsProgress) {
    ASSERT_TRUE(StartDefaultEvent());
    WinLevel();
    WinLevel();
    const MasterConfigEvent config = Event()->Config();
    _type->SetEvents(nullptr);
    EXPECT_EQ(Event(), nullptr);
    EXPECT_EQ(States(kDefaultEvent).back(), "disappeared:");

    const std::vector<MasterConfigEvent> back = {config};
    _type->SetEvents(&back);
    ASSERT_TRUE(IsPrepared());
    EXPECT_EQ(Event()->EventData().State(), State::Active);
    EXPECT_EQ(Event()->EventProgress(), 2);
    // The share of every step's progress, as the banner and the widget show it.
    EXPECT_FLOAT_EQ(Event()->Progress(), 2.f / static_cast<float>(LevelsToWin()));

    // A won one comes back won.
    while (!Event()->EventData().IsWin()) WinLevel();
    ASSERT_EQ(Event()->EventData().State(), State::Completed);
    _type->SetEvents(nullptr);
    ASSERT_EQ(Event(), nullptr);
    _type->SetEvents(&back);
    ASSERT_TRUE(IsPrepared());
    EXPECT_EQ(Event()->EventData().State(), State::Completed);
    EXPECT_FLOAT_EQ(Event()->Progress(), 1.f);
}

TEST_F(PreparationEventTest, AnEventMissingFromARunsFirstConfigurationComesBackWithItsProgressAndAFinishedOneNever) {
    ASSERT_TRUE(StartDefaultEvent());
    WinLevel();
    WinLevel();
    ASSERT_EQ(Event(kEndedEvent)->EventData().State(), State::Finished);
    // A later configuration of the run stores what the events were given.
    std::vector<MasterConfigEvent> config;
    for (PreparationEvent* event : _type->LiveEvents()) config.push_back(event->Config());
    _type->SetEvents(&config);
    Kill();

    // The next run's first configuration lists no holiday.
    {
        EventPreparationController type(Service<platform::IQuilAppController>(), Service<platform::IConfigController>(),
                                        test::StorageFixture::Storage(), EventPreparationSettings{}, {}, {}, true);
        type.Processor().SetEvents(nullptr);
        EXPECT_EQ(States(kDefaultEvent).back(), "disappeared:");
        EXPECT_THAT(States(kEndedEvent), IsEmpty()) << "a finished event just goes";
    }
    Start();
    ASSERT_TRUE(IsPrepared());
    EXPECT_EQ(Event()->EventData().State(), State::Active);
    EXPECT_EQ(Event()->EventProgress(), 2);
    EXPECT_EQ(Event(kEndedEvent), nullptr);
}

TEST_F(PreparationEventTest, AnEventThatGoesLeavesThePackagesItSharesWithOthers) {
    ASSERT_TRUE(StartDefaultEvent());
    ASSERT_TRUE(IsLoaded(kEndedEvent));
    ASSERT_TRUE(Event()->Packages().IsAllPackagesLoaded());
    // The two share the winter scene's banner and resources; only the currency event's own levels go with it.
    const MasterConfigEvent kept = Event()->Config();
    const MasterConfigEvent gone = Event(kEndedEvent)->Config();
    const std::vector<MasterConfigEvent> config = {kept};
    _type->SetEvents(&config);
    EXPECT_EQ(Event(kEndedEvent), nullptr);
    EXPECT_TRUE(Event()->Packages().IsAllPackagesLoaded());
    events::SubControllerPackages& packages = *_type->Packages();
    const auto* levels = gone.FindPackage(EventPackageType::Levels);
    ASSERT_NE(levels->packageId, kept.FindPackage(EventPackageType::Levels)->packageId);
    EXPECT_FALSE(packages.IsPackageDownloaded(levels, false));
}

TEST_F(PreparationEventTest, AConfigurationRepeatingTheMetaTouchesNothingAndANewDurationMovesTheFinish) {
    ASSERT_TRUE(StartDefaultEvent());
    PreparationEvent& event = *Event();
    EventPersistantData& record = event.EventData().Fields();
    // A finish off its duration shows whether it is worked out again.
    record.finishTime += 60;
    const uint32_t marked = record.finishTime;
    std::vector<MasterConfigEvent> config = {event.Config()};
    _type->SetEvents(&config);
    ASSERT_EQ(Event(), &event);
    EXPECT_EQ(record.finishTime, marked);

    config[0].meta.durationSec += 3600;
    _type->SetEvents(&config);
    EXPECT_EQ(record.finishTime, record.startTime + config[0].meta.durationSec);
    EXPECT_EQ(event.Duration(), config[0].meta.durationSec);
}

TEST_F(PreparationEventTest, FortyEightHoursAfterItsEndAnEventVanishesSilentlyForGood) {
    ASSERT_TRUE(StartDefaultEvent());
    const MasterConfigEvent config = Event()->Config();
    Clock::Skip(kRunningLeft + TimeSpan::FromHours(48 + 1));
    _type->OnSessionStateChanged(platform::QuilSessionState::started);
    RunFrames(2);
    EXPECT_EQ(Event(), nullptr);
    EXPECT_THAT(_screens.log, IsEmpty());
    EXPECT_EQ(Sent("lo_finish", kDefaultEvent).back().Param("reason"), "time");
    EXPECT_EQ(States(kDefaultEvent).back(), "finished:");

    const std::vector<MasterConfigEvent> again = {config};
    _type->SetEvents(&again);
    EXPECT_EQ(Event(), nullptr);
}

TEST_F(PreparationEventTest, TheEndIsDueFromTheFinishSecondAndTheSilentEndOnlyPastFortyEightHours) {
    ASSERT_TRUE(StartDefaultEvent());
    PreparationEvent& event = *Event();
    const uint32_t finish = event.EventData().Fields().finishTime;
    ASSERT_NE(finish, 0u);
    // The clock set to a whole second from the finish.
    const auto at = [&](int64_t offset) {
        const uint32_t now = event.DatesClock().NowUnix();
        Clock::Skip(core::FromUnixTimestamp(now) - event.DatesClock().Now());
        Clock::Skip(TimeSpan::FromSeconds(
            static_cast<double>(static_cast<int64_t>(finish) + offset - static_cast<int64_t>(now))));
        return std::pair{event.IsFinishedByTime(), event.IsAutoFinishedByTime()};
    };
    constexpr int64_t kTwoDays = 48 * 3600;
    EXPECT_EQ(at(-1), std::pair(false, false));
    EXPECT_EQ(at(0), std::pair(true, false));
    EXPECT_EQ(at(kTwoDays), std::pair(true, false)) << "the silent end needs the time strictly past";
    EXPECT_EQ(at(kTwoDays + 1), std::pair(true, true));
    // Without a finish time neither is due, whatever the clock says.
    event.EventData().Fields().finishTime = 0;
    EXPECT_FALSE(event.IsFinishedByTime());
    EXPECT_FALSE(event.IsAutoFinishedByTime());
    event.EventData().Fields().finishTime = finish;
}

TEST_F(PreparationEventTest, AtTheTimeOutTheLosePopupShowsOnlyForAnEventThePlayerSaw) {
    // How the player saw it, if at all.
    const std::pair<const char*, std::function<void(PreparationEvent&)>> cases[] = {
        {"unseen", {}},
        {"banner", [](PreparationEvent& event) { event.OnShowBanner(); }},
        {"screen", [](PreparationEvent& event) { event.EventData().Fields().isEventScreenShown = true; }},
        {"widget", [](PreparationEvent& event) { event.EventData().SetFlag(EventFlags::IsWidgetShown); }},
    };
    for (const auto& [how, see] : cases) {
        SCOPED_TRACE(how);
        const bool seen = see != nullptr;
        ASSERT_TRUE(StartDefaultEvent());
        if (seen) see(*Event());
        _screens.log.clear();
        // Past the finish, well within the 48 hours that follow it.
        Clock::Skip(kRunningLeft + TimeSpan::FromHours(1));
        _type->OnSessionStateChanged(platform::QuilSessionState::started);
        ASSERT_EQ(Event()->EventData().State(), State::Finished);
        EXPECT_EQ(_type->Ui().TryShowPopup({}), seen);
        EXPECT_EQ(_screens.log, seen ? std::vector<std::string>{"lose"} : std::vector<std::string>{});
        if (!seen) {
            EXPECT_EQ(Event(), nullptr);
            EXPECT_EQ(Sent("lo_finish", kDefaultEvent).back().Param("reason"), "time");
        }
        // The second case starts afresh.
        StopType();
        Clock::SetManual(kRunning);
        std::filesystem::remove_all(core::ApplicationUtils::OpsSaveDirectory());
    }
}

// The holiday is on a UTC date: fourteen hours east, while it runs or between two starts, it keeps its UTC finish.
TEST_F(PreparationEventTest, AZoneMovedEastLeavesTheUtcFinishWhereItWas) {
    const TimeSpan east = TimeSpan::FromHours(14);
    for (const bool acrossRestart : {false, true}) {
        SCOPED_TRACE(acrossRestart ? "across a restart" : "while running");
        ASSERT_TRUE(StartDefaultEvent());
        const uint32_t finish = Event()->EventData().Fields().finishTime;
        ASSERT_GT(core::FromUnixTimestamp(finish), kRunning);

        Clock::SetZone(east);
        if (acrossRestart) {
            Restart();
            ASSERT_TRUE(IsPrepared());
        }
        RunFrames(3);
        ASSERT_NE(Event(), nullptr);
        EXPECT_EQ(Event()->EventData().Fields().finishTime, finish);
        EXPECT_EQ(Event()->EventData().State(), State::Active);

        Clock::SetManual(core::FromUnixTimestamp(finish - 60), east);
        _type->OnSessionStateChanged(platform::QuilSessionState::started);
        RunFrames(3);
        EXPECT_EQ(Event()->EventData().State(), State::Active) << "finished before its UTC finish";
        Clock::SetManual(core::FromUnixTimestamp(finish + 60), east);
        _type->OnSessionStateChanged(platform::QuilSessionState::started);
        RunFrames(3);
        ASSERT_NE(Event(), nullptr);
        EXPECT_EQ(Event()->EventData().State(), State::Finished);

        StopType();
        Clock::SetManual(kRunning);
        std::filesystem::remove_all(core::ApplicationUtils::OpsSaveDirectory());
    }
}

// A clock set back before the start of an event that had begun: the event shows no banner, no widget and no screen
// until its start comes, and then all of them, with its finish where it was.
TEST_F(PreparationEventTest, AClockSetBackBeforeTheStartHoldsTheEventBackUntilIt) {
    ASSERT_TRUE(StartDefaultEvent());
    ASSERT_TRUE(RunUntilState(State::Active));
    const auto open = [&] {
        return _controller->PublicApi().Events().TryOpenByDeeplink("veltrix://preparation?eventid=" +
                                                                   std::to_string(kDefaultEvent));
    };
    ASSERT_TRUE(open());
    const uint32_t start = Event()->EventData().Fields().startTime;
    const uint32_t finish = Event()->EventData().Fields().finishTime;
    Clock::Skip(core::FromUnixTimestamp(start) - Event()->DatesClock().Now() - TimeSpan::FromHours(1));

    Restart();
    ASSERT_TRUE(IsPrepared());
    EXPECT_EQ(Event()->EventData().State(), State::Active);
    EXPECT_FALSE(Event()->CanShowBanner());
    EXPECT_FALSE(Event()->CanShowWidget());
    EXPECT_FALSE(open());

    Clock::Skip(TimeSpan::FromHours(1) + TimeSpan::FromSeconds(1));
    RunFrames(3);
    EXPECT_TRUE(Event()->CanShowBanner());
    EXPECT_TRUE(open());
    EXPECT_EQ(Event()->EventData().Fields().finishTime, finish);
}

TEST_F(PreparationEventTest, ANewLevelsVersionIsFetchedWhileAnOlderOneIsOnDisk) {
    ASSERT_TRUE(StartDefaultEvent());
    ASSERT_TRUE(StartWithNewVersion(903, EventPackageType::Levels, "101_levels.kvr",
                                    Server().Content().Find("liveops/events/101_levels_any.kvr")->bytes));
    ASSERT_TRUE(RunUntil([&] { return Event(903) && Event(903)->IsBalancePrepared(); }, 30));
    // The new version's balance, not the old one's.
    EXPECT_EQ(Event(903)->GetBalance()->levelsMode, LevelsMode::AnyLevel);
}

TEST_F(PreparationEventTest, RepeatedPackagesStoreNothingAndANewBannerVersionWaitsOnceAsAnUpdate) {
    ASSERT_TRUE(StartDefaultEvent());
    PreparationEvent& event = *Event();
    preparation::EventPackagesDataController& data = event.Packages().DataController();
    // A bit that nothing reads, set in memory only: any save of the record stores it.
    constexpr uint64_t kUnusedFlag = 32;
    data.SetFlag(kUnusedFlag, true);
    const auto stored = [] {
        preparation::PreparationStorage files(test::StorageFixture::Storage(),
                                              core::ApplicationUtils::OpsSaveDirectory());
        return files.Packages(kDefaultEvent).Record();
    };
    std::vector<MasterConfigEvent> config = {event.Config()};
    _type->SetEvents(&config);
    EXPECT_THAT(data.PackagesUpdate(), IsEmpty());
    EXPECT_EQ(stored().flags & kUnusedFlag, 0u);

    auto& banner = *std::ranges::find(config[0].packages, EventPackageType::Banner,
                                      &events::MasterConfigEventPackage::packageType);
    ++banner.updatedAtUnix;
    _type->SetEvents(&config);
    _type->SetEvents(&config);
    ASSERT_EQ(Event(), &event);
    EXPECT_THAT(data.PackagesUpdate(), ElementsAre(banner));
    const preparation::EventPackagesPersistantData kept = stored();
    EXPECT_THAT(kept.packagesUpdate, ElementsAre(banner));
    EXPECT_NE(kept.flags & kUnusedFlag, 0u);
}

TEST_F(PreparationEventTest, TheLegacyBalancesLevelsModeMovesIntoTheRecordOnlyWithTheSwitchAndOnce) {
    const auto packagesRecord = [] {
        preparation::PreparationStorage files(test::StorageFixture::Storage(),
                                              core::ApplicationUtils::OpsSaveDirectory());
        return files.Packages(kDefaultEvent).Record();
    };
    {
        preparation::PreparationStorage files(test::StorageFixture::Storage(),
                                              core::ApplicationUtils::OpsSaveDirectory());
        preparation::EventPackagesDataController& legacy = files.Packages(kDefaultEvent);
        legacy.SetFlag(preparation::PackagesFlags::IsBalanceSet, true);
        legacy.Record().balance.levelsMode = LevelsMode::AnyLevel;
        legacy.Save();
    }
    // Without the switch nothing is marked, so a later run with it still moves the mode.
    StartType([](EventPreparationController& type) { type.SetMigrateLevelsMode(false); });
    ASSERT_TRUE(RunUntil([&] { return Event() != nullptr; }, 30));
    EXPECT_EQ(packagesRecord().flags & preparation::PackagesFlags::IsLevelsModeMigrated, 0u);
    Kill();

    StartType();
    ASSERT_TRUE(RunUntil([&] { return Event() != nullptr; }, 30));
    EXPECT_NE(packagesRecord().flags & preparation::PackagesFlags::IsLevelsModeMigrated, 0u);
    EXPECT_EQ(Event()->EventData().GetLevelsMode(0), LevelsMode::AnyLevel);
    EXPECT_TRUE(Event()->EventData().GetIsLevelsModeSet(0));
    // Once marked, the legacy copy is never read again.
    Event()->EventData().SetLevelsMode(0, LevelsMode::Default);
    Event()->EventData().Save();
    Kill();
    StartType();
    ASSERT_TRUE(RunUntil([&] { return Event() != nullptr; }, 30));
    EXPECT_EQ(Event()->EventData().GetLevelsMode(0), LevelsMode::Default);
}

TEST_F(PreparationEventTest, AFailedResourcesDownloadEndsTheChainWithItsReasonBeforeTheLevels) {
    using events::PackageCallbackReason;
    ASSERT_TRUE(StartDefaultEvent());
    preparation::PackagesController& packages = Event()->Packages();
    for (const EventPackageType type : {EventPackageType::Resources, EventPackageType::Levels}) {
        packages.RemovePackage(*packages.GetDownloadedPackage(type));
    }
    const auto reasons = std::make_shared<std::vector<PackageCallbackReason>>();
    packages.ResourcesLoaded.Subscribe(Owner::Forever(),
                                       [reasons](PackageCallbackReason reason) { reasons->push_back(reason); });
    Application::SetOnline(false);
    packages.DownloadResources();
    // Offline, each try fails at once; the framework gives up after its retries.
    ASSERT_TRUE(RunUntil([&] { return !reasons->empty(); }, 800));
    Application::SetOnline(true);
    RunFor(1);
    EXPECT_THAT(*reasons, ElementsAre(PackageCallbackReason::NoInternet)) << "once, and no Levels download after it";
    EXPECT_FALSE(packages.IsPackageDownloaded(EventPackageType::Levels));

    // Resumed, the chain runs on through the Levels and ends once.
    packages.DownloadResources();
    ASSERT_TRUE(RunUntil([&] { return reasons->size() > 1; }, 30));
    RunFor(1);
    EXPECT_THAT(*reasons, ElementsAre(PackageCallbackReason::NoInternet, PackageCallbackReason::Success));
    EXPECT_TRUE(packages.IsAllPackagesLoaded());

    // With every package on disk the whole chain runs at once, from the banner on, and ends once.
    packages.DownloadBanner();
    EXPECT_THAT(*reasons, ElementsAre(PackageCallbackReason::NoInternet, PackageCallbackReason::Success,
                                      PackageCallbackReason::Success));
}

TEST_F(PreparationEventTest, AConfigurationWithoutLevelsIsDroppedAndAMissingSegmentFallsBackToTheFirst) {
    _adapters.segment = 3;
    ASSERT_TRUE(StartDefaultEvent());
    const auto fallback = HandledFailures();
    ASSERT_FALSE(fallback.empty());
    EXPECT_EQ(fallback[0].Param("object"), "segment3");
    EXPECT_EQ(fallback[0].Param("module"), "holiday");
    EXPECT_EQ(Event()->EventData().Fields().contentSegment, 3u);
    ClearEvents();

    MasterConfigEvent broken = Event()->Config();
    broken.meta.eventId = 77;
    std::erase_if(broken.packages, [](const auto& package) { return package.packageType == EventPackageType::Levels; });
    const std::vector<MasterConfigEvent> config = {Event()->Config(), broken};
    _type->SetEvents(&config);
    EXPECT_EQ(Event(77), nullptr);
    const auto failures = HandledFailures();
    ASSERT_THAT(failures, SizeIs(1));
    EXPECT_EQ(failures[0].Param("source"), "package_Levels");
    EXPECT_EQ(failures[0].Param("message"), "event_id:77 package:Levels - package is null");

    // Every package that an entry lacks is reported, in every configuration that lists it.
    ClearEvents();
    std::erase_if(broken.packages, [](const auto& package) { return package.packageType == EventPackageType::Banner; });
    const std::vector<MasterConfigEvent> again = {Event()->Config(), broken};
    _type->SetEvents(&again);
    std::vector<std::string> sources;
    for (const auto& failure : HandledFailures()) sources.push_back(failure.Param("source"));
    EXPECT_THAT(sources, ElementsAre("package_Banner", "package_Levels"));
}

TEST_F(PreparationEventTest, AResourcesPackageWithoutItsDescriptorIsReportedAndFetchedAgain) {
    // The back end serves a winter scene that was packed without its descriptor.
    Server().Publish("liveops/events/101_resources.bundle",
                     engine::BundleWriter("101_resources").AddSettings("EventPreparationSceneSettings", "{}").Finish());
    ASSERT_TRUE(StartDefaultEvent());
    // The start reads the descriptor, to learn whether the scene holds its players back.
    const auto failures = HandledFailures();
    ASSERT_THAT(failures, SizeIs(1));
    EXPECT_EQ(failures[0].Param("source"), "package_2_10102");
    EXPECT_EQ(failures[0].Param("reason"), "no_data");
    EXPECT_EQ(failures[0].Param("object"), "EventPreparationData");
    EXPECT_EQ(failures[0].Param("message"), "event_id:" + std::to_string(kDefaultEvent));
    EXPECT_FALSE(Event()->Packages().IsPackageDownloaded(EventPackageType::Resources));
    EXPECT_EQ(Event()->Packages().GetResourcesData(), nullptr);
}

TEST_F(PreparationEventTest, TheEventsTitleIsItsScenesOwn) {
    ASSERT_TRUE(StartDefaultEvent());
    EXPECT_EQ(_type->Ui().GetEventTitle(kDefaultEvent), "Winter Festival") << "the scene's own title";
    EXPECT_EQ(_type->Ui().GetEventTitle(77), "");
    // Unshaped, as every text handed to a label: the game screen's title shapes it itself.
    _strings->SetLanguage("ar");
    EXPECT_EQ(_type->Ui().GetEventTitle(kDefaultEvent), "مهرجان الشتاء");
    EXPECT_TRUE(Event()->HasSettings(SettingsType::Localization, EventPackageType::Banner));
    EXPECT_TRUE(Event()->HasSettings(SettingsType::Localization, EventPackageType::Resources));
    EXPECT_THAT(HandledFailures(), IsEmpty());
}

TEST_F(PreparationEventTest, AnEventsTextsLeaveWithItAndComeBackWithIt) {
    ASSERT_TRUE(StartDefaultEvent());
    ASSERT_EQ(_type->Ui().GetEventTitle(kDefaultEvent), "Winter Festival");
    const std::string provider = "um_events_101_" + std::to_string(kDefaultEvent);
    ASSERT_TRUE(_strings->controller->HasProvider(provider));
    const MasterConfigEvent config = Event()->Config();
    _type->SetEvents(nullptr);
    EXPECT_FALSE(_strings->controller->HasProvider(provider));

    const std::vector<MasterConfigEvent> back = {config};
    _type->SetEvents(&back);
    ASSERT_TRUE(IsPrepared());
    EXPECT_EQ(_type->Ui().GetEventTitle(kDefaultEvent), "Winter Festival");
}

TEST_F(PreparationEventTest, ARemovedPackageSourceIsUnregisteredSoItsNextRegistrationReadsThePackageAgain) {
    ASSERT_TRUE(StartDefaultEvent());
    PreparationEvent& event = *Event();
    PackagesController& packages = event.Packages();
    const std::string provider = "um_events_101_" + std::to_string(kDefaultEvent);
    const auto registered = [&] {
        return std::array{event.HasSettings(SettingsType::Theme, EventPackageType::Resources),
                          event.HasSettings(SettingsType::Localization, EventPackageType::Resources),
                          event.HasSettings(SettingsType::Sound, EventPackageType::Resources),
                          _strings->controller->HasProvider(provider, "resources")};
    };
    const auto addAll = [&] {
        ASSERT_TRUE(packages.TryAddThemesSettings(EventPackageType::Resources));
        ASSERT_TRUE(packages.TryAddLocalizationSettings(EventPackageType::Resources));
        ASSERT_TRUE(packages.TryAddSoundSettings(EventPackageType::Resources));
        ASSERT_THAT(registered(), ElementsAre(true, true, true, true));
    };
    addAll();

    // Each removal takes only its own kind, and the texts leave the localization with it.
    event.RemoveSoundSettings(EventPackageType::Resources);
    EXPECT_THAT(registered(), ElementsAre(true, true, false, true));
    event.RemoveLocalizationSettings(EventPackageType::Resources);
    EXPECT_THAT(registered(), ElementsAre(true, false, false, false));
    event.RemoveThemeSettings(EventPackageType::Resources);
    EXPECT_THAT(registered(), ElementsAre(false, false, false, false));
    // The Banner's texts, the event's main part, stay.
    EXPECT_TRUE(_strings->controller->HasProvider(provider, "main"));
    EXPECT_EQ(_type->Ui().GetEventTitle(kDefaultEvent), "Winter Festival");

    // The combined removal, as a closing screen or popup calls it, leaves nothing of the package behind.
    addAll();
    event.RemoveThemeLocalizationAndSoundSettings(EventPackageType::Resources);
    EXPECT_THAT(registered(), ElementsAre(false, false, false, false));

    // The combined registration, as an opening screen or popup calls it with what it loaded, brings all three back.
    const BundlePtr bundle = packages.Framework()->OpenBundle(
        EventPackageType::Resources, packages.GetDownloadedPackage(EventPackageType::Resources)->packageId,
        kDefaultEvent);
    ASSERT_NE(bundle, nullptr);
    using Names = Constants::Common;
    event.AddThemeLocalizationAndSoundSettings(
        themes::BundleThemesProvider::Load(*bundle, std::string(Names::ThemesProviderName)),
        localization::LocalizationTextFiles::Load(*bundle, std::string(Names::LocalizationFilesName)),
        sound::SoundEngineSettingsScriptable::Load(*bundle, std::string(Names::SoundEngineSettingsName)),
        EventPackageType::Resources);
    bundle->Unload();
    EXPECT_THAT(registered(), ElementsAre(true, true, true, true));
    event.RemoveThemeLocalizationAndSoundSettings(EventPackageType::Resources);
    addAll();
}

TEST_F(PreparationEventTest, ABannerWithoutItsTextsIsReportedAndFetchedAgain) {
    // A winter banner packed without them.
    Server().Publish("liveops/events/101_banner.bundle",
                     engine::BundleWriter("101_banner")
                         .AddSettings("EventPreparationBannerData", R"({"UiBannerPhonePath": "banner"})")
                         .Finish());
    Start();
    const auto noTexts = [&] {
        std::vector<desktop::AnalyticsEvent> found;
        for (const auto& failure : HandledFailures()) {
            if (failure.Param("object") == "EventPreparation_LocalizationFiles") found.push_back(failure);
        }
        return found;
    };
    ASSERT_TRUE(RunUntil([&] { return !noTexts().empty(); }, 30));
    EXPECT_EQ(noTexts()[0].Param("reason"), "no_data");
    EXPECT_THAT(noTexts()[0].Param("source"), testing::StartsWith("package_1_"));
    ASSERT_NE(Event(), nullptr);
    EXPECT_FALSE(Event()->HasSettings(SettingsType::Localization, EventPackageType::Banner));
    EXPECT_FALSE(Event()->Packages().IsPackageDownloaded(EventPackageType::Banner));
}

TEST_F(PreparationEventTest, APreparationLinkOpensTheNamedEventsScreen) {
    ASSERT_TRUE(StartDefaultEvent());
    // Through the framework, as the game hands links on.
    const auto open = [&](const std::string& link) {
        return _controller->PublicApi().Events().TryOpenByDeeplink(link);
    };
    EXPECT_TRUE(open("veltrix://preparation?eventid=" + std::to_string(kDefaultEvent)));
    EXPECT_FALSE(open("veltrix://preparation?eventid=0"));
    EXPECT_TRUE(open("veltrix://preparation?eventid=many"));
    EXPECT_FALSE(open("veltrix://tournaments"));
    // Without a number, the first live event that can open does: the ended ones before it cannot.
    const std::string shown = "screen " + std::to_string(kDefaultEvent) + " g_event_reminder";
    EXPECT_THAT(_screens.log, ElementsAre(shown, shown));
    const auto links = Events("lo_deeplink");
    ASSERT_THAT(links, SizeIs(3));
    EXPECT_EQ(links[0].Param("result"), "1");
    EXPECT_EQ(links[0].Param("uid"), std::to_string(kDefaultEvent));
    EXPECT_EQ(links[1].Param("result"), "0");
    EXPECT_EQ(links[1].Param("uid"), "0");

    // From its finish second on, a link no longer opens the event.
    const uint32_t finish = Event()->EventData().Fields().finishTime;
    const uint32_t now = Event()->DatesClock().NowUnix();
    Clock::Skip(core::FromUnixTimestamp(now) - Event()->DatesClock().Now());
    Clock::Skip(TimeSpan::FromSeconds(static_cast<double>(finish - now - 1)));
    EXPECT_TRUE(open("veltrix://preparation?eventid=" + std::to_string(kDefaultEvent)));
    Clock::Skip(TimeSpan::FromSeconds(1));
    EXPECT_FALSE(open("veltrix://preparation?eventid=" + std::to_string(kDefaultEvent)));
}

TEST_F(PreparationEventTest, AShownBannerIsAskedForOnceAndALevelLostThroughTheLevelsIsReportedBare) {
    ASSERT_TRUE(StartDefaultEvent());
    SubControllerBanner& banners = _type->Banner();
    Object owner;
    std::vector<uint32_t> shows;
    std::vector<std::pair<uint32_t, uint32_t>> hides;
    banners.NewBannerRequestShow.Subscribe(&owner, [&](uint32_t id, bool) { shows.push_back(id); });
    banners.BannerRequestHide.Subscribe(&owner, [&](uint32_t type, uint32_t id) { hides.emplace_back(type, id); });
    Event()->OnShowBanner();
    banners.RequestShowBanner(*Event());
    banners.RequestShowBanner(*Event());
    EXPECT_THAT(shows, IsEmpty()) << "on screen already";
    Event()->OnHideBanner();
    banners.RequestShowBanner(*Event());
    EXPECT_THAT(shows, ElementsAre(kDefaultEvent));
    banners.RequestHideBanner(kDefaultEvent);
    EXPECT_THAT(hides, ElementsAre(std::pair(kEventTypeId, kDefaultEvent)));

    ClearEvents();
    events::EventPlayRequest request;
    request.eventType = kEventTypeId;
    request.eventId = kDefaultEvent;
    _type->Levels().EventLevelLose(request, 12);
    request.eventId = kDefaultEvent + 1000;
    _type->Levels().EventLevelLose(request, 12);
    const auto lost = Events("lo_level_lose");
    ASSERT_THAT(lost, SizeIs(1)) << "an unknown event loses nothing";
    EXPECT_EQ(lost[0].Param("uid"), std::to_string(kDefaultEvent));
    EXPECT_EQ(lost[0].Param("time_1s"), "12");
    EXPECT_EQ(lost[0].Param("stage"), std::to_string(Event()->Stage()));
    EXPECT_EQ(lost[0].Param("mode"), "") << "no additions";
}

TEST_F(PreparationEventTest, ALevelFileIsReadByItsNameHashFromTheEventsCurrentLevelsPackageOnly) {
    ASSERT_TRUE(StartDefaultEvent());
    const std::optional<events::MasterConfigEventPackage> levels =
        Event()->Packages().GetDownloadedPackage(EventPackageType::Levels);
    ASSERT_TRUE(levels && levels->packageId != 0);
    const uint32_t hash = net::HashValue::Hash(PathHelper::GetBalancePath(0));
    const std::optional<Bytes> bytes = _type->Levels().GetBytesFromLevelPack(kDefaultEvent, hash);
    ASSERT_TRUE(bytes && !bytes->empty());
    EXPECT_EQ(bytes, _type->Packages()->GetKvrResourceBytes(EventPackageType::Levels, levels->packageId, hash));
    // The game asks through the framework, by the file's name.
    EXPECT_EQ(_controller->PublicApi().Levels().GetBytesFromLevelPack(kEventTypeId, kDefaultEvent,
                                                                      PathHelper::GetBalancePath(0)),
              bytes);
    EXPECT_EQ(_type->Levels().GetBytesFromLevelPack(kDefaultEvent + 1000, hash), std::nullopt) << "no such event";
    EXPECT_EQ(_type->Levels().GetBytesFromLevelPack(kDefaultEvent, hash + 1), std::nullopt) << "no such file";
}

TEST_F(PreparationEventTest, AWidgetReportCarriesTheEventsProgressOnlyOnceItHasABalance) {
    const auto keys = [](const desktop::AnalyticsEvent& sent) {
        std::vector<std::string> names;
        const Json params = sent.Params();
        for (const auto& item : params.items()) names.push_back(item.key());
        return names;
    };
    // Before its packages came, the event has no balance to tell of.
    Start();
    ASSERT_TRUE(RunUntil([&] { return Event() != nullptr; }, 30));
    ASSERT_EQ(Event()->GetSegmentBalance(), nullptr);
    ClearEvents();
    PreparationWidgetAnalytics::WidgetShow(*Event(), PreparationWidgetType::progress, 2, 5, true);
    ASSERT_THAT(Events("lo_widget"), SizeIs(1));
    EXPECT_THAT(keys(Events("lo_widget")[0]), testing::UnorderedElementsAre("uid", "lo_type", "module_ver"));

    ASSERT_TRUE(IsPrepared());
    WinLevel();
    ClearEvents();
    // No value below 0 and no boosters unless rewarded; no currency outside the currency mode.
    PreparationWidgetAnalytics::WidgetShow(*Event(), PreparationWidgetType::progress, 2, -1, false);
    PreparationWidgetAnalytics::WidgetAction(*Event(), PreparationWidgetType::promo, PreparationWidgetActionType::open,
                                             1, 5, true);
    const auto shown = Events("lo_widget");
    const auto acted = Events("lo_widget_action");
    ASSERT_THAT(shown, SizeIs(1));
    ASSERT_THAT(acted, SizeIs(1));
    EXPECT_THAT(keys(shown[0]),
                testing::UnorderedElementsAre("uid", "lo_type", "module_ver", "mode", "lo_progress_source", "progress",
                                              "type", "state", "position", "stage"));
    EXPECT_EQ(shown[0].Param("progress"), std::to_string(Event()->EventProgress()));
    EXPECT_EQ(shown[0].Param("type"), "progress");
    EXPECT_EQ(shown[0].Param("state"), "active");
    EXPECT_EQ(shown[0].Param("position"), "2");
    EXPECT_EQ(shown[0].Param("stage"), std::to_string(Event()->Stage()));
    EXPECT_EQ(acted[0].Param("action"), "open");
    EXPECT_EQ(acted[0].Param("type"), "promo");
    EXPECT_EQ(acted[0].Param("value"), "5");
    EXPECT_EQ(acted[0].Param("boosters"), "double_currency");

    // A won event counts its last step as passed and reports itself completed, also once its time is out.
    for (int level = 1, levels = LevelsToWin(); level < levels; ++level) WinLevel();
    ASSERT_TRUE(Event()->EventData().IsWin());
    ClearEvents();
    PreparationWidgetAnalytics::WidgetShow(*Event(), PreparationWidgetType::progress, 0, -1, true);
    ASSERT_THAT(Events("lo_widget"), SizeIs(1));
    EXPECT_EQ(Events("lo_widget")[0].Param("progress"), std::to_string(Event()->EventProgress() + 1));
    EXPECT_EQ(Events("lo_widget")[0].Param("state"), "completed");
    EXPECT_EQ(Events("lo_widget")[0].Param("boosters"), "rewarded");
}

TEST_F(PreparationEventTest, RemindersTakeOneDayEachAndStopWithTheWin) {
    ASSERT_TRUE(StartDefaultEvent());
    auto* notifications =
        static_cast<PreparationEventFeatureNotifications*>(_type->GetFeature<events::IEventTypeFeatureNotifications>());
    // Three weeks from 13:00: a start reminder today, the second day's tomorrow, and those of five, three and one days
    // left.
    const auto planned = notifications->GetNotificationsAt(core::KTime::Now());
    ASSERT_TRUE(planned.has_value());
    const auto ids = [](const std::vector<events::EventNotificationData>& notifications, uint32_t eventId) {
        std::set<DateTime> days;
        std::vector<std::string> found;
        for (const auto& notification : notifications) {
            EXPECT_TRUE(days.insert(core::FromUnixTimestamp(notification.timeUnixSec).Date()).second);
            if (notification.eventId == eventId) found.push_back(notification.notificationId);
        }
        return found;
    };
    // The currency event's last day is today, which the new event's start reminder takes.
    EXPECT_THAT(
        ids(*planned, kDefaultEvent),
        ElementsAre("holiday_notiffication_start_", "holiday_notiffication_1dayleft_", "holiday_notiffication_day_2_",
                    "holiday_notiffication_3daysleft_", "holiday_notiffication_5daysleft_"));
    EXPECT_THAT(ids(*planned, kCurrencyEvent), IsEmpty());
    EXPECT_EQ(planned->front().title, "The holiday is coming!");

    for (int level = 0, levels = LevelsToWin(); level < levels; ++level) WinLevel();
    EXPECT_THAT(ids(*notifications->GetNotificationsAt(core::KTime::Now()), kDefaultEvent), IsEmpty());
}

TEST_F(PreparationEventTest, RemindersFallAtTheirHoursOfTheDay) {
    ASSERT_TRUE(StartDefaultEvent());
    auto* notifications =
        static_cast<PreparationEventFeatureNotifications*>(_type->GetFeature<events::IEventTypeFeatureNotifications>());
    EventPersistantData& record = Event()->EventData().Fields();
    const auto find = [&](DateTime now, std::string_view id) -> std::optional<DateTime> {
        const auto planned = notifications->GetNotificationsAt(now);
        for (const auto& notification : *planned) {
            if (notification.eventId == kDefaultEvent && notification.notificationId == id)
                return core::FromUnixTimestamp(notification.timeUnixSec);
        }
        return std::nullopt;
    };
    const auto day = [](int date, int hour, int minute) { return DateTime::From(2026, 3, date, hour, minute); };

    // The last day's reminder is on the finish day when the event ends after 17:58, else on the day before.
    for (const auto& [finish, expected] :
         {std::pair{day(12, 16, 0), day(11, 17, 58)}, std::pair{day(12, 18, 0), day(12, 17, 58)}}) {
        record.finishTime = core::ToUnixTimestamp(finish);
        EXPECT_EQ(find(kRunning, "holiday_notiffication_1dayleft_"), expected) << finish.ToString();
    }

    // The start's comes an hour from now, kept between 08:30 and 20:58 of the start day.
    record.startTime = core::ToUnixTimestamp(day(10, 5, 0));
    for (const auto& [now, expected] : {std::pair{day(10, 7, 10), std::optional(day(10, 8, 30))},
                                        std::pair{day(10, 19, 58), std::optional(day(10, 20, 58))},
                                        std::pair{day(10, 20, 0), std::optional<DateTime>()},
                                        std::pair{day(10, 23, 30), std::optional<DateTime>()}}) {
        EXPECT_EQ(find(now, "holiday_notiffication_start_"), expected) << now.ToString();
    }
}

TEST_F(PreparationEventTest, AWonEventHoldsTheNextOneBackFromAnyLevelProgress) {
    ASSERT_TRUE(StartDefaultEvent());
    ASSERT_TRUE(StartAnyLevelEvents({901, 902}));
    auto* anyLevels = _type->GetFeature<events::IEventTypeFeatureAnyLevels>();
    // The framework passes levels with their data; the form without it counts nothing.
    anyLevels->AnyLevelCompleted("", 0, 0);
    EXPECT_EQ(Event(901)->EventProgress(), 0);
    anyLevels->AnyLevelCompleted("", 0, 0, std::any());
    EXPECT_EQ(Event(901)->EventProgress(), 1);
    EXPECT_EQ(Event(902)->EventProgress(), 1);
    // A mode the feature does not count is ignored.
    anyLevels->AnyLevelCompleted("", 2, 0, std::any());
    EXPECT_EQ(Event(902)->EventProgress(), 1);
    // The level that wins the first still counts for the second; from then on the won one holds it back.
    Event(901)->ProgressStrategy().AddProgress(LevelsToWin(901) - 2);
    anyLevels->AnyLevelCompleted("", 0, 0, std::any());
    EXPECT_TRUE(Event(901)->EventData().IsWin());
    EXPECT_EQ(Event(902)->EventProgress(), 2);
    anyLevels->AnyLevelCompleted("", 0, 0, std::any());
    anyLevels->AnyLevelStarted("", 0, 0);
    EXPECT_EQ(Event(902)->EventProgress(), 2);
}

// A gradually launched event still held back holds the one after it back as well, until its own conditions pass.
TEST_F(PreparationEventTest, AGraduallyLockedEventHoldsTheNextOneBackFromAnyLevelProgress) {
    _adapters.gradual = &_gradual;
    ASSERT_TRUE(StartDefaultEvent());
    ASSERT_TRUE(StartAnyLevelEvents({901, 902}));
    for (const uint32_t id : {kDefaultEvent, 902u}) Event(id)->EventData().SetFlag(EventFlags::GradualConditionsPassed);
    ASSERT_TRUE(Event(901)->HasGradualConditionsPending());
    ASSERT_FALSE(Event(902)->HasGradualConditionsPending());

    auto* anyLevels = _type->GetFeature<events::IEventTypeFeatureAnyLevels>();
    anyLevels->AnyLevelStarted("", 0, 0);
    anyLevels->AnyLevelCompleted("", 0, 0, std::any());
    EXPECT_EQ(Event(901)->EventProgress(), 0);
    EXPECT_EQ(Event(902)->EventProgress(), 0);

    Event(901)->EventData().SetFlag(EventFlags::GradualConditionsPassed);
    anyLevels->AnyLevelCompleted("", 0, 0, std::any());
    EXPECT_EQ(Event(901)->EventProgress(), 1);
    EXPECT_EQ(Event(902)->EventProgress(), 1);
}

// With the clock set back before the start of an any-level event that had begun, a level won counts nothing for it;
// from the start on it counts again.
TEST_F(PreparationEventTest, ALevelPlayedBeforeTheStartOfAnAnyLevelEventCountsNothingForIt) {
    ASSERT_TRUE(StartDefaultEvent());
    ASSERT_TRUE(StartAnyLevelEvents({901}));
    auto* anyLevels = _type->GetFeature<events::IEventTypeFeatureAnyLevels>();
    anyLevels->AnyLevelCompleted("", 0, 0, std::any());
    ASSERT_EQ(Event(901)->EventProgress(), 1);

    const uint32_t start = Event(901)->EventData().Fields().startTime;
    Clock::Skip(core::FromUnixTimestamp(start) - Event(901)->DatesClock().Now() - TimeSpan::FromHours(1));
    anyLevels->AnyLevelCompleted("", 0, 0, std::any());
    EXPECT_EQ(Event(901)->EventProgress(), 1);

    Clock::Skip(TimeSpan::FromHours(1) + TimeSpan::FromSeconds(1));
    RunFrames(3);
    anyLevels->AnyLevelCompleted("", 0, 0, std::any());
    EXPECT_EQ(Event(901)->EventProgress(), 2);
}

// An event that the clock puts before its start counts nothing, but, won, it still holds back the one after it.
TEST_F(PreparationEventTest, AWonEventBeforeItsStartStillHoldsTheNextOneBack) {
    ASSERT_TRUE(StartDefaultEvent());
    ASSERT_TRUE(StartAnyLevelEvents({901, 902}));
    Event(901)->ProgressStrategy().AddProgress(LevelsToWin(901));
    ASSERT_TRUE(Event(901)->EventData().IsWin());
    const uint32_t start = Event(902)->EventData().Fields().startTime;
    Event(901)->EventData().Fields().startTime = start + 3600;
    Clock::Skip(core::FromUnixTimestamp(start) - Event(902)->DatesClock().Now() + TimeSpan::FromMinutes(30));
    ASSERT_TRUE(Event(901)->IsBeforeStart());
    ASSERT_FALSE(Event(902)->IsBeforeStart());

    auto* anyLevels = _type->GetFeature<events::IEventTypeFeatureAnyLevels>();
    anyLevels->AnyLevelCompleted("", 0, 0, std::any());
    EXPECT_EQ(Event(902)->EventProgress(), 0);
}

TEST_F(PreparationEventTest, CurrencyEarnedInLevelsIsSpentOnStepsWhenTheScreenOpens) {
    Clock::SetManual(kCurrencyRunning);
    Start();
    ASSERT_TRUE(IsPrepared(kCurrencyEvent));
    PreparationEvent& event = *Event(kCurrencyEvent);
    PreparationEventProgressCurrencyController& currency = event.Currency();
    // The balance's start value, spent at once on the first step of 30.
    EXPECT_EQ(currency.CurrentBalance(), 20u);
    ASSERT_TRUE(_type->Ui().OpenEventScreen(kCurrencyEvent, "banner", false));
    EXPECT_EQ(event.EventProgress(), 20);
    EXPECT_EQ(currency.CurrentBalance(), 0u);

    // A won level of mode 0 and difficulty 1 pays 15; a mode that the table lacks takes mode 0's first.
    auto* anyLevels = _type->GetFeature<events::IEventTypeFeatureAnyLevels>();
    ClearEvents();
    anyLevels->AnyLevelCompleted("", 0, 1, std::any());
    EXPECT_EQ(currency.CurrentBalance(), 15u);
    EXPECT_EQ(currency.LastAnyLevelIncome(), 15u);
    const auto got = Sent("lo_currency_got", kCurrencyEvent);
    ASSERT_THAT(got, SizeIs(1));
    EXPECT_EQ(got[0].Param("value"), "15");
    EXPECT_EQ(got[0].Param("currency_count"), "15");
    EXPECT_EQ(got[0].Param("source"), "0");
    // A level about to be lost shows what it would have paid, and pays nothing.
    anyLevels->AnyLevelPreLose("", 0, 1, std::any());
    EXPECT_EQ(currency.LastAnyLevelPreLoseIncome(), 15u);
    EXPECT_EQ(currency.CurrentBalance(), 15u);
    ASSERT_TRUE(_type->Ui().OpenEventScreen(kCurrencyEvent, "banner", false));
    EXPECT_EQ(event.EventProgress(), 35);
    EXPECT_THAT(Sent("lo_stage_finish", kCurrencyEvent), SizeIs(1));
    EXPECT_EQ(std::get<2>(event.EventData().GetCurrencyData()), 35u);
    // A purchase over the balance fails and leaves the balance and both totals as they were.
    EXPECT_FALSE(currency.TryPurchase(1, true));
    EXPECT_EQ(event.EventData().GetCurrencyData(), std::make_tuple(0u, 35u, 35u));

    // A level earns its mode and difficulty's payment, else mode 0's, else the first.
    const std::vector<BalancePaymentItem> payments = {{0, 2, 10}, {2, 3, 30}};
    EXPECT_EQ(PreparationEventProgressCurrencyController::GetPaymentData(payments, 2, 2)->value, 10u);
    EXPECT_EQ(PreparationEventProgressCurrencyController::GetPaymentData(payments, 2, 3)->value, 30u);
    EXPECT_EQ(PreparationEventProgressCurrencyController::GetPaymentData({{2, 3, 30}, {1, 1, 5}}, 4, 1)->value, 30u);
    EXPECT_EQ(PreparationEventProgressCurrencyController::GetPaymentData({}, 0, 0), nullptr);

    // Scaled incomes round as the caller asks.
    struct Case {
        float coefficient;
        RoundLogic round;
        bool forceOne;
        uint32_t value;
        uint32_t income;
    };
    for (const Case& test :
         {Case{0.25f, RoundLogic::FloorToInt, true, 2, 1}, Case{0.25f, RoundLogic::FloorToInt, false, 2, 0},
          Case{0.5f, RoundLogic::RoundToInt, false, 5, 2}, Case{0.5f, RoundLogic::RoundToInt, false, 7, 4},
          Case{0.5f, RoundLogic::CeilToInt, false, 5, 3}}) {
        EventPreparationLevelAdditionalData data;
        data.currencyLevelData = PreparationEventCurrencyLevelData{test.coefficient, test.round, test.forceOne};
        const BalancePaymentItem payment{0, 0, test.value};
        EXPECT_EQ(currency.CalculateIncome(std::any(data), &payment), test.income) << test.value;
    }

    // The finish report counts what was earned, what is left and what went on steps.
    currency.AddCurrency(7, "0", false);
    const platform::AnalyticsParams finish = event.GetFinishEventAdditions();
    const auto param = [&](std::string_view key) {
        const auto found = std::ranges::find(finish, key, &platform::AnalyticsParams::value_type::first);
        return found == finish.end() ? std::string("missing") : found->second.JsonText();
    };
    EXPECT_EQ(param("mode"), "\"active\"");
    EXPECT_EQ(param("lo_progress_source"), "\"cross_levels\"");
    EXPECT_EQ(param("score_earned"), "0");
    EXPECT_EQ(param("currency_earned_total"), "42");
    EXPECT_EQ(param("currency_left_total"), "7");
    EXPECT_EQ(param("currency_spent_total"), "35");
}

TEST_F(PreparationEventTest, AWinningPurchasePaysOnlyWhatTheLastStepsTakeAndKeepsTheRest) {
    Clock::SetManual(kCurrencyRunning);
    Start();
    ASSERT_TRUE(IsPrepared(kCurrencyEvent));
    PreparationEvent& event = *Event(kCurrencyEvent);
    ASSERT_TRUE(_type->Ui().OpenEventScreen(kCurrencyEvent, "banner", false));
    const int32_t from = event.EventProgress();
    const RewardInfo& last = *event.GetSegmentBalance()->LastReward();
    ASSERT_LT(from, last.eventProgressTo);
    size_t passing = 0;
    for (const RewardInfo& reward : event.GetSegmentBalance()->rewardsInfo) passing += reward.eventProgressTo >= from;
    ClearEvents();

    // Far more than the steps left need: the purchase stops at the last step's end.
    constexpr uint32_t kHeld = 100000;
    event.Currency().SetCurrency(kHeld);
    const uint32_t needed = static_cast<uint32_t>(last.eventProgressTo - from + 1);
    ASSERT_TRUE(_type->Ui().OpenEventScreen(kCurrencyEvent, "banner", false));
    EXPECT_TRUE(event.EventData().IsWin());
    EXPECT_EQ(event.EventData().State(), State::Completed);
    EXPECT_EQ(event.EventProgress(), last.eventProgressTo);
    EXPECT_EQ(event.Currency().CurrentBalance(), kHeld - needed);
    const auto stages = Sent("lo_stage_finish", kCurrencyEvent);
    ASSERT_THAT(stages, SizeIs(passing));
    EXPECT_EQ(stages.back().Param("stage"), std::to_string(last.index + 1));
    EXPECT_EQ(stages.back().Param("level_num"), std::to_string(last.eventProgressTo + 1));

    // A won event takes no more progress and spends nothing.
    EXPECT_EQ(event.ProgressStrategy().AddProgress(5), 0u);
    EXPECT_EQ(event.Currency().CurrentBalance(), kHeld - needed);
}

TEST_F(PreparationEventTest, TheFrameworkHearsOfPlayableEventsAndCountsOnlyThoseThatFinished) {
    ASSERT_TRUE(StartDefaultEvent());
    ASSERT_TRUE(IsLoaded(kDefaultEvent));
    ASSERT_TRUE(HasEvents());
    SubControllerProcessor& processor = _type->Processor();
    const auto playable = [&] {
        std::vector<std::pair<uint32_t, uint32_t>> found;
        const std::vector<events::EventPlayInfo> infos = processor.GetEventsInfos().value();
        for (const events::EventPlayInfo& info : infos) {
            EXPECT_EQ(info.eventTypeId, kEventTypeId);
            found.emplace_back(info.eventId, info.availableLevels.at(0));
        }
        return found;
    };
    // Only the running event plays; the ended one, still live for its popup, does not.
    const auto levels = static_cast<uint32_t>(Event()->GetSegmentBalance()->levels.size());
    EXPECT_THAT(playable(), ElementsAre(std::pair(kDefaultEvent, levels)));
    EXPECT_EQ(processor.GetEventsInfos()->at(0).levelsMode, events::EventLevelMode::Self);
    EXPECT_EQ(processor.GetEventsInfos()->at(0).finishDateUnixSec, Event()->EventData().Fields().finishTime);
    WinLevel();
    EXPECT_THAT(playable(), ElementsAre(std::pair(kDefaultEvent, levels - 1)));

    const uint32_t finished = processor.GetFinishedEventsCount(events::EventFinishFilter::All);
    EXPECT_EQ(processor.GetFinishedEventsCount(events::EventFinishFilter::Win), 0u);
    // A configuration without them: the finished one ends and still counts, the running one only disappears.
    const std::vector<MasterConfigEvent> none;
    _type->SetEvents(&none);
    EXPECT_EQ(Event(), nullptr);
    EXPECT_EQ(processor.GetFinishedEventsCount(events::EventFinishFilter::All), finished);
    EXPECT_FALSE(processor.GetEventsInfos().has_value()) << "no live event gives nothing, not an empty list";
}

TEST_F(PreparationEventTest, AnEventsSoundsCarryItsMarkerAndRegisterOncePerPackage) {
    SubControllerSounds sounds;
    EXPECT_EQ(SubControllerSounds::GetMarker(7, EventPackageType::Banner), "_7_1");
    const auto settings = std::make_shared<sound::SoundEngineSettingsDynamic>(
        std::vector<sound::SoundModel>{{.id = std::string(SubControllerSounds::kClickSoundId)}});
    sounds.AddSettings(7, EventPackageType::Banner, settings);
    sounds.AddSettings(7, EventPackageType::Banner, settings);
    EXPECT_TRUE(sounds.HasSound(7, EventPackageType::Banner, SubControllerSounds::kClickSoundId));
    EXPECT_FALSE(sounds.HasSound(7, EventPackageType::Resources, SubControllerSounds::kClickSoundId));
    EXPECT_FALSE(sounds.HasSound(8, EventPackageType::Banner, SubControllerSounds::kClickSoundId));
    sounds.RemoveSettings(7, EventPackageType::Banner);
    EXPECT_FALSE(sounds.HasSound(7, EventPackageType::Banner, SubControllerSounds::kClickSoundId));
}

// The popups of an event whose banner is gone load only its Resources, which carry the click too; an event that ends
// under its popup takes both, and the game's click stands in.
TEST_F(PreparationEventTest, TheClickIsTheBannersOrTheResourcesOrTheGames) {
    SubControllerSounds sounds;
    const auto settings = std::make_shared<sound::SoundEngineSettingsDynamic>(
        std::vector<sound::SoundModel>{{.id = std::string(SubControllerSounds::kClickSoundId)}});
    const auto missesTheEventsClick = [] {
        return std::ranges::any_of(Problems::All(), [](const std::string& problem) {
            return problem.find(SubControllerSounds::kClickSoundId) != std::string::npos;
        });
    };
    // Registered one after the other: none, then the Resources, then the Banner's too.
    for (const std::optional<EventPackageType> added :
         {std::optional<EventPackageType>(), std::optional(EventPackageType::Resources),
          std::optional(EventPackageType::Banner)}) {
        Problems::Clear();
        if (added) sounds.AddSettings(7, *added, settings);
        sounds.PlayClickSound(7);
        EXPECT_FALSE(missesTheEventsClick()) << (added ? static_cast<int>(*added) : 0);
    }
    Problems::Clear();
}

TEST_F(PreparationEventTest, AGraduallyLaunchedEventStaysLockedAcrossARestartUntilItsConditionsAreReached) {
    // The currency event, which earns currency.
    Clock::SetManual(kCurrencyRunning);
    _adapters.gradual = &_gradual;
    const auto locked = [&](uint32_t id) {
        PreparationEvent& event = *Event(id);
        return event.HasGradualConditionsPending() &&
               event.GetWidgetState() == EventPreparationWinScreenWidgetState::Locked;
    };
    Start();
    ASSERT_TRUE(IsLoaded(kCurrencyEvent));
    EXPECT_TRUE(locked(kCurrencyEvent));
    // A run that finds the packages on disk holds it back as well.
    Restart();
    ASSERT_TRUE(IsLoaded(kCurrencyEvent));
    ASSERT_TRUE(IsPrepared(kCurrencyEvent));
    EXPECT_TRUE(locked(kCurrencyEvent));
    // Until it unlocks, an event earns no currency.
    auto* anyLevels = _type->GetFeature<events::IEventTypeFeatureAnyLevels>();
    PreparationEventProgressCurrencyController& currency = Event(kCurrencyEvent)->Currency();
    const uint32_t balance = currency.CurrentBalance();
    anyLevels->AnyLevelCompleted("", 0, 1, std::any());
    EXPECT_EQ(currency.CurrentBalance(), balance);

    _gradual.Unlock();
    for (const uint32_t id : {kCurrencyEvent}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Event(id)->HasGradualConditionsPending());
        EXPECT_TRUE(Event(id)->CanShowBanner());
        // The player never saw a lock, so no unlock animation waits.
        EXPECT_TRUE(Event(id)->EventData().HasFlag(EventFlags::GradualAnimationShown |
                                                   EventFlags::GradualBannerAnimationShown));
        EXPECT_EQ(Event(id)->GetWidgetState(), EventPreparationWinScreenWidgetState::Active);
    }
    anyLevels->AnyLevelCompleted("", 0, 1, std::any());
    EXPECT_EQ(currency.CurrentBalance(), balance + 15);
}

TEST_F(PreparationEventTest, TheFirstTapOnTheBannerWidgetOrPromoReportsItsOwnPartOfTheFirstStep) {
    using Click = void (events::CommonEventOnboardingController::*)();
    const std::pair<Click, const char*> cases[] = {{&events::CommonEventOnboardingController::BannerClick, "1.1"},
                                                   {&events::CommonEventOnboardingController::WidgetClick, "1.2"},
                                                   {&events::CommonEventOnboardingController::PromoPopupClick, "1.3"}};
    const events::AnalyticsEventMeta meta(7, "holiday", "2.12.7");
    for (const auto& [click, step] : cases) {
        SCOPED_TRACE(step);
        ClearEvents();
        uint32_t stored = 0;
        events::CommonEventOnboardingController onboarding(
            meta, 0, Callback<uint32_t>(Owner::Forever(), [&](uint32_t value) { stored = value; }));
        (onboarding.*click)();
        // Only the first tap counts, whichever it is.
        onboarding.BannerClick();
        onboarding.PromoPopupClick();
        ASSERT_THAT(Events("lo_onboarding"), SizeIs(1));
        EXPECT_EQ(Events("lo_onboarding")[0].Param("step"), step);
        EXPECT_EQ(Events("lo_onboarding")[0].Param("total_steps"), "6");
        EXPECT_EQ(stored, 1u);
        onboarding.OpenEventScreen();
        EXPECT_EQ(Events("lo_onboarding").back().Param("step"), "2");
    }
}

TEST_F(PreparationEventTest, AnEventWonAfterItsTimeStaysFinishedAndStillGetsItsAwardAndWinPopup) {
    ASSERT_TRUE(StartDefaultEvent());
    Clock::Skip(kRunningLeft + TimeSpan::FromHours(1));
    _type->OnSessionStateChanged(platform::QuilSessionState::started);
    ASSERT_EQ(Event()->EventData().State(), State::Finished);
    for (int level = 0, levels = LevelsToWin(); level < levels; ++level) WinLevel();
    EXPECT_EQ(Event()->EventData().State(), State::Finished);
    EXPECT_TRUE(Event()->EventData().IsWin());
    EXPECT_THAT(Sent("lo_reward_claim", kDefaultEvent), SizeIs(1));
    ASSERT_TRUE(_type->Ui().TryShowPopup({}));
    EXPECT_THAT(_screens.log, ElementsAre("win"));
    _screens.winEvent->FinishWinPopupClosed();
    EXPECT_EQ(Sent("lo_finish", kDefaultEvent).back().Param("reason"), "win");
}

TEST_F(PreparationEventTest, AByTimeEventShowsItsWinPopupOnceAndEndsAsWonOnlyWhenItsTimeIsUp) {
    ASSERT_TRUE(StartDefaultEvent());
    for (int level = 0, levels = LevelsToWin(); level < levels; ++level) WinLevel();
    PreparationEvent& event = *Event();
    ASSERT_EQ(event.EventData().State(), State::Completed);
    // The shipped balance's default finish mode ends on the win as well as on the time.
    EXPECT_EQ(event.FinishEventStrategy().Type(), FinishEventStrategyType::ByTimeAndWin);
    ByTimeFinishEventStrategy byTime(event);
    // Its win popup leaves the banner and the event as they are.
    byTime.FinishWinPopupOpened();
    byTime.FinishWinPopupClosed();
    EXPECT_FALSE(event.EventData().IsBannerHidden());
    EXPECT_EQ(Event(), &event);
    // Once shown it is not offered again, and the event runs on where the win-and-time ending would end it.
    event.EventData().Fields().needSkipFinishPopup = true;
    EXPECT_FALSE(byTime.TryShowFinishWinPopup({}));
    EXPECT_EQ(Event(), &event);
    EXPECT_THAT(Sent("lo_finish", kDefaultEvent), IsEmpty());
    byTime.FinishLosePopupOpened();
    EXPECT_TRUE(event.EventData().IsBannerHidden());
    // Past its time it skips the lose popup and ends as won.
    Clock::Skip(kRunningLeft + TimeSpan::FromHours(1));
    ASSERT_TRUE(RunUntil([&] { return event.EventData().State() == State::Finished; }, 5));
    EXPECT_FALSE(byTime.TryShowFinishLosePopup({}));
    EXPECT_THAT(_screens.log, testing::Not(testing::Contains("lose")));
    EXPECT_EQ(Event(), nullptr);
    ASSERT_THAT(Sent("lo_finish", kDefaultEvent), SizeIs(1));
    EXPECT_EQ(Sent("lo_finish", kDefaultEvent)[0].Param("reason"), "win");
}

TEST_F(PreparationEventTest, AfterAnUpgradeFromTooOldAVersionTheKeptPackagesAreFetchedAgain) {
    const auto loaded = [&] { return Event() && Event()->Packages().IsAllPackagesLoaded(); };
    for (const auto& [stored, fetched] : {std::pair{"2.7.9", true}, std::pair{"2.8.0", false}}) {
        SCOPED_TRACE(stored);
        ASSERT_TRUE(StartDefaultEvent());
        ASSERT_TRUE(RunUntil(loaded, 30));
        // A later configuration of the run stores what the events were given.
        std::vector<MasterConfigEvent> config;
        for (PreparationEvent* event : _type->LiveEvents()) config.push_back(event->Config());
        _type->SetEvents(&config);
        ASSERT_TRUE(_type->Storage().HasStoredConfig(kDefaultEvent));
        _type->Storage().Module().SetVersion(stored);
        _type->Storage().Module().Save();
        Restart();
        ASSERT_TRUE(RunUntil(loaded, 30));
        // Whichever event asks first fetches a package that events share.
        EXPECT_EQ(Events("lo_package_download_success").empty(), !fetched);
        EXPECT_EQ(_type->Storage().Module().Version(), kModuleVersion);
        // The second case starts afresh.
        StopType();
        std::filesystem::remove_all(core::ApplicationUtils::OpsSaveDirectory());
    }
}

TEST_F(PreparationEventTest, ScorePointsOfTheCountedModesMoveAScorePointsEventAndItsLevelsCountNone) {
    ASSERT_TRUE(StartDefaultEvent());
    PreparationEvent& event = *Event();
    EventDataController& data = event.EventData();
    data.SetLevelsMode(data.Fields().balanceIndex, LevelsMode::ScorePoints);
    event.SetLevelsStrategy();
    ASSERT_EQ(event.ProgressStrategy().Type(), LevelsStrategyType::ScorePoints);
    ClearEvents();

    // The game counts no mode's points; a feature that counts mode 0's passes them on.
    _type->FeatureScorePoints()->LevelScorePointsAchieved("", 0, 0, 3, std::any());
    EXPECT_EQ(event.EventProgress(), 0);
    PreparationEventFeatureScorePoints points(*_type, {0});
    auto* anyLevels = _type->GetFeature<events::IEventTypeFeatureAnyLevels>();
    points.LevelScorePointsAchieved("", 0, 0, 3, std::any());
    EXPECT_EQ(event.EventProgress(), 3);
    points.LevelScorePointsAchieved("", 1, 0, 3, std::any());
    anyLevels->AnyLevelCompleted("", 0, 0, std::any());
    EXPECT_EQ(event.EventProgress(), 3) << "only points move it, and only those of the counted modes";
    // The first step ends at progress 1: passing it reports the points as the progress source.
    const auto stages = Sent("lo_stage_finish", kDefaultEvent);
    ASSERT_THAT(stages, SizeIs(1));
    EXPECT_EQ(stages[0].Param("lo_progress_source"), "cross_levels_score");
    EXPECT_EQ(stages[0].Param("level_num"), "2");
}

// A module record that no copy gives back is made anew and costs no ended event its end, also where the save is from
// before the ends were kept apart.
TEST_F(PreparationEventTest, AnEndedEventShowsItsBannerOnlyIfSeenPricesNoLevelAboutToBeLostAndHoldsNoPointsBack) {
    ASSERT_TRUE(StartDefaultEvent());
    ASSERT_TRUE(IsLoaded(kEndedEvent));
    PreparationEvent& ended = *Event(kEndedEvent);
    ASSERT_EQ(ended.EventData().State(), State::Finished);
    // Its balance, as a screen opened over its lose popup would have it.
    ASSERT_TRUE(ended.Packages().Balance().TrySetBalance());
    ASSERT_TRUE(ended.IsCurrencyMode());
    ASSERT_EQ(_type->LiveEvents().front(), &ended) << "it is visited first";

    // Ended, its banner shows only where the player has seen it.
    EXPECT_FALSE(ended.CanShowBanner());
    ended.OnShowBanner();
    EXPECT_TRUE(ended.CanShowBanner());

    // A level about to be lost is priced only for running events.
    auto* anyLevels = _type->GetFeature<events::IEventTypeFeatureAnyLevels>();
    anyLevels->AnyLevelPreLose("", 0, 1, std::any());
    EXPECT_EQ(ended.Currency().LastAnyLevelPreLoseIncome(), 0u);

    // Points pass a won event by, where any-level progress stops at it.
    ended.EventData().SetFlag(EventFlags::IsWin);
    PreparationEvent& running = *Event();
    EventDataController& data = running.EventData();
    data.SetLevelsMode(data.Fields().balanceIndex, LevelsMode::ScorePoints);
    running.SetLevelsStrategy();
    PreparationEventFeatureScorePoints points(*_type, {0});
    points.LevelScorePointsAchieved("", 0, 0, 3, std::any());
    EXPECT_EQ(running.EventProgress(), 3);
}

TEST_F(PreparationEventTest, AModuleRecordLostInEveryCopyLeavesAWonEventWon) {
    ASSERT_TRUE(StartDefaultEvent());
    // One level past the win.
    for (int level = 0, levels = LevelsToWin() + 1; level < levels; ++level) WinLevel();
    ASSERT_TRUE(_type->Ui().TryShowPopup({}));
    _screens.winEvent->FinishWinPopupClosed();
    ASSERT_EQ(Event(), nullptr);
    const std::filesystem::path folder = ModuleFolder();

    Kill();
    ASSERT_GT(Damage(folder, "finished_events", false), 0);
    Start();
    ASSERT_TRUE(HasEvents());
    EXPECT_EQ(Event(), nullptr);

    Kill();
    ASSERT_GT(Damage(folder, "common_data", true), 0);
    Start();
    ASSERT_TRUE(HasEvents());
    EXPECT_EQ(Event(), nullptr);
    EXPECT_TRUE(_type->Storage().Module().IsEventFullyFinished(kDefaultEvent));
    EXPECT_THAT(States(kDefaultEvent), IsEmpty());
    StopType();
}

// The tutorial seen, the play button pressed and the promo shown stay so when the module record is lost, also where
// the save is from before the marks kept them.
TEST_F(PreparationEventTest, AModuleRecordLostInEveryCopyKeepsWhatThePlayerHasSeen) {
    Start();
    EventsDataController& module = _type->Storage().Module();
    module.SetTutorialPopUpShown();
    module.SetAdditionalFlags(module.AdditionalFlags() | ModuleFlags::IsPromoPopupShown);
    module.Save();
    const std::filesystem::path folder = ModuleFolder();
    Kill();
    ASSERT_GT(Damage(folder, "finished_events", false), 0);
    Start();
    _type->Storage().Module().SetPlayButtonPressed();
    _type->Storage().Module().Save();

    Kill();
    ASSERT_GT(Damage(folder, "common_data", true), 0);
    Start();
    EventsDataController& anew = _type->Storage().Module();
    EXPECT_TRUE(anew.IsNew());
    EXPECT_TRUE(anew.IsTutorialPopUpShown());
    EXPECT_TRUE(anew.IsPlayButtonPressed());
    EXPECT_EQ(anew.AdditionalFlags(), ModuleFlags::IsPromoPopupShown);
    StopType();
}

}  // namespace
}  // namespace veltrix::preparation
