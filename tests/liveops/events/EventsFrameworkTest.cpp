/*
 * Runs the live events framework against a local server, with a manual clock, injected faults and
 * real files, and checks what event types, askers and analytics get to hear. A test starts the
 * controller with fake event types; the configuration comes from the cache or the server, its
 * events go to their types, and the types ask for packages that the downloader fetches from a list
 * of CDN bases. Controller, server, files and reported events belong to the fixture, so a test
 * must clear the recorded events and requests before it counts new ones. Restarting drops the
 * controller but keeps the downloaded files, which is how the cache and pending updates are
 * exercised. Faults have to be set before the request they should hit, and many checks for silence
 * first run some frames so that a wrong request has time to show up.
 */
#include <functional>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/files/File.h"
#include "core/files/FileSeam.h"
#include "core/files/Path.h"
#include "core/hashing/CrcCalculator.h"
#include "engine/base/Clock.h"
#include "engine/scene/Application.h"
#include "liveops/events/EventLinks.h"
#include "liveops/events/EventsController.h"
#include "liveops/events/EventsCoreSerializer.h"
#include "liveops/events/packages/BalanceVariantsUtils.h"
#include "liveops/events/packages/CommonEventPackageRules.h"
#include "liveops/events/packages/CommonEventPackagesController.h"
#include "liveops/events/packages/CommonEventPackagesInitialSelector.h"
#include "liveops/events/packages/PackagesUtils.h"
#include "liveops/events/packages/PathFilesUtils.h"
#include "net/kvr/HashValue.h"
#include "net/kvr/KvrWriter.h"
#include "platform/ab/IQuilAbController.h"
#include "platform/config/IConfigController.h"
#include "platform/helpdesk/IQuilZendesk.h"
#include "platform/utils/IQuilUtils.h"
#include "server/Backend.h"
#include "storage/Serializer.h"
#include "support/core/FileFault.h"
#include "support/liveops/events/EventsFrameworkFixture.h"
#include "support/storage/StorageFixture.h"

namespace veltrix::events {
namespace {

using test::Fault;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::Truly;

// Has no states of its own to tell. Its use lies in the events it inherits from the interface,
// which a test raises to play the part of a running event type.
struct TestStates : IEventTypeProviderEventsStates {
    bool IsLevelsValidated(uint32_t) const override { return false; }
    std::optional<std::vector<EventPlayInfo>> GetEventsInfos() const override { return std::nullopt; }
};

/// An event type that fetches each of its events' packages: a package that is present in another version is fetched
/// as a cold update, as the event types do while an event runs on the older one.
class TestEventType final : public Object, public EventTypeControllerBase {
public:
    TestEventType(uint32_t id, std::string name, std::string version)
        : _id(id), _name(std::move(name)), _version(std::move(version)) {}

    std::string EventTypeName() const override { return _name; }
    uint32_t EventTypeId() const override { return _id; }
    std::string Version() const override { return _version; }
    std::string ModuleDirectory() const override { return "com.tolvane.events.test"; }
    IEventTypeProviderBanner* ProviderBanner() override { return nullptr; }
    IEventTypeProviderUi* ProviderUi() override { return nullptr; }
    IEventTypeProviderLevels* ProviderLevels() override { return nullptr; }
    IEventTypeProviderEventsStates* ProviderEventsStates() override { return &_states; }
    // Goes into the configuration request as the list of held events, so a test sets `cached`
    // before the request it wants to look at.
    std::vector<uint32_t> GetCachedEvents() const override { return cached; }

    // Counts each delivery, also one with no list, which is stored as an empty one. Tests wait on
    // `deliveries` to know that a configuration has arrived, and read `received` for its latest
    // content.
    void SetEvents(const std::vector<MasterConfigEvent>* events) override {
        ++deliveries;
        received = events ? *events : std::vector<MasterConfigEvent>();
        // The initialization data is dereferenced without a check, so a delivery with packages
        // must not come before the framework has initialized the type.
        SubControllerPackages& packages = *CoreInitializationData()->packages;
        // The loop runs over the type's own copy, so the package pointers handed on below point
        // into `received` and not into the caller's list.
        for (const MasterConfigEvent& event : received) {
            for (const MasterConfigEventPackage& package : event.packages) {
                // The flag `true` asks for exactly this version and `false` for the package in
                // whatever version. With version 1 stored and version 2 wanted, the answers are no
                // and yes, so the fetch is a cold update. With nothing stored both are no, and the
                // fetch is an ordinary one.
                const bool isUpdate =
                    !packages.IsPackageDownloaded(&package, true) && packages.IsPackageDownloaded(&package, false);
                packages.RequestDownloadPackage(&package, {this, &TestEventType::OnDownloaded},
                                                {event.meta, _name, _version}, isUpdate, false, {});
            }
        }
    }

    void OnSessionStateChanged(platform::QuilSessionState state) override {
        // Calling an empty std::function throws, and most tests leave this one unset.
        if (onSession) onSession(state);
    }

    /// What `CheckIsEnabled` answers.
    bool enabled = true;
    /// What `OnInitialize` answers: drop the type's cached configuration.
    bool asksForClear = false;
    // One entry for each final callback, in order of arrival. The entry does not say which package
    // it belongs to, so tests that read a single result rely on the server offering one package.
    std::vector<PackageCallbackReason> results;
    std::vector<MasterConfigEvent> received;
    int deliveries = 0;
    std::function<void(platform::QuilSessionState)> onSession;
    /// The ids the type holds, for the configuration request.
    std::vector<uint32_t> cached;

private:
    // The framework reaches these two through the base class, so they can stay private here and be
    // steered by the public flags above.
    bool CheckIsEnabled() const override { return enabled; }
    bool OnInitialize() override { return asksForClear; }
    void OnDownloaded(PackageCallbackReason reason) { results.push_back(reason); }

    uint32_t _id;
    std::string _name;
    std::string _version;
    TestStates _states;
};

// Builds a package with one entry, "level_1". The text decides the size, and tests that describe
// such a package by hand take its size from this same function so that both agree.
Bytes LevelsPackage(std::string_view text) {
    return net::KvrWriter().AddText("level_1", text).Build();
}

class EventsFrameworkTest : public test::EventsFrameworkFixture {
protected:
    /// Unless told otherwise, the server offers type 101 one levels package in place of the shipped ones.
    explicit EventsFrameworkTest(bool withShippedPackages = false) {
        // A winter day when the schedule lists one holiday run, in the default mode, whose levels are that package.
        Clock::SetManual(DateTime::From(2025, 12, 30, 15));
        // With the other kinds withdrawn, `packages[0]` of an event of type 101 is its levels
        // package, which many tests below take for granted.
        if (!withShippedPackages) {
            for (const char* kind :
                 {"banner.bundle", "resources.bundle", "localization.kvr", "levels_any.kvr", "levels_currency.kvr"}) {
                Server().Content().Withdraw(std::string("liveops/events/101_") + kind);
            }
        }
        Server().Publish("liveops/events/101_levels.kvr", LevelsPackage("first"));
    }
    // Stands for closing and reopening the game. The controller goes first, since it must not
    // outlive the services that are restarted after it. Files on disk stay, so the next start
    // finds the cached configuration and packages. Events and requests are emptied so that counts
    // begin with the new run.
    void Restart() {
        _controller.reset();
        RestartGame();
        ClearEvents();
        Server().ForgetRequests();
    }

    std::vector<server::Request> ConfigRequests() { return Server().Requests("/api/v2/event_core"); }

    // Failures of downloads and refusals by the back end are reported under this event, while
    // broken or missing data is reported as a handled failure. Tests pick the list that fits the
    // fault.
    std::vector<desktop::AnalyticsEvent> DownloadErrors() const { return Events("lo_download_error"); }
};

TEST_F(EventsFrameworkTest, StartUpReportsEachTypeAndAsksForTheConfigurationWithTheVersions) {
    TestEventType first(101, "test", "1.0.0");
    TestEventType second(107, "other", "2.1.0");
    Start({&first, &second});
    RunUntil([&] { return first.deliveries > 0; });

    const auto availability = Events("lo_availability");
    ASSERT_THAT(availability, SizeIs(2));
    EXPECT_EQ(availability[0].Param("lo_type"), "test");
    EXPECT_EQ(availability[0].Param("state"), "on");
    EXPECT_EQ(availability[1].Param("lo_type"), "other");

    const auto requests = ConfigRequests();
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_EQ(requests[0].headers.Get("X-Quil-Module-Version"), "1.22.1");
    // The versions are joined in the order in which the types were registered, with a semicolon
    // between them.
    EXPECT_EQ(requests[0].headers.Get("X-Quil-Submodule-Version"), "test=1.0.0;other=2.1.0");
    // Storage is empty on this first run, so there is neither a tag to send nor an event held by a
    // type, and both fields are left out.
    EXPECT_FALSE(requests[0].headers.Contains("If-None-Match"));
    EXPECT_FALSE(requests[0].headers.Contains("X-Quil-Cached"));

    // Only the schedule's events of each type, with ids and a start date.
    ASSERT_FALSE(first.received.empty());
    // Type 107 has its own deliveries, so a single event of another type in this list would mean
    // that events are not sorted by type.
    for (const MasterConfigEvent& event : first.received) {
        EXPECT_EQ(event.meta.eventType, 101u);
        EXPECT_NE(event.meta.eventId, 0u);
        EXPECT_GT(event.meta.durationSec, 0u);
        EXPECT_TRUE(event.meta.startConditions.contains(2) || event.meta.startConditions.contains(1));
    }
    EXPECT_THAT(HandledFailures(), IsEmpty());
}

TEST_F(EventsFrameworkTest, OnlyExactlyOneTurnsTheFrameworkOn) {
    for (const char* value : {"0", "2"}) {
        SCOPED_TRACE(value);
        SetRemoteConfig(std::string(R"({"events_core_enabled": )") + value + "}");
        TestEventType type(101, "test", "1.0.0");
        Start({&type});
        // A few frames give an unwanted request the time to reach the server before its absence is
        // checked.
        RunFrames(5);
        EXPECT_FALSE(EventsController::IsEnabled());
        EXPECT_FALSE(EventsController::IsInitialized());
        EXPECT_THAT(Server().Requests("/api/v2/"), IsEmpty());
        // The switch is read when a controller starts, so the second value needs a new one.
        _controller.reset();
    }
}

TEST_F(EventsFrameworkTest, TheClientGivesTheGamesSegmentationAnswerAsAByte) {
    Start({});
    // 0x1FF is 511 and does not fit a byte. The low eight bits remain, which is 0xFF.
    _adapters.segmentationParameter = 0x1FF;
    const auto answer = _controller->Client().GetSegmentationParameter(101);
    // Pins the width of the returned type at compile time. The const comes from the declaration of
    // `answer`, not from the method.
    static_assert(std::is_same_v<decltype(answer), const uint8_t>);
    EXPECT_EQ(answer, 0xFF);
}

TEST_F(EventsFrameworkTest, NoEnabledTypeAsksForNothing) {
    Start({});
    RunFrames(5);
    // A framework without types still counts as initialized. It just has nobody to ask a
    // configuration for.
    EXPECT_TRUE(EventsController::IsInitialized());
    EXPECT_THAT(ConfigRequests(), IsEmpty());
}

TEST_F(EventsFrameworkTest, AMissingSettingsPartTurnsTheFrameworkOff) {
    TestEventType type(101, "test", "1.0.0");
    EventsControllerInitializationManagers managers;
    managers.settings = std::make_shared<EventCoreSettings>();
    // The settings are held as pointers to const, hence the cast. The object itself was created
    // non-const a line earlier, so writing through the cast is well defined.
    std::const_pointer_cast<EventCoreSettings>(managers.settings)->scene = nullptr;
    std::string error;
    EXPECT_FALSE(managers.ValidateManagers(error));
    // The other managers were never filled in, so the message goes on after this point. Only its
    // beginning is compared, which shows that the settings are looked at first and that a null
    // part is named by its path.
    EXPECT_THAT(error, testing::StartsWith("Settings.Scene is null. AdapterUi is null. "));
}

TEST_F(EventsFrameworkTest, ValidationNamesEveryMissingServiceInOrderAndASecondControllerIsNoneOfIt) {
    Start({});
    ASSERT_TRUE(EventsController::IsInitialized());
    EventsController* first = EventsController::Instance();
    // Constructing another controller must not take over the global instance, which still has to
    // be the one the game started.
    const EventsController second;
    EXPECT_EQ(EventsController::Instance(), first);

    // Hands out a full set of services, so that a row has to break only what it wants to see
    // named.
    const auto complete = [&] { return Managers({}); };
    // Each row pairs a function that removes services with the exact text expected. The sentences
    // run together, each ending in a full stop and a space, so the trailing space belongs to the
    // expectation.
    const std::vector<std::pair<std::function<void(EventsControllerInitializationManagers&)>, std::string>> cases = {
        {[](auto&) {}, ""},
        {[](auto& managers) {
             managers.adapterTutorial = nullptr;
             managers.zendesk = nullptr;
         },
         "AdapterTutorial is null. Zendesk is null. "},
        {[](auto& managers) {
             managers.adapterTutorial = nullptr;
             managers.awardsManager = nullptr;
         },
         "AdapterTutorial is null. Awards is null. "},
        // Without the settings its three parts go unasked.
        {[](auto& managers) {
             managers.settings = nullptr;
             managers.widgetSetup = nullptr;
         },
         "Settings is null. WidgetSetup is null. "},
        {[](auto& managers) {
             std::const_pointer_cast<EventCoreSettings>(managers.settings)->network = nullptr;
             std::const_pointer_cast<EventCoreSettings>(managers.settings)->ui = nullptr;
             managers.gradualController = nullptr;
         },
         "Settings.Network is null. Settings.Ui is null. AdapterGradual is null. "},
    };
    for (const auto& [breakManagers, sentences] : cases) {
        // Taken anew for each row, so that the nulls of one row do not show up in the message of
        // the next.
        EventsControllerInitializationManagers managers = complete();
        breakManagers(managers);
        std::string error;
        // Validation succeeds exactly when no sentence is expected. The first row breaks nothing
        // and proves that the full set passes with an empty message.
        EXPECT_EQ(managers.ValidateManagers(error), sentences.empty());
        EXPECT_EQ(error, sentences);
    }
}

TEST_F(EventsFrameworkTest, TheStartSequenceRunsOnceAndASwitchFoundOffStaysOff) {
    SetRemoteConfig(R"({"events_core_enabled": 0})");
    TestEventType type(101, "test", "1.0.0");
    Start({&type});
    SetRemoteConfig(R"({"events_core_enabled": 1})");
    // The switch is on by now, but the start sequence has already run and found it off. The second
    // call must not run it again.
    _controller->Initialize(Managers({&type}));
    RunFrames(5);
    EXPECT_FALSE(EventsController::IsEnabled());
    EXPECT_FALSE(EventsController::IsInitialized());
    // The stored state is created by the start sequence past the switch, so it does not exist
    // here, and callers have to expect null.
    EXPECT_EQ(_controller->CoreData(), nullptr);
    EXPECT_THAT(ConfigRequests(), IsEmpty());
}

/// Notes the widget set-up it is handed.
struct WidgetsLog final : IEventTypeFeatureWinScreenWidgets {
    void SetupWidgetLogic(const std::vector<widgets::QuilWidgetSetup>& setup) override {
        // Notes the number of set-ups in the call and not their content. That is enough to tell
        // which feature object was called and that it got the full list.
        setups.push_back(setup.size());
    }
    std::vector<WinScreenWidgetPair> GetWidgets(int32_t) const override { return {}; }
    std::vector<size_t> setups;
};

// Types that ask at start for their configuration to be dropped are held back from the cached copy, the request goes
// out without a tag, and its answer lifts the hold; a type switched off takes no part in any of it.
TEST_F(EventsFrameworkTest, TypesThatAskForAClearWaitForTheUntaggedAnswerAndAnOffTypeForNothing) {
    {
        TestEventType type(101, "test", "1.0.0");
        TestEventType other(107, "other", "1.0.0");
        Start({&type, &other});
        ASSERT_TRUE(RunUntil([&] { return type.deliveries > 0 && other.deliveries > 0; }));
    }
    Restart();
    TestEventType type(101, "test", "1.0.0");
    TestEventType other(107, "other", "1.0.0");
    TestEventType off(108, "off", "1.0.0");
    // The third type asks for the clear as well, but being off it must not be listed among the
    // held types.
    type.asksForClear = other.asksForClear = off.asksForClear = true;
    off.enabled = false;
    // Of two features under one interface the later counts; the set-up goes only to a type that the game has one for.
    const auto replaced = std::make_shared<WidgetsLog>();
    const auto widgets = std::make_shared<WidgetsLog>();
    const auto otherWidgets = std::make_shared<WidgetsLog>();
    // Both objects go in under the same interface, and the checks below expect the first one to
    // hear nothing.
    type.AddFeature<IEventTypeFeatureWinScreenWidgets>(replaced);
    type.AddFeature<IEventTypeFeatureWinScreenWidgets>(widgets);
    other.AddFeature<IEventTypeFeatureWinScreenWidgets>(otherWidgets);
    // Two set-ups for type 101 and none for 107, so one feature is called once with a list of two
    // and the other is not called.
    _widgets[101] = {widgets::QuilWidgetSetup{}, widgets::QuilWidgetSetup{}};
    Start({&other, &off, &type});

    EXPECT_THAT(widgets->setups, ElementsAre(2u));
    EXPECT_THAT(replaced->setups, IsEmpty());
    EXPECT_THAT(otherWidgets->setups, IsEmpty());
    // The order is that of registration: 107 was handed over first, then the type that is off,
    // then 101.
    EXPECT_THAT(_controller->CoreData()->Data().prunedTypeIds, ElementsAre(107u, 101u));
    EXPECT_TRUE(_controller->CoreData()->Etag().empty());
    // In an ordinary second start the cached copy is delivered before the start returns. A count
    // of 0 right here shows that the hold works.
    EXPECT_EQ(type.deliveries, 0);
    EXPECT_EQ(other.deliveries, 0);
    // A type that is off is not initialized, so its file provider has no directory. The enabled
    // type has its own at the end of the test.
    EXPECT_TRUE(off.BinaryFilesProvider().ModuleDirectory().empty());

    ASSERT_TRUE(RunUntil([&] { return type.deliveries > 0 && other.deliveries > 0; }));
    // The restart emptied the request list, so entry 0 is the first request of this run. It has no
    // tag because asking for a clear drops the stored one, and with a tag the server could answer
    // that nothing changed and send no content.
    EXPECT_FALSE(ConfigRequests().at(0).headers.Contains("If-None-Match"));
    EXPECT_THAT(_controller->CoreData()->Data().prunedTypeIds, IsEmpty());
    EXPECT_FALSE(type.received.empty());
    EXPECT_EQ(off.deliveries, 0);
    EXPECT_EQ(type.BinaryFilesProvider().ModuleDirectory(), "com.tolvane.events.test");
}

TEST_F(EventsFrameworkTest, TheConfigurationRequestNamesTheGameAndTheEnabledTypesAndANewOneAbortsTheLast) {
    _adapters.bannerType = "wide";
    TestEventType type(101, "A", "1.0.0");
    TestEventType off(108, "off", "3.0.0");
    TestEventType other(107, "B", "2.1.0");
    off.enabled = false;
    Start({&type, &off, &other});
    ASSERT_TRUE(RunUntil([&] { return type.deliveries > 0; }));
    const auto requests = ConfigRequests();
    ASSERT_THAT(requests, SizeIs(1));
    const net::HttpHeaders& headers = requests[0].headers;
    const std::string kaid = Service<platform::IQuilAppController>().Kaid();
    // Rebuilt from the same service that the request reads, joined by commas, so the comparison
    // holds whichever groups the device is in.
    std::string groups;
    for (const std::string& group : Service<platform::IQuilAbController>().ActualGroups())
        groups += (groups.empty() ? "" : ",") + group;
    EXPECT_EQ(headers.Get("user-agent"), kaid + "/" + Application::Version());
    EXPECT_EQ(headers.Get("X-Quil-KAID"), kaid);
    EXPECT_EQ(headers.Get("X-Quil-Version"), Application::Version());
    EXPECT_EQ(headers.Get("X-Quil-AB"), groups);
    EXPECT_EQ(headers.Get("X-Quil-Banner-Type"), "wide");
    // The type that is off is left out with its version, and the remaining two keep their order.
    EXPECT_EQ(headers.Get("X-Quil-Submodule-Version"), "A=1.0.0;B=2.1.0");
    // No held events and no stored tag leave their fields out.
    EXPECT_FALSE(headers.Contains("X-Quil-Cached"));
    EXPECT_FALSE(headers.Contains("If-None-Match"));

    // Only the second of two requests in a row is answered.
    const int delivered = type.deliveries;
    _controller->MasterConfig().RequestMasterConfig();
    _controller->MasterConfig().RequestMasterConfig();
    ASSERT_TRUE(RunUntil([&] { return type.deliveries > delivered; }));
    // An answer to the first of the two requests could come late. The extra seconds give it time,
    // and it would then raise the count to `delivered` + 2.
    FastForward(5);
    EXPECT_EQ(type.deliveries, delivered + 1);
    EXPECT_EQ(off.deliveries, 0);

    // Every field, in the order sent. The device is in no A/B test, and its field still goes, empty; the back end
    // here drops empty fields, so only the client's list shows it.
    ASSERT_TRUE(groups.empty());
    type.cached = {7, 9};
    other.cached = {12};
    // Built directly from the network part and not read from the server, because the server's own
    // list loses fields that are empty.
    const net::HttpHeaders next =
        _controller->Network().MasterConfigHeaders(_controller->EventsProcessor().EnabledSubs());
    std::vector<std::string> names;
    for (const auto& [name, value] : next) names.push_back(name);
    EXPECT_THAT(names, ElementsAre("user-agent", "X-Quil-KAID", "X-Quil-Version", "X-Quil-Module-Version", "X-Quil-AB",
                                   "X-Quil-Cached", "X-Quil-Banner-Type", "If-None-Match", "X-Quil-Submodule-Version"));
    EXPECT_EQ(next.Get("X-Quil-AB"), "");
    // The ids of the enabled types are strung together in type order: 7 and 9 from the first, 12
    // from the second.
    EXPECT_EQ(next.Get("X-Quil-Cached"), "7,9,12");
    // An answer has been stored since the first request, so the tag is present now.
    EXPECT_EQ(next.Get("If-None-Match"), _controller->CoreData()->Etag());

    // A banner type the game leaves empty is not named.
    _adapters.bannerType.clear();
    Server().ForgetRequests();
    _controller->MasterConfig().RequestMasterConfig();
    ASSERT_TRUE(RunUntil([&] { return type.deliveries > delivered + 1; }));
    ASSERT_THAT(ConfigRequests(), SizeIs(1));
    EXPECT_FALSE(ConfigRequests()[0].headers.Contains("X-Quil-Banner-Type"));
}

// Events go by type to the registered, enabled types; one with none among them is told so, an unknown type's are
// dropped without a word. Turning a type's new events off sends its events again at once, never to start.
TEST_F(EventsFrameworkTest, EventsGoToTheirTypesAndATypeWithNewEventsOffGetsThemAgainUnstartable) {
    TestEventType type(101, "test", "1.0.0");
    TestEventType other(107, "other", "1.0.0");
    TestEventType off(108, "off", "1.0.0");
    off.enabled = false;
    Start({&type, &other, &off});
    ASSERT_TRUE(RunUntil([&] { return type.deliveries > 0; }));
    SubControllerMasterConfig& master = _controller->MasterConfig();
    ClearEvents();

    // The configuration is made by hand: two events of type 101 with ids 1 and 3, and between them
    // one of a type that nobody registered. The order inside a type has to survive the split.
    MasterConfig config;
    for (const auto& [typeId, eventId] : {std::pair{101u, 1u}, {999u, 2u}, {101u, 3u}}) {
        MasterConfigEvent event;
        event.meta.eventType = typeId;
        event.meta.eventId = eventId;
        config.content.push_back(event);
    }
    const auto ids = [](const TestEventType& of) {
        std::vector<uint32_t> eventIds;
        for (const MasterConfigEvent& event : of.received) eventIds.push_back(event.meta.eventId);
        return eventIds;
    };
    const int otherDelivered = other.deliveries;
    // Raised directly at the subscribers, past the network and the cache. The last flag says that
    // the configuration changed. The controller's own current configuration is not touched by
    // this, which the second half of the test relies on.
    master.MasterConfigReceived.Raise(config, false, true);
    EXPECT_THAT(ids(type), ElementsAre(1u, 3u));
    // A type without events in the configuration is still told, with an empty list. Otherwise it
    // would go on running events that the server has withdrawn.
    EXPECT_EQ(other.deliveries, otherDelivered + 1);
    EXPECT_THAT(other.received, IsEmpty());
    EXPECT_EQ(off.deliveries, 0);
    EXPECT_THAT(HandledFailures(), IsEmpty());
    master.MasterConfigReceived.Raise(MasterConfig{}, false, true);
    EXPECT_THAT(type.received, IsEmpty());
    EXPECT_EQ(other.deliveries, otherDelivered + 2);

    SubControllerEventsProcessor& processor = _controller->EventsProcessor();
    const MasterConfig* current = master.CurrentMasterConfig();
    ASSERT_NE(current, nullptr);
    // Start condition 100 with the value 0 is the mark by which the processor makes an event
    // impossible to start.
    const auto impossible = [](const MasterConfigEvent& event) {
        return event.meta.startConditions.contains(100) && event.meta.startConditions.at(100) == 0;
    };
    const int delivered = type.deliveries;
    // The second argument is the state to set, and `false` means that new events are off, contrary
    // to what the method's name suggests. The report that follows says "off", and passing `true`
    // brings the events back.
    processor.SetSubDisabledNewEventsState(101, false);
    EXPECT_EQ(type.deliveries, delivered + 1);
    ASSERT_FALSE(type.received.empty());
    EXPECT_THAT(type.received, Each(Truly(impossible)));
    // The marks go on a copy of the events. If they were written into the shared configuration,
    // turning the type on again could not restore the events.
    EXPECT_THAT(current->content, Each(Not(Truly(impossible))));
    const auto availability = Events("lo_availability");
    ASSERT_THAT(availability, SizeIs(1));
    EXPECT_EQ(availability[0].Param("result"), "off");

    // The state it is in already changes nothing, and is not reported.
    processor.SetSubDisabledNewEventsState(101, false);
    EXPECT_EQ(type.deliveries, delivered + 1);
    EXPECT_THAT(Events("lo_availability"), SizeIs(1));

    processor.SetSubDisabledNewEventsState(101, true);
    EXPECT_EQ(type.deliveries, delivered + 2);
    // The resent events come from the unmarked configuration, so the mark has gone from them.
    EXPECT_THAT(type.received, Each(Not(Truly(impossible))));
    EXPECT_EQ(Events("lo_availability").back().Param("result"), "on");
}

TEST_F(EventsFrameworkTest, TheSecondRunSendsTheTagAndKeepsItsEventsOnNotModifiedOrOffline) {
    TestEventType type(101, "test", "1.0.0");
    Start({&type});
    ASSERT_TRUE(RunUntil([&] { return type.deliveries > 0; }));
    // Copied before the first type is left behind by the restart. Both later runs have to deliver
    // exactly these events.
    const std::vector<MasterConfigEvent> events = type.received;

    // In the first round the server is up and holds the same configuration, so it can answer that
    // nothing changed. In the second it fails with 503. Either way the cached events have to stay.
    for (const bool serverDown : {false, true}) {
        SCOPED_TRACE(serverDown);
        Restart();
        if (serverDown) Server().Break("/api/v2/event_core", server::Fault::Status(503));
        TestEventType again(101, "test", "1.0.0");
        Start({&again});
        // The cached copy arrives at once, before any answer.
        EXPECT_EQ(again.deliveries, 1);
        EXPECT_EQ(again.received, events);
        // Time for the answer to arrive and, if it were handled wrongly, to replace or empty the
        // events checked below.
        RunFrames(10);
        const auto requests = ConfigRequests();
        ASSERT_FALSE(requests.empty());
        EXPECT_TRUE(requests[0].headers.Contains("If-None-Match"));
        EXPECT_EQ(again.received, events);
        Server().Mend();
    }
}

// A copy that does not decode, and one that decodes but is not the copy whose checksum was kept, are both dropped:
// nothing is delivered from them, the tag is not sent, and the server's answer is written in their place.
TEST_F(EventsFrameworkTest, ADamagedCachedConfigurationIsAskedForWithoutTag) {
    TestEventType type(101, "test", "1.0.0");
    Start({&type});
    ASSERT_TRUE(RunUntil([&] { return type.deliveries > 0; }));
    const std::string file = core::Path::Combine(PathFilesUtils::GetRootDirectoryDownloadable(), "master_config");
    const Bytes saved = core::File::ReadAllBytes(file);
    std::string error;
    // Decodes the saved bytes, so that the edited copy differs in one text only. Such a copy is
    // well formed, and only the checksum can tell that it is not the one that was stored.
    MasterConfig other = TryDeserialize<MasterConfig>(saved, error).value();
    ASSERT_FALSE(other.content.empty());
    other.content[0].meta.analyticsId += "_edited";
    // Half of the file, which is the copy that does not decode.
    const Bytes cut(saved.begin(), saved.begin() + static_cast<std::ptrdiff_t>(saved.size() / 2));

    for (const Bytes& damaged : {cut, storage::SerializeContainer(other)}) {
        SCOPED_TRACE(damaged.size());
        Restart();
        // Written after the old controller is gone and before the new one reads the file. Earlier
        // it could be overwritten, later it would not be seen.
        core::File::WriteAllBytes(file, damaged);
        TestEventType again(101, "test", "1.0.0");
        Start({&again});
        // A cached copy that is accepted arrives during the start, so 0 deliveries here means that
        // it was refused.
        EXPECT_EQ(again.deliveries, 0);
        ASSERT_TRUE(RunUntil([&] { return again.deliveries > 0; }));
        EXPECT_FALSE(ConfigRequests()[0].headers.Contains("If-None-Match"));
        EXPECT_EQ(again.received, type.received);
        // Byte for byte the server's answer again, so the next start has a good cache.
        EXPECT_EQ(core::File::ReadAllBytes(file), saved);
    }
}

// An answer equal to the configuration in force changes nothing that the types hold: the same object goes out as
// unchanged, and the answer's bytes and tag are kept for the next request.
TEST_F(EventsFrameworkTest, AnAnswerEqualToTheConfigurationInForceKeepsItAndTakesTheNewTag) {
    TestEventType type(101, "test", "1.0.0");
    Start({&type});
    ASSERT_TRUE(RunUntil([&] { return type.deliveries > 0; }));
    SubControllerMasterConfig& master = _controller->MasterConfig();
    const MasterConfig* inForce = master.CurrentMasterConfig();
    ASSERT_NE(inForce, nullptr);
    const std::string file = core::Path::Combine(PathFilesUtils::GetRootDirectoryDownloadable(), "master_config");
    const Bytes saved = core::File::ReadAllBytes(file);
    // With the file gone, finding it again further down proves that the answer was written
    // although its content is the same.
    core::File::Delete(file);

    std::vector<std::pair<const MasterConfig*, bool>> raised;
    // Notes the address of the configuration as well as the flag, because an equal copy in a new
    // object would invalidate the pointers that others hold.
    master.MasterConfigReceived.Subscribe(
        this, [&](const MasterConfig& config, bool, bool changed) { raised.emplace_back(&config, changed); });
    // The very bytes in force come back with a new tag, fed in directly as a finished answer with
    // status 200.
    master.OnMasterConfigReceived(true, saved, {}, "200", "https://config", 200, "\"fresh\"");
    EXPECT_THAT(raised, ElementsAre(std::pair{inForce, false}));
    EXPECT_EQ(master.CurrentMasterConfig(), inForce);
    EXPECT_EQ(core::File::ReadAllBytes(file), saved);
    EXPECT_EQ(master.TryGetRequestEtag(), "\"fresh\"");
}

// The stored tag, checksum and hold are written only when they change; a tag kept for another copy than the one in
// force is not sent.
TEST_F(EventsFrameworkTest, TheStoredStateIsWrittenOnlyWhenItChangesAndATagOfAnotherCopyIsNotSent) {
    TestEventType type(101, "test", "1.0.0");
    Start({&type});
    ASSERT_TRUE(RunUntil([&] { return type.deliveries > 0; }));
    EventsCoreDataController& core = *_controller->CoreData();
    SubControllerMasterConfig& master = _controller->MasterConfig();
    const std::string etag = core.Etag();
    const uint32_t hash = core.MasterConfigHash();
    ASSERT_FALSE(etag.empty());
    ASSERT_EQ(hash, master.CurrentChecksum());

    // Counts writes to the state file only. Other files may be written in the meantime without
    // spoiling the count.
    int writes = 0;
    core::FileSeam::SetInterceptor([&](core::FileOperation operation, const std::string& path) {
        if (operation == core::FileOperation::Write && path.find("core_data") != std::string::npos) ++writes;
        return core::FileVerdict{};
    });
    // The rows build on each other and must keep their order. Row two leaves the tag "other", row
    // three places a hold and drops that tag, and row six lifts the hold. By row eight only the
    // checksum is left to clear, which is still a change and therefore a write.
    const struct {
        const char* what;
        std::function<void()> change;
        bool writes;
    } cases[] = {
        {"the same tag and checksum", [&] { core.SetMasterConfigCacheState(etag, hash); }, false},
        {"another tag", [&] { core.SetMasterConfigCacheState("\"other\"", hash); }, true},
        {"a hold on a new type, which drops the tag", [&] { core.MarkClearConfigRequested({101}); }, true},
        {"the same hold without a tag", [&] { core.MarkClearConfigRequested({101, 101}); }, false},
        {"a hold on no type", [&] { core.MarkClearConfigRequested({}); }, false},
        {"lifting the hold", [&] { core.ClearPrunedTypeIds(); }, true},
        {"lifting it again", [&] { core.ClearPrunedTypeIds(); }, false},
        {"clearing the checksum left", [&] { core.ClearMasterConfigCacheState(); }, true},
        {"clearing it again", [&] { core.ClearMasterConfigCacheState(); }, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        writes = 0;
        each.change();
        // Tests whether there was a write, not how many, since saving may take more than one
        // operation.
        EXPECT_EQ(writes > 0, each.writes);
    }
    // The interceptor refers to the local `writes`, so it has to go before the test ends.
    core::FileSeam::SetInterceptor({});
    EXPECT_THAT(core.Data().prunedTypeIds, IsEmpty());

    // The stored checksum now differs by one from that of the configuration in force, so the tag
    // belongs to another copy. Sending it could bring a "not modified" for content that the game
    // does not have.
    core.SetMasterConfigCacheState(etag, hash + 1);
    EXPECT_EQ(master.TryGetRequestEtag(), std::nullopt);
    core.SetMasterConfigCacheState(etag, hash);
    EXPECT_EQ(master.TryGetRequestEtag(), etag);
}

// A subscriber that fails on the cached copy is reported; a fresh copy that cannot be written is reported, stays in
// force in memory, and leaves no tag to send, since the file no longer matches it.
TEST_F(EventsFrameworkTest, AFailingSubscriberAndAnUnwritableCopyAreReported) {
    TestEventType type(101, "test", "1.0.0");
    Start({&type});
    ASSERT_TRUE(RunUntil([&] { return type.deliveries > 0; }));
    SubControllerMasterConfig& master = _controller->MasterConfig();
    ClearEvents();
    {
        // The subscription is tied to this object and ends with the block. If it lived on, its
        // exception would add a second failure to the part that follows.
        Object failing;
        master.MasterConfigReceived.Subscribe(
            &failing, [](const MasterConfig&, bool, bool) { throw std::runtime_error("broken type"); });
        // Delivers the configuration in force once more, this time also to the failing subscriber.
        master.RequestCachedMasterConfig();
    }
    auto failures = HandledFailures();
    ASSERT_THAT(failures, SizeIs(1));
    EXPECT_EQ(failures[0].Param("source"), "master_config");
    EXPECT_EQ(failures[0].Param("reason"), "invalid_value");
    EXPECT_EQ(failures[0].Param("object"), "cached_config");
    EXPECT_EQ(failures[0].Param("message"), "broken type");

    ClearEvents();
    const std::string file = core::Path::Combine(PathFilesUtils::GetRootDirectoryDownloadable(), "master_config");
    const Bytes saved = core::File::ReadAllBytes(file);
    std::string error;
    MasterConfig edited = TryDeserialize<MasterConfig>(saved, error).value();
    ASSERT_FALSE(edited.content.empty());
    // One changed text is enough to make the content new, so the answer goes down the path that
    // writes a file and informs the types.
    edited.content[0].meta.analyticsId += "_edited";
    {
        // The fault lasts until the end of the block and hits writes to the configuration file,
        // while the stored state can still be written.
        test::FileFault fault({.kind = test::FileFault::Kind::FailAlways,
                               .operation = core::FileOperation::Write,
                               .pathContains = "master_config",
                               .writtenShare = -1});
        master.OnMasterConfigReceived(true, storage::SerializeContainer(edited), {}, "200", "https://config", 200,
                                      "\"fresh\"");
        // Makes sure that the write was attempted. Otherwise the checks below would say nothing
        // about a failed one.
        EXPECT_TRUE(fault.Fired());
    }
    failures = HandledFailures();
    ASSERT_THAT(failures, SizeIs(1));
    EXPECT_EQ(failures[0].Param("source"), "master_config");
    EXPECT_EQ(failures[0].Param("reason"), "write_exception");
    EXPECT_EQ(failures[0].Param("object"), "config");
    ASSERT_NE(master.CurrentMasterConfig(), nullptr);
    EXPECT_EQ(master.CurrentMasterConfig()->content[0].meta.analyticsId, edited.content[0].meta.analyticsId);
    // The types get the fresh events although the file could not be written. The failure costs the
    // cache, not the running game.
    EXPECT_EQ(type.received.at(0).meta.analyticsId, edited.content[0].meta.analyticsId);
    EXPECT_EQ(master.TryGetRequestEtag(), std::nullopt);
    // The checksum is reset along with the tag. The old file is no longer the configuration in
    // force, so the next start must not take it as confirmed.
    EXPECT_EQ(_controller->CoreData()->MasterConfigHash(), 0u);
}

TEST_F(EventsFrameworkTest, EachStartedSessionAsksAgainNamingTheEventsEveryTypeHolds) {
    TestEventType type(101, "test", "1.0.0");
    TestEventType other(107, "other", "1.0.0");
    Start({&type, &other});
    ASSERT_TRUE(RunUntil([&] { return type.deliveries > 0; }));
    // From here on the list holds only the request that the new session causes.
    Server().ForgetRequests();
    type.cached = {5, 7};
    other.cached = {9};
    Service<platform::IQuilAppController>().SessionStateChanged.Raise(platform::QuilSessionState::started);
    ASSERT_TRUE(RunUntil([&] { return type.deliveries > 1; }));
    const auto requests = ConfigRequests();
    ASSERT_THAT(requests, SizeIs(1));
    // The held events of both types end up in one field, in the order in which the types were
    // registered.
    EXPECT_EQ(requests[0].headers.Get("X-Quil-Cached"), "5,7,9");
}

TEST_F(EventsFrameworkTest, ATypeHearsOfANewSessionOnlyAfterTheConfigurationWasAskedFor) {
    TestEventType type(101, "test", "1.0.0");
    Start({&type});
    ASSERT_TRUE(RunUntil([&] { return type.deliveries > 0; }));
    Server().ForgetRequests();
    type.cached = {5};
    std::vector<platform::QuilSessionState> heard;
    // The type changes its list at the moment it hears of the session. The request shows which
    // came first: "5" means it was put together before the type was told, "6" would mean after.
    type.onSession = [&](platform::QuilSessionState state) {
        heard.push_back(state);
        type.cached = {6};
    };
    Service<platform::IQuilAppController>().SessionStateChanged.Raise(platform::QuilSessionState::started);
    ASSERT_TRUE(RunUntil([&] { return type.deliveries > 1; }));
    EXPECT_THAT(heard, ElementsAre(platform::QuilSessionState::started));
    const auto requests = ConfigRequests();
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_EQ(requests[0].headers.Get("X-Quil-Cached"), "5");
}

TEST_F(EventsFrameworkTest, ARefusalByTheServerIsReportedAndTheEventsStay) {
    TestEventType type(101, "test", "1.0.0");
    Start({&type});
    ASSERT_TRUE(RunUntil([&] { return type.deliveries > 0; }));
    ClearEvents();

    // The answer is fine as HTTP, with status 200 and a body that decodes, but says that it
    // failed. It is therefore judged by its content and counts as a refusal by the back end, not
    // as a transport error.
    _controller->MasterConfig().OnMasterConfigReceived(
        true, storage::SerializeContainer(MasterConfig{.success = false}), {}, "200", "https://config", 200, {});
    const auto errors = DownloadErrors();
    ASSERT_THAT(errors, SizeIs(1));
    EXPECT_EQ(errors[0].Param("object"), "config");
    EXPECT_EQ(errors[0].Param("reason"), "Backend");
    // The answer brought no error texts, and this wording takes their place so that the report
    // does not go out blank.
    EXPECT_EQ(errors[0].Param("message"), "unknown server errors (empty)");
    // Still the single delivery from the start: a refusal is not passed on to the types.
    EXPECT_EQ(type.deliveries, 1);
    ASSERT_NE(_controller->MasterConfig().CurrentMasterConfig(), nullptr);
    EXPECT_FALSE(_controller->MasterConfig().CurrentMasterConfig()->content.empty());
}

TEST_F(EventsFrameworkTest, NotModifiedWithoutAConfigurationAsksOnceMore) {
    TestEventType type(101, "test", "1.0.0");
    Start({&type});
    ASSERT_TRUE(RunUntil([&] { return type.deliveries > 0; }));
    // Without this the controller would have a configuration to keep, and "not modified" would be
    // a normal answer.
    _controller->MasterConfig().RemoveCachedMasterConfig();
    Server().ForgetRequests();
    ClearEvents();

    // A server that answers 304 to everything.
    Server().Break("/api/v2/event_core", server::Fault::Status(304));
    // The first 304 is fed in by hand. It is reported and leads to one new request without a tag;
    // the server answers that with 304 too, which is reported again and leads to no further
    // request. Hence one request and two failures. Without that limit the two sides would go round
    // for ever.
    _controller->MasterConfig().OnMasterConfigReceived(true, {}, {}, "304", "https://config", 304, {});
    FastForward(5);
    const auto requests = ConfigRequests();
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_FALSE(requests[0].headers.Contains("If-None-Match"));
    const auto failures = HandledFailures();
    ASSERT_THAT(failures, SizeIs(2));
    EXPECT_EQ(failures[0].Param("source"), "master_config");
    EXPECT_EQ(failures[0].Param("reason"), "no_data");
    EXPECT_EQ(failures[0].Param("object"), "config");
    EXPECT_EQ(failures[0].Param("message"), "not modified without cached config");
}

// An answer that comes empty or garbled is asked again as a 5xx is, at 1, 3, 7 and 12 minutes, where it was taken
// once for the whole session: mended meanwhile, the event list, the CDN list and the package all come.
TEST_F(EventsFrameworkTest, AGarbledAnswerAtStartIsAskedAgainAsA5xxIsAndComesOnceMended) {
    // Three paths and two faults make six rounds. The fault sits on the event list, then on the
    // CDN list, then on the packages, so a different stage has to recover in each pair of rounds.
    for (const char* path : {"/api/v2/event_core", "/api/v2/coord", "/cdn/"}) {
        for (const Fault& fault : {Fault::Empty(), Fault::Corrupt()}) {
            SCOPED_TRACE(path);
            Restart();
            std::string error;
            // Removes what the previous round downloaded. It must follow the restart, or a cached
            // configuration or package would take the place of the requests that are counted
            // below.
            ASSERT_TRUE(PathFilesUtils::TryRemoveDirectoryDownloadable("", error)) << error;
            Server().Break(path, fault);
            TestEventType type(101, "test", "1.0.0");
            Start({&type});
            // 230 seconds cover the attempts at 0, 60 and 180 seconds. The next is due at 420.
            FastForward(230);
            // At 0, 1 and 3 minutes; each package version of the first CDN once besides.
            std::set<std::pair<uint32_t, int64_t>> versions;
            // Several events may name the same package version, which is fetched once, so the
            // versions are collected in a set.
            for (const MasterConfigEvent& event : type.received) {
                for (const MasterConfigEventPackage& package : event.packages)
                    versions.emplace(package.packageId, package.updatedAtUnix);
            }
            // Each package version costs one request on the first base, which is left at its first
            // failure, and three on the last base at 0, 1 and 3 minutes. That makes four. The two
            // lists have one address and cost three.
            EXPECT_EQ(Server().Requests(path).size(), std::string_view(path) == "/cdn/" ? 4 * versions.size() : 3u);
            EXPECT_THAT(type.results, IsEmpty());

            Server().Mend();
            // Brings the time to 470 seconds, past the attempt at 420 that finds the server
            // mended.
            FastForward(240);
            // Every event asks for the one levels package.
            EXPECT_THAT(type.results, AllOf(Not(IsEmpty()), Each(PackageCallbackReason::Success)));
            ASSERT_THAT(type.received, Not(IsEmpty()));
            EXPECT_TRUE(_controller->Packages().IsPackageDownloaded(&type.received[0].packages[0], true));
        }
    }
}

// Broken for good, the event list is judged by its last answer, reported once, and then waits for the next session.
TEST_F(EventsFrameworkTest, AnEventListThatStaysGarbledIsReportedOnceAfterItsLastRetry) {
    Server().Break("/api/v2/event_core", Fault::Corrupt());
    TestEventType type(101, "test", "1.0.0");
    Start({&type});
    // 25 minutes, well beyond the last retry at 12 minutes. The attempts at 0, 1, 3, 7 and 12
    // minutes make the five requests counted next.
    FastForward(1500);
    EXPECT_THAT(ConfigRequests(), SizeIs(5));
    const auto failures = HandledFailures();
    // One report for five garbled answers: the earlier ones are only a reason to ask again.
    ASSERT_THAT(failures, SizeIs(1));
    EXPECT_EQ(failures[0].Param("reason"), "parse_error");
    EXPECT_EQ(failures[0].Param("object"), "config");
    EXPECT_EQ(type.deliveries, 0);
}

TEST_F(EventsFrameworkTest, ABadFileFromTheFirstCdnIsReportedAndTheSecondGivesThePackage) {
    // Only the first base is damaged, so the download can still succeed on the second.
    Server().Break("/cdn/a/", server::Fault::Corrupt());
    TestEventType type(101, "test", "1.0.0");
    Start({&type});
    ASSERT_TRUE(RunUntil([&] { return !type.results.empty(); }));

    EXPECT_EQ(type.results[0], PackageCallbackReason::Success);
    const auto errors = DownloadErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].Param("reason"), "Bad File");
    // The name is made of the number of the package type, 4 for levels, and the package id. The
    // server's id here is 101 * 100 + 4 = 10104.
    EXPECT_EQ(errors[0].Param("object"), "package_4_10104");
    const MasterConfigEventPackage& package = type.received[0].packages[0];
    EXPECT_TRUE(_controller->Packages().IsPackageDownloaded(&package, true));
    // Reading goes by type and id, without a version: there is one slot in use for each package.
    EXPECT_EQ(_controller->Packages().GetKvrResourceString(EventPackageType::Levels, package.packageId, "level_1"),
              "first");
}

TEST_F(EventsFrameworkTest, ANewerVersionWaitsInTheUpdateSlotAndTakesOverAfterARestart) {
    TestEventType type(101, "test", "1.0.0");
    Start({&type});
    ASSERT_TRUE(RunUntil([&] { return !type.results.empty(); }));
    // Taken as a copy, because the comparison with the newer version is made two controllers
    // later.
    const MasterConfigEventPackage first = type.received[0].packages[0];

    // New content makes the server give the package a new update time. That time is the version,
    // while the id stays the same.
    Server().Publish("liveops/events/101_levels.kvr", LevelsPackage("second"));
    Restart();
    TestEventType running(101, "test", "1.0.0");
    Start({&running});
    // The first delivery is the cached configuration with the old version, the second is the
    // server's answer with the new one.
    ASSERT_TRUE(RunUntil([&] { return running.deliveries >= 2; }));
    const MasterConfigEventPackage second = running.received[0].packages[0];
    // The rest of the test is empty if both versions are the same, hence an assertion that ends
    // it.
    ASSERT_NE(second.updatedAtUnix, first.updatedAtUnix);
    SubControllerPackages& packages = _controller->Packages();
    // The type asks for the new version as a cold update, since the package is present in another
    // version. It therefore lands in the update slot and not in place of the file in use.
    ASSERT_TRUE(RunUntil([&] { return packages.IsPackageUpdateDownloaded(&second); }));
    // The running event keeps the old file while the new one waits.
    EXPECT_TRUE(packages.IsPackageDownloaded(&first, true));
    EXPECT_TRUE(packages.IsPackageUpdateDownloaded(&second));
    EXPECT_EQ(packages.GetKvrResourceString(EventPackageType::Levels, first.packageId, "level_1"), "first");

    // The next start is when a waiting update moves to the save slot. Nothing reads the old file
    // at that point.
    Restart();
    TestEventType next(101, "test", "1.0.0");
    Start({&next});
    SubControllerPackages& after = _controller->Packages();
    EXPECT_TRUE(after.IsPackageDownloaded(&second, true));
    EXPECT_FALSE(after.IsPackageDownloaded(&first, true));
    // One entry for the levels package: the new version's, the old one's gone with its file.
    EXPECT_THAT(after.Caching().Data().registry,
                Contains(Field(&CachedPackageMeta::packageType, EventPackageType::Levels)).Times(1));
    EXPECT_THAT(after.Caching().Data().registry,
                Contains(CachedPackageMeta{EventPackageType::Levels, second.packageId, second.updatedAtUnix}));
    // Once moved, the update is taken off the waiting list, or a later start would try to move a
    // file that is no longer there.
    EXPECT_THAT(after.Caching().Data().toUpdate, IsEmpty());
    EXPECT_EQ(after.GetKvrResourceString(EventPackageType::Levels, second.packageId, "level_1"), "second");
}

// A registry that cannot be decoded is reported and the cache starts empty, so packages are fetched again.
TEST_F(EventsFrameworkTest, AGarbledRegistryIsReportedAndTheCacheStartsEmpty) {
    TestEventType type(101, "test", "1.0.0");
    Start({&type});
    ASSERT_TRUE(RunUntil([&] { return !type.results.empty(); }));
    ASSERT_THAT(_controller->Packages().Caching().Data().registry, Not(IsEmpty()));
    std::string error;
    // Replaces the registry file with bytes that do not decode. The new controller below reads
    // them as it starts.
    ASSERT_TRUE(PathFilesUtils::TrySaveFileDownloadable("packages", ToBytes("garbled"), error)) << error;

    Restart();
    // No types this time, so nobody asks for a package and the registry stays as the failed read
    // left it.
    Start({});
    EXPECT_THAT(_controller->Packages().Caching().Data().registry, IsEmpty());
    const auto failures = HandledFailures();
    ASSERT_THAT(failures, SizeIs(1));
    EXPECT_EQ(failures[0].Param("source"), "packages");
    EXPECT_EQ(failures[0].Param("reason"), "parse_error");
    EXPECT_EQ(failures[0].Param("object"), "packages_registry");
    EXPECT_THAT(failures[0].Param("message"), Not(IsEmpty()));
}

// Stands for the code that waits for a package. Final results and failed attempts come through
// separate callbacks and are kept apart, so a test can tell a base that failed from a download
// that ended.
struct Asker : Object {
    void OnDone(PackageCallbackReason reason) { results.push_back(reason); }
    void OnAttempt(PackageCallbackReason reason) { attempts.push_back(reason); }
    std::vector<PackageCallbackReason> results;
    std::vector<PackageCallbackReason> attempts;
};

/// The levels package the server publishes at start.
MasterConfigEventPackage PublishedLevels() {
    return {.packageType = EventPackageType::Levels,
            .packageId = 7,
            .updatedAtUnix = 1,
            .sizeBytes = static_cast<uint32_t>(LevelsPackage("first").size()),
            .url = "liveops/events/101_levels.kvr"};
}

TEST_F(EventsFrameworkTest, OneAskerLeavingDoesNotStopTheDownloadOfAnother) {
    Start({});
    const MasterConfigEventPackage package = PublishedLevels();
    SubControllerPackages& packages = _controller->Packages();
    Asker leaving;
    Asker staying;
    // The first base fails once: only those still asking hear of that attempt.
    Server().Break("/cdn/a/", Fault::Status(500).Times(1));
    // Both ask for the same package and so share one download. The second callback hears of single
    // failed attempts, while the first hears the outcome.
    for (Asker* asker : {&leaving, &staying}) {
        packages.RequestDownloadPackage(&package, {asker, &Asker::OnDone}, {}, false, false,
                                        {asker, &Asker::OnAttempt});
    }
    // Naming the callback takes just this asker off the request. The form without a callback, used
    // further down, drops the whole request.
    packages.AbortDownloadPackage(&package, {&leaving, &Asker::OnDone});
    ASSERT_TRUE(RunUntil([&] { return !staying.results.empty(); }));
    EXPECT_THAT(staying.results, ElementsAre(PackageCallbackReason::Success));
    // The first base answers 500 and is told as a failed attempt, then the second base delivers.
    // Only the remaining asker hears either.
    EXPECT_THAT(staying.attempts, ElementsAre(PackageCallbackReason::Error));
    EXPECT_THAT(leaving.results, IsEmpty());
    EXPECT_THAT(leaving.attempts, IsEmpty());

    // A request that failed on every base starts again for a new ask, without waiting for the next session.
    const MasterConfigEventPackage missing{.packageType = EventPackageType::Banner, .packageId = 8, .url = "none"};
    Asker first;
    packages.RequestDownloadPackage(&missing, {&first, &Asker::OnDone}, {}, false, false, {});
    // The larger limit leaves room for the retries that have to run out before the request counts
    // as failed.
    ASSERT_TRUE(RunUntil([&] { return !first.results.empty(); }, 600));
    Server().Publish("none", ToBytes(""));
    Asker second;
    // The file exists by now, but the earlier request has already ended in failure. The new ask
    // must start it afresh and not repeat the old result.
    packages.RequestDownloadPackage(&missing, {&second, &Asker::OnDone}, {}, false, false, {});
    ASSERT_TRUE(RunUntil([&] { return !second.results.empty(); }, 600));
    EXPECT_THAT(second.results, ElementsAre(PackageCallbackReason::Success));
}

// The device's clock moved back while the file came: its time was cast to unsigned from a negative span.
TEST_F(EventsFrameworkTest, ADownloadsTimeIsTheRealTimeItTookWhereverTheClockMoves) {
    Start({});
    const MasterConfigEventPackage package = PublishedLevels();
    // The stall holds the answer back for as long as the test wants, so the length of the download
    // is known.
    Server().Break("/cdn/", server::Fault::Stall());
    Asker asker;
    _controller->Packages().RequestDownloadPackage(&package, {&asker, &Asker::OnDone}, {}, false, false, {});
    RunFor(3);
    // Measured by the device's clock, the download would have taken 3 - 900 = -897 seconds.
    Clock::Skip(TimeSpan::FromMinutes(-15));
    Server().Mend();
    // The answer comes over a real socket, so a busy machine may take some frames to hear it.
    int framesAfterMend = 0;
    // The comma expression adds a frame for each check that finds no result and then yields false,
    // so the waiting goes on. The count feeds the expected time below.
    ASSERT_TRUE(RunUntil([&] { return !asker.results.empty() || (++framesAfterMend, false); }, 60));
    ASSERT_THAT(asker.results, ElementsAre(PackageCallbackReason::Success));
    const auto successes = Events("lo_package_download_success");
    ASSERT_THAT(successes, SizeIs(1));
    const int seconds = std::stoi(successes[0].Param("time_1s"));
    // Three seconds of stall plus the frames it took to notice the answer. One second of tolerance
    // covers the rounding to whole seconds.
    EXPECT_NEAR(seconds, 3 + framesAfterMend * kFrame, 1.0);
}

TEST_F(EventsFrameworkTest, AWatchedDownloadHearsOfACdnListThatTheServerRefuses) {
    Server().Break("/api/v2/coord", Fault::Status(500));
    Start({});
    const MasterConfigEventPackage package = PublishedLevels();
    Asker asker;
    _controller->Packages().RequestDownloadPackage(&package, {&asker, &Asker::OnDone}, {}, false, false, {});
    FastForward(1);
    // The first request for the list has failed, but the network will try again, so the asker is
    // not told yet.
    EXPECT_THAT(asker.results, IsEmpty());

    // While the condition holds somebody is watching, and a waiting retry runs at once as the last
    // attempt. This turns a wait of minutes into a prompt answer.
    _controller->Packages().Caching().Downloader().HurryWhile([] { return true; });
    FastForward(1);
    EXPECT_THAT(asker.results, ElementsAre(PackageCallbackReason::Error));
    const auto errors = DownloadErrors();
    ASSERT_THAT(errors, SizeIs(1));
    EXPECT_EQ(errors[0].Param("object"), "cdn");
    EXPECT_EQ(errors[0].Param("reason"), "ResponseCode");

    // The one who watched has heard; the list is still asked for behind it, a retry delay later, and the package
    // comes once the server mends, with no new ask.
    const size_t asked = Server().Requests("/api/v2/coord").size();
    FastForward(30);
    EXPECT_EQ(Server().Requests("/api/v2/coord").size(), asked);
    Server().Mend();
    // 30 and 40 seconds make 70, just past the retry delay of a minute, so the list is asked for
    // once more and the package follows.
    FastForward(40);
    EXPECT_THAT(asker.results, ElementsAre(PackageCallbackReason::Error, PackageCallbackReason::Success));
}

TEST_F(EventsFrameworkTest, ADownloadPutOffToTheNextSessionHearsOfAFailedCdnList) {
    Server().Break("/api/v2/coord", Fault::Status(500));
    Start({});
    const MasterConfigEventPackage package{.packageType = EventPackageType::Levels, .packageId = 7, .url = "x"};
    Asker later;
    // The second of the two flags puts the start off to the next session. Such a request still
    // waits for the CDN list and has to hear of its failure.
    _controller->Packages().RequestDownloadPackage(&package, {&later, &Asker::OnDone}, {}, false, true, {});
    _controller->Packages().Caching().Downloader().HurryWhile([] { return true; });
    FastForward(1);
    EXPECT_THAT(later.results, ElementsAre(PackageCallbackReason::Error));
}

TEST_F(EventsFrameworkTest, ADownloadPutOffToTheNextSessionStartsWhenAnOutstandingCdnListArrives) {
    Server().Break("/api/v2/coord", Fault::Status(500).Times(1));
    Start({});
    const MasterConfigEventPackage package = PublishedLevels();
    Asker later;
    // No session change is raised in this test. What starts the request is the arrival of the list
    // that was outstanding when it was made. The loop below gives it up to 30 minutes of game
    // time.
    _controller->Packages().RequestDownloadPackage(&package, {&later, &Asker::OnDone}, {}, false, true, {});
    // The network retries the list on its own schedule, minutes apart.
    for (int minute = 0; minute < 30 && later.results.empty(); ++minute) FastForward(60);
    EXPECT_THAT(later.results, ElementsAre(PackageCallbackReason::Success));
}

/// A CDN list's answer that leaves its content out, as a refusal may.
struct CdnResponseWithoutContent {
    bool success = false;
    std::vector<std::string> errors;

    // Carries the name and container id of the real answer, so the client decodes it as one.
    // Number 2 is skipped and the errors keep number 3, which leaves the content out of the bytes
    // altogether and not merely empty.
    static constexpr auto Schema = storage::Record<1, kCdnResponseContainerId>(
        "CdnResponse", storage::Field<1>(&CdnResponseWithoutContent::success),
        storage::ArrayField<3>(&CdnResponseWithoutContent::errors));
};

// Whatever is wrong with the list, it is reported once under "cdn", every request that waits for it is told Error
// and stays, and all of them start once a good list comes.
TEST_F(EventsFrameworkTest, ABadCdnListIsReportedAndEveryWaitingRequestIsToldError) {
    // A row holds the answer to serve and the one report expected for it: its event, reason and
    // message. Missing content counts as broken data, a refusal as a download error.
    struct Case {
        const char* name;
        CdnResponse answer;
        const char* event;
        const char* reason;
        const char* message;
    };
    constexpr const char* kHandled = "game_handled_exception";
    constexpr const char* kDownload = "lo_download_error";
    const Case cases[] = {
        // Written and read back as an absent list.
        {"empty list", {.success = true, .content = CdnContent()}, kHandled, "no_data", "Content.Api is null"},
        // Left out, the content reads as an empty one: a null record could never be written back.
        {"no content", {.success = true}, kHandled, "no_data", "Content.Api is null"},
        {"refused", {.errors = {"quota", "region"}}, kDownload, "Backend", "quota, region"},
        // Each error keeps its place in the list, an empty first one too.
        {"refused with a blank first error", {.errors = {"", "region"}}, kDownload, "Backend", ", region"},
        {"refused silently", {}, kDownload, "Backend", "unknown server errors (empty)"},
    };
    // The route captures this pointer by reference, so pointing it at another row changes what the
    // server answers from then on, without a new route.
    const CdnResponse* answer = &cases[0].answer;
    Server().AddRoute("GET", "/api/v2/coord", [&answer](const server::Request&) {
        // The ordinary container is used when there is content to write. The others go through the
        // record without that field.
        if (answer->content) return server::Response::Binary(storage::SerializeContainer(*answer));
        return server::Response::Binary(
            storage::SerializeContainer(CdnResponseWithoutContent{answer->success, answer->errors}));
    });
    // Started after the route is in place, so even the first list that the controller asks for is
    // the one of the first row.
    Start({});
    PackagesDownloader& downloader = _controller->Packages().Caching().Downloader();
    const uint32_t size = static_cast<uint32_t>(LevelsPackage("first").size());
    // Held by pointer, because the framework keeps addresses of the askers and the vector moves
    // its elements when it grows.
    std::vector<std::unique_ptr<Asker>> askers;
    // A new id for each ask gives each asker a request of its own. The first one is 71.
    uint32_t id = 70;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        answer = &each.answer;
        ClearEvents();
        std::vector<Asker*> waiting;
        // The first asks while the list is outstanding, the rest ask again after a failed one.
        for (int i = 0; i < 2; ++i) {
            const MasterConfigEventPackage package{.packageType = EventPackageType::Levels,
                                                   .packageId = ++id,
                                                   .updatedAtUnix = 1,
                                                   .sizeBytes = size,
                                                   .url = "liveops/events/101_levels.kvr"};
            waiting.push_back(askers.emplace_back(std::make_unique<Asker>()).get());
            _controller->Packages().RequestDownloadPackage(&package, {waiting.back(), &Asker::OnDone}, {}, false, false,
                                                           {});
        }
        // The second asker is told last, so its result means that the answer has reached both.
        ASSERT_TRUE(RunUntil([&] { return !waiting.back()->results.empty(); }));
        for (const Asker* asker : waiting) EXPECT_THAT(asker->results, ElementsAre(PackageCallbackReason::Error));
        const auto reports = Events(each.event);
        ASSERT_THAT(reports, SizeIs(1));
        EXPECT_EQ(reports[0].Param("object"), "cdn");
        EXPECT_EQ(reports[0].Param("reason"), each.reason);
        EXPECT_EQ(reports[0].Param("message"), each.message);
        // The two kinds of report keep the address under different names. Comparing the pointers
        // is enough here, since the rows hold the constants themselves.
        EXPECT_THAT(reports[0].Param(each.event == kHandled ? "source" : "url"), testing::HasSubstr("/api/v2/coord"));
        // The requests of earlier rows stay as well, so the number grows by two a row, up to ten.
        // None of them has started, as there was no list to start with.
        EXPECT_THAT(downloader.InProcess(), SizeIs(askers.size()));
        EXPECT_THAT(downloader.InProcess(),
                    Each(testing::Pointee(Field(&PackagesDownloader::PackageRequest::isStarted, false))));
    }

    const CdnResponse good{.success = true, .content = CdnContent{.api = server::Backend::Cdns()}};
    answer = &good;
    // A new session makes the downloader ask for the list again, and this time it gets a good one.
    downloader.OnSessionChanged();
    ASSERT_TRUE(RunUntil([&] { return downloader.InProcess().empty(); }));
    // A waiting request hears of every failed list, its own and those after it.
    for (size_t i = 0; i < askers.size(); ++i) {
        // Two askers joined in each of the five rows. Askers 0 and 1 were there for all five
        // failures and hear 5 - 0 = 5 errors, askers 8 and 9 hear 5 - 4 = 1. One success ends each
        // list.
        std::vector<PackageCallbackReason> told(std::size(cases) - i / 2, PackageCallbackReason::Error);
        told.push_back(PackageCallbackReason::Success);
        EXPECT_EQ(askers[i]->results, told) << i;
    }
}

/// Records what it is told, and then runs `then`, which may abort requests.
struct AbortingAsker : Object {
    void OnDone(PackageCallbackReason reason) {
        results.push_back(reason);
        if (then) then();
    }
    std::vector<PackageCallbackReason> results;
    std::function<void()> then;
};

/// Two packages asked for while the CDN list fails, each attempt the last, so that the failure comes soon.
class FailingCdnListTest : public EventsFrameworkTest {
protected:
    FailingCdnListTest() {
        // The fault must be in place before the start, so that no good list arrives first.
        Server().Break("/api/v2/coord", Fault::Status(500));
        Start({});
    }

    SubControllerPackages& Packages() { return _controller->Packages(); }
    void Ask(const MasterConfigEventPackage& package, EventPackageDownloadCallback onDone) {
        Packages().RequestDownloadPackage(&package, std::move(onDone), {}, false, false, {});
    }
    void Hurry() {
        // The condition stays true for the rest of the test, so the watch does not end.
        Packages().Caching().Downloader().HurryWhile([] { return true; });
    }

    // The two addresses are placeholders. They are not fetched in these tests, because without a
    // list no download starts.
    const MasterConfigEventPackage own{.packageType = EventPackageType::Levels, .packageId = 7, .url = "x"};
    const MasterConfigEventPackage other{.packageType = EventPackageType::Banner, .packageId = 8, .url = "y"};
};

// A callback that aborts requests while the failed list is being told: the rest of its own request's callbacks and
// the aborted requests hear nothing.
TEST_F(FailingCdnListTest, AnAbortFromACallbackSilencesTheAbortedRequests) {
    AbortingAsker aborting;
    aborting.then = [&] {
        // Without a callback the whole request is dropped, together with the other asker on it
        // that has not been told yet.
        Packages().AbortDownloadPackage(&own);
        Packages().AbortDownloadPackage(&other);
    };
    Asker sameRequest;
    Asker otherRequest;
    // The order matters. The aborting asker is the first callback of the first request, so both
    // kinds of silence can be seen: the rest of its own request and a request that comes after it.
    Ask(own, {&aborting, &AbortingAsker::OnDone});
    Ask(own, {&sameRequest, &Asker::OnDone});
    Ask(other, {&otherRequest, &Asker::OnDone});
    Hurry();
    ASSERT_TRUE(RunUntil([&] { return !aborting.results.empty(); }));
    // Gives a callback that was merely delayed the time to arrive before the lists are found
    // empty.
    RunFrames(5);
    EXPECT_THAT(aborting.results, ElementsAre(PackageCallbackReason::Error));
    EXPECT_THAT(sameRequest.results, IsEmpty());
    EXPECT_THAT(otherRequest.results, IsEmpty());
    EXPECT_THAT(Packages().Caching().Downloader().InProcess(), IsEmpty());
}

// The failed list is told from copies made before anyone is told: an ask made from one of those callbacks waits for
// the next list.
TEST_F(FailingCdnListTest, AnAskFromACallbackWaitsForTheNextList) {
    AbortingAsker asking;
    Asker late;
    // Joins the request for the other package at the very moment when that request is about to be
    // told. Told from the live list, `late` would hear an error about a list it had not waited
    // for.
    asking.then = [&] { Ask(other, {&late, &Asker::OnDone}); };
    Asker waiting;
    Ask(own, {&asking, &AbortingAsker::OnDone});
    Ask(other, {&waiting, &Asker::OnDone});
    Hurry();
    ASSERT_TRUE(RunUntil([&] { return !waiting.results.empty(); }));
    EXPECT_THAT(asking.results, ElementsAre(PackageCallbackReason::Error));
    // The asker that was there before is still told, so the copies lose nobody.
    EXPECT_THAT(waiting.results, ElementsAre(PackageCallbackReason::Error));
    EXPECT_THAT(late.results, IsEmpty());
}

TEST_F(EventsFrameworkTest, PackageAddressesAlwaysStayUnderTheBase) {
    // Exactly one slash joins the two parts, whether both, one or neither brings it. A base with
    // the file or ftp scheme gives an empty address.
    EXPECT_EQ(SubControllerNetwork::JoinPackageUrl("https://cdn/a", "/x/y"), "https://cdn/a/x/y");
    EXPECT_EQ(SubControllerNetwork::JoinPackageUrl("https://cdn/a/", "x"), "https://cdn/a/x");
    EXPECT_EQ(SubControllerNetwork::JoinPackageUrl("file:///etc", "passwd"), "");
    EXPECT_EQ(SubControllerNetwork::JoinPackageUrl("ftp://cdn", "x"), "");
}

/// Passes or fails as told, and counts its runs.
struct TestValidator final : ICommonEventPackageValidator {
    explicit TestValidator(bool passes = true) : passes(passes) {}
    bool IsPackageValidated() const override { return runs > 0; }
    bool IsPackageValid() const override { return runs > 0 && passes; }
    // The run is counted before the failure is raised. A handler may set the count back to 0 to
    // ask for a new validation, and its change must be the last one.
    void Validate() override {
        ++runs;
        if (!passes) Fail.Raise();
    }
    bool passes;
    int runs = 0;
};

// Passes as soon as it has run, so tests read from `runs` whether and how often it was called.
struct TestCrossValidator final : ICommonEventCrossValidator {
    bool IsValidated() const override { return runs > 0; }
    bool IsValid() const override { return runs > 0; }
    void Validate() override { ++runs; }
    void ResetInvalidState() override {}
    int runs = 0;
};

class EventPackagesTest : public EventsFrameworkTest {
protected:
    EventPackagesTest() {
        Server().Publish("liveops/events/101_banner.bundle", ToBytes("banner"));
        // No event types are registered, so the package requests come from the tests themselves
        // and can be counted exactly.
        Start({});
    }

    MasterConfigEventPackage Package(EventPackageType type, uint32_t id, uint32_t version, std::string url,
                                     uint32_t size) const {
        return {.packageType = type, .packageId = id, .updatedAtUnix = version, .sizeBytes = size, .url = url};
    }
    // Same type and id with another version: `Levels(2)` is a newer file for the slot of
    // `Levels(1)`. The declared size is that of the published file and does not depend on the
    // version.
    MasterConfigEventPackage Levels(uint32_t version = 1) const {
        return Package(EventPackageType::Levels, 10, version, "liveops/events/101_levels.kvr",
                       static_cast<uint32_t>(LevelsPackage("first").size()));
    }
    MasterConfigEventPackage Banner() const {
        // Six is the length of the published text "banner".
        return Package(EventPackageType::Banner, 11, 1, "liveops/events/101_banner.bundle", 6);
    }

    // Returns once the package is stored. Its assertions leave only this helper when they fail, so
    // the calling test goes on and fails at its own checks.
    void Fetch(const MasterConfigEventPackage& package) {
        Asker asker;
        _controller->Packages().RequestDownloadPackage(&package, {&asker, &Asker::OnDone}, {}, false, false, {});
        ASSERT_TRUE(RunUntil([&] { return !asker.results.empty(); }));
        ASSERT_EQ(asker.results[0], PackageCallbackReason::Success);
    }

    SubControllerPackages& Packages() { return _controller->Packages(); }

    /// Starts the download of one package through `packages`, with `failedDownloads` (emptied) hearing each failure it
    /// tells.
    void StartDownload(CommonEventPackagesController& packages, const MasterConfigEventPackage& package) {
        failedDownloads.clear();
        packages.Initialize(_controller->Packages(), {}, {package}, {}, {}, std::nullopt, nullptr);
        // Subscribed before the download starts, so a failure told during the start is not missed.
        packages.DownloadFailReceived.Subscribe(
            &_owner, [this](PackageCallbackReason reason) { failedDownloads.push_back(reason); });
        packages.StartDownload();
    }

    Object _owner;
    CommonEventPackagesController controller;
    std::vector<PackageCallbackReason> failedDownloads;
};

TEST_F(EventPackagesTest, ValidatorsWaitUntilAllowedAndCrossValidatorsForTheirPackages) {
    auto banner = std::make_shared<TestValidator>();
    auto levels = std::make_shared<TestValidator>();
    auto both = std::make_shared<TestCrossValidator>();
    auto none = std::make_shared<TestCrossValidator>();
    controller.Initialize(_controller->Packages(), {}, {Banner(), Levels()}, {},
                          {{EventPackageType::Banner, banner}, {EventPackageType::Levels, levels}},
                          CrossValidators{{both, {EventPackageType::Banner, EventPackageType::Levels}}, {none, {}}},
                          &Service<platform::IQuilUtils>());
    std::vector<EventPackageType> downloaded;
    controller.PackageDownloaded.Subscribe(&_owner, [&](EventPackageType type) { downloaded.push_back(type); });
    EXPECT_TRUE(controller.IsHaveSpaceToDownload());
    controller.StartDownload();
    ASSERT_TRUE(RunUntil([&] { return controller.IsAllDownloaded(); }));
    EXPECT_THAT(downloaded, testing::UnorderedElementsAre(EventPackageType::Banner, EventPackageType::Levels));
    // The files are present, yet nothing has been validated: the download alone does not start it,
    // it takes the permission given next.
    EXPECT_EQ(banner->runs + levels->runs + both->runs + none->runs, 0);

    controller.AllowValidations();
    EXPECT_EQ(banner->runs, 1);
    EXPECT_EQ(levels->runs, 1);
    EXPECT_EQ(both->runs, 1);
    // A cross validator without packages has nothing to wait for and runs with the others.
    EXPECT_EQ(none->runs, 1);
    EXPECT_TRUE(controller.IsAllValid());
    // Giving the permission again must not repeat a validation that has been done.
    controller.AllowValidations();
    EXPECT_EQ(banner->runs, 1);
}

/// A type's validator that passes at once.
struct PassingValidator final : CommonEventPackageValidator<std::function<void()>> {
    using CommonEventPackageValidator::CommonEventPackageValidator;
    void Validate() override { Succeed(); }
};

TEST_F(EventPackagesTest, AValidatorTerminatedThroughTheFrameworksInterfaceStillPassesButCallsNobody) {
    int successes = 0;
    // The last argument is the callback of the type, the part that termination has to silence.
    PassingValidator validator(Banner(), _controller->Packages(), {}, "[test]", [&] { ++successes; });
    ICommonEventPackageValidator& seenByFramework = validator;
    seenByFramework.Validate();
    EXPECT_EQ(successes, 1);
    seenByFramework.Terminate();
    // After termination the validation still runs and marks the package as valid, but the success
    // count stays at 1. A screen that has been closed can therefore not be called back.
    seenByFramework.Validate();
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(seenByFramework.IsPackageValid());
}

TEST_F(EventPackagesTest, AFailedValidatorSetsItsFlagAndLeavesTheCrossValidatorWaiting) {
    // The package is stored beforehand, so the outcome here depends on the validator and not on
    // the network.
    Fetch(Levels());
    auto levels = std::make_shared<TestValidator>(false);
    auto cross = std::make_shared<TestCrossValidator>();
    controller.Initialize(_controller->Packages(), {}, {Levels()}, {}, {{EventPackageType::Levels, levels}},
                          CrossValidators{{cross, {EventPackageType::Levels}}}, nullptr);
    int failures = 0;
    controller.ValidationFailReceived.Subscribe(&_owner, [&] { ++failures; });
    controller.AllowValidations();
    controller.StartDownload();
    ASSERT_TRUE(RunUntil([&] { return controller.IsAllDownloaded(); }));
    EXPECT_EQ(levels->runs, 1);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(controller.ValidatorsHaveInvalid());
    // The package is downloaded but not valid, and a cross validator may only look at packages
    // that have passed on their own.
    EXPECT_EQ(cross->runs, 0);
    EXPECT_FALSE(controller.IsAllValid());
}

TEST_F(EventPackagesTest, RetryForgetsTheFailuresAndFetchesOnceATap) {
    Server().Break("/cdn/", Fault::Status(404));
    StartDownload(controller, Levels());
    // Waits until the request is finished, which a failed one is too. Waiting for the download
    // would not end here.
    ASSERT_TRUE(RunUntil([&] { return controller.IsAllDownloadRequestFinished(); }, 900));
    EXPECT_TRUE(controller.DownloadHasOtherError());
    EXPECT_THAT(failedDownloads, SizeIs(1));

    // Still broken: one more round of the bases, one more failure, and then nothing until the next tap.
    const size_t asked = Server().Requests("/cdn/").size();
    controller.ResetFailsAndRestartDownload();
    // The reset clears the error and the finished state at once, before a frame has run, so a
    // screen can go back to its loading state right after the tap.
    EXPECT_FALSE(controller.DownloadHasOtherError() || controller.IsAllDownloadRequestFinished());
    ASSERT_TRUE(RunUntil([&] { return controller.IsAllDownloadRequestFinished(); }, 900));
    EXPECT_THAT(failedDownloads, SizeIs(2));
    EXPECT_TRUE(controller.DownloadHasOtherError());
    const size_t afterTap = Server().Requests("/cdn/").size();
    EXPECT_GT(afterTap, asked);
    // Two more seconds' worth of frames would show a second round, if the failure restarted the
    // download by itself.
    RunFrames(120);
    EXPECT_EQ(Server().Requests("/cdn/").size(), afterTap);

    // Clears the faults without a new session, so what fetches the package is the tap alone.
    Server().Faults().Clear();
    controller.ResetFailsAndRestartDownload();
    ASSERT_TRUE(RunUntil([&] { return controller.IsAllDownloaded(); }, 900));
    EXPECT_FALSE(controller.DownloadHasOtherError());
    // The two entries come from the failed rounds. The success adds none.
    EXPECT_THAT(failedDownloads, SizeIs(2));
}

// Space is counted for the current packages still to come, never for pending updates; an event without packages has
// them all.
TEST_F(EventPackagesTest, SpaceIsCountedForTheCurrentPackagesStillToCome) {
    CommonEventPackagesController empty;
    empty.Initialize(Packages(), {}, {}, {}, {}, std::nullopt, &Service<platform::IQuilUtils>());
    EXPECT_TRUE(empty.IsAllDownloaded());
    EXPECT_TRUE(empty.IsAllDownloadRequestFinished());
    EXPECT_TRUE(empty.IsAllValid());

    Fetch(Banner());
    // A pending update of 1 GiB for the banner. If it were counted, neither of the amounts tried
    // below would be enough.
    const MasterConfigEventPackage large = Package(EventPackageType::Banner, 11, 2, "large", 1 << 30);
    controller.Initialize(Packages(), {}, {Banner(), Levels()}, {large}, {}, std::nullopt,
                          &Service<platform::IQuilUtils>());
    controller.StartDownload();
    // The banner is present already, so the levels package is the only one left to make room for.
    ASSERT_TRUE(controller.GetPackageFileController(EventPackageType::Banner)->IsDownloaded());
    const int64_t needed = Levels().sizeBytes;
    // Exactly enough passes and one byte less does not.
    for (const int64_t free : {needed, needed - 1}) {
        SCOPED_TRACE(free);
        ConfigureNative("Stability", fmt::format(R"({{"free_bytes": {}}})", free));
        EXPECT_EQ(controller.IsHaveSpaceToDownload(), free == needed);
    }
    controller.StopDownload();

    // Two packages of over 2 GiB each: a 32-bit sum wraps to 2 bytes and would report room that is not there.
    CommonEventPackagesController huge;
    const uint32_t size = 0x80000001u;
    huge.Initialize(Packages(), {},
                    {Package(EventPackageType::Levels, 30, 1, "huge_a", size),
                     Package(EventPackageType::Resources, 31, 1, "huge_b", size)},
                    {}, {}, std::nullopt, &Service<platform::IQuilUtils>());
    // 2 * 0x80000001 is 4294967298, two more than 32 bits can count. The multiplication is done in
    // 64 bits here for the same reason.
    const int64_t hugeNeeded = 2 * int64_t{size};
    for (const int64_t free : {int64_t{1} << 20, hugeNeeded - 1, hugeNeeded}) {
        SCOPED_TRACE(free);
        ConfigureNative("Stability", fmt::format(R"({{"free_bytes": {}}})", free));
        EXPECT_EQ(huge.IsHaveSpaceToDownload(), free == hugeNeeded);
    }
}

// A package that its validator refuses leaves the cache and is fetched again at the next app session, not before.
TEST_F(EventPackagesTest, ABrokenPackageIsFetchedAgainAtTheNextSession) {
    Fetch(Levels());
    auto levels = std::make_shared<TestValidator>(false);
    controller.Initialize(Packages(), {}, {Levels()}, {}, {{EventPackageType::Levels, levels}}, std::nullopt, nullptr);
    // Handles the failure the way a type may do: the validator is made ready to run again, and the
    // file controller is told to replace the package.
    controller.ValidationFailReceived.Subscribe(&_owner, [&] {
        levels->runs = 0;
        levels->passes = true;
        controller.GetPackageFileController(EventPackageType::Levels)->ReDownloadBrokenPackage(true);
    });
    controller.AllowValidations();
    controller.StartDownload();
    // The refusal reset the validator.
    EXPECT_TRUE(controller.ValidatorsHaveInvalid());
    EXPECT_EQ(levels->runs, 0);
    const MasterConfigEventPackage package = Levels();
    const CommonEventPackageFileController& file = *controller.GetPackageFileController(EventPackageType::Levels);
    EXPECT_FALSE(file.IsDownloaded());
    // Finished and not downloaded together mean that no download is running. The next one belongs
    // to the next session.
    EXPECT_TRUE(file.IsDownloadRequestFinished());
    EXPECT_FALSE(Packages().IsPackageDownloaded(&package, true));
    Server().ForgetRequests();
    // Thirty frames without a request show that the fetch has been put off and does not start in a
    // moment.
    RunFrames(30);
    EXPECT_THAT(Server().Requests("/cdn/"), IsEmpty());

    Packages().Caching().OnSessionChanged();
    ASSERT_TRUE(RunUntil([&] { return file.IsDownloaded(); }));
    EXPECT_TRUE(Packages().IsPackageDownloaded(&package, true));
    // The new file is validated again, once, and passes this time.
    EXPECT_EQ(levels->runs, 1);
    EXPECT_TRUE(levels->IsPackageValid());
}

TEST_F(EventPackagesTest, AWaitedDownloadEndsAfterOneAttemptOnEachBaseWhateverTheFault) {
    // The package time-out of the default settings.
    constexpr double kPackageTimeout = 180;
    // The result is what the asker hears and the reason is what analytics gets. They differ on
    // purpose: five faults end as a plain error, the empty file as a bad one.
    struct Case {
        const char* name;
        Fault fault;
        PackageCallbackReason result;
        const char* reason;
        /// Game time from the ask to the outcome.
        double atLeast;
        double within;
    };
    const Case cases[] = {
        {"server error", Fault::Status(500), PackageCallbackReason::Error, "ResponseCode", 0, 5},
        {"maintenance", Fault::Maintenance(30), PackageCallbackReason::Error, "ResponseCode", 0, 5},
        {"not found", Fault::Status(404), PackageCallbackReason::Error, "ResponseCode", 0, 5},
        {"cut", Fault::Cut(), PackageCallbackReason::Error, "ConnectionError", 0, 5},
        {"empty", Fault::Empty(), PackageCallbackReason::BadFile, "Bad File", 0, 5},
        {"stall", Fault::Stall(), PackageCallbackReason::Error, "TimeOut", 2 * kPackageTimeout - 1,
         2 * kPackageTimeout + 5},
    };
    // Each row uses a new id, so neither a stored file nor a request left over from the row before
    // can answer for it.
    uint32_t id = 20;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Server().Faults().Clear();
        Server().Break("/cdn/", each.fault);
        ClearEvents();
        const MasterConfigEventPackage package =
            Package(EventPackageType::Levels, ++id, 1, Levels().url, Levels().sizeBytes);
        CommonEventPackagesController packages;
        StartDownload(packages, package);
        // The first attempt fails, and the network would wait a minute before the next.
        FastForward(1);
        // Turns the waiting retry into the last one, so the outcome comes now and not after the
        // full series of retries.
        packages.ForceRunLastAttempt();
        // Starts at 1 for the second that has passed already. The loop then goes in quarters of a
        // second and gives up at the limit of the row.
        double waited = 1;
        while (!packages.IsAllDownloadRequestFinished() && waited < each.within) {
            FastForward(0.25);
            waited += 0.25;
        }

        ASSERT_TRUE(packages.IsAllDownloadRequestFinished()) << "still waiting after " << waited << " s";
        // Guards the stall against ending early. Both bases have to use up their time-out, 2 * 180
        // = 360 seconds, and one second is allowed for the steps.
        EXPECT_GE(waited, each.atLeast);
        EXPECT_THAT(failedDownloads, ElementsAre(each.result));
        EXPECT_TRUE(packages.DownloadHasOtherError());
        // One report for each base given up, in the order of the list.
        const std::vector<desktop::AnalyticsEvent> errors = DownloadErrors();
        ASSERT_THAT(errors, SizeIs(2));
        for (const desktop::AnalyticsEvent& error : errors) {
            EXPECT_EQ(error.Param("object"), PackageObjectName(package));
            EXPECT_EQ(error.Param("reason"), each.reason);
        }
        EXPECT_THAT(errors[0].Param("url"), testing::HasSubstr("/cdn/a/"));
        EXPECT_THAT(errors[1].Param("url"), testing::HasSubstr("/cdn/b/"));
    }
    Server().Faults().Clear();
}

// A base with another behind it is left at its first failure, so a broken first CDN costs one request, not the
// twelve minutes of the network's retries.
TEST_F(EventPackagesTest, AFailingFirstBaseHandsTheDownloadToTheNextAtOnce) {
    uint32_t id = 40;
    // An error status, a maintenance answer and a cut connection are all faults that the network
    // would retry. With another base to turn to, it must not do so here.
    for (const Fault& fault : {Fault::Status(500), Fault::Maintenance(30), Fault::Cut()}) {
        // The increment inside the trace also gives the round its package id. Without it the
        // second round would find the package of the first one stored and ask for nothing.
        SCOPED_TRACE(++id);
        Server().Faults().Clear();
        Server().Break("/cdn/a/", fault);
        Server().ForgetRequests();
        const MasterConfigEventPackage package =
            Package(EventPackageType::Levels, id, 1, Levels().url, Levels().sizeBytes);
        Asker asker;
        _controller->Packages().RequestDownloadPackage(&package, {&asker, &Asker::OnDone}, {}, false, false, {});
        ASSERT_TRUE(RunUntil([&] { return !asker.results.empty(); }, 5));
        EXPECT_THAT(asker.results, ElementsAre(PackageCallbackReason::Success));
        // One request on each base: the first failed and was left, the second delivered.
        EXPECT_EQ(Server().Requests("/cdn/a/").size(), 1u);
        EXPECT_EQ(Server().Requests("/cdn/b/").size(), 1u);
    }
    Server().Faults().Clear();
}

// The hurry runs the waiting retry at once and names its own event; the download still reports under the ask that
// made it.
TEST_F(EventPackagesTest, AHurriedDownloadRunsAtOnceAndReportsUnderTheEventThatAskedForIt) {
    Server().Break("/cdn/", Fault::Status(500));
    const MasterConfigEventPackage package = Package(EventPackageType::Levels, 61, 1, Levels().url, Levels().sizeBytes);
    SubControllerPackages& packages = _controller->Packages();
    Asker asker;
    // The meta given here is what the final report must carry. The hurry below brings a different
    // one, so the two cannot be mixed up unnoticed.
    packages.RequestDownloadPackage(&package, {&asker, &Asker::OnDone}, AnalyticsEventMeta("asked", 7, "asking", "1.0"),
                                    false, false, {});
    // Both bases failed once, and the last waits out the network's retry delay.
    FastForward(1);
    // Mended only after both bases have failed, so the attempt that succeeds is the hurried one.
    // The old reports are cleared for the count below.
    Server().Faults().Clear();
    ClearEvents();
    packages.RequestForceLastAttempt(&package, AnalyticsEventMeta("hurried", 9, "hurrying", "2.0"));
    ASSERT_TRUE(RunUntil([&] { return !asker.results.empty(); }, 5));
    EXPECT_THAT(asker.results, ElementsAre(PackageCallbackReason::Success));
    const std::vector<desktop::AnalyticsEvent> successes = Events("lo_package_download_success");
    ASSERT_THAT(successes, SizeIs(1));
    EXPECT_EQ(successes[0].Param("uid"), "7");
    EXPECT_EQ(successes[0].Param("lo_type"), "asking");
    EXPECT_EQ(successes[0].Param("module_ver"), "1.0");
}

TEST_F(EventPackagesTest, WhileSomeoneWatchesEveryDownloadEndsAfterOneAttemptOnEachBase) {
    Server().Break("/cdn/", Fault::Status(500));
    SubControllerPackages& packages = _controller->Packages();
    // The declared size of 1 does not matter, as the broken server sends no file in this test.
    const auto ask = [&](uint32_t id, Asker& asker) {
        const MasterConfigEventPackage package = Package(EventPackageType::Levels, id, 1, Levels().url, 1);
        packages.RequestDownloadPackage(&package, {&asker, &Asker::OnDone}, {}, false, false, {});
    };
    Asker running;
    ask(31, running);
    // Its first attempt failed, and it waits out the network's retry delay.
    FastForward(1);
    bool watching = true;
    // The condition is a function and not a flag, since it is asked again for later requests.
    // Changing `watching` is enough to end the hurry.
    packages.Caching().Downloader().HurryWhile([&] { return watching; });
    Asker started;
    // Asked while the watch is on, so this request runs through the bases without waiting, just
    // like the one that was already under way.
    ask(32, started);
    FastForward(3);
    EXPECT_THAT(running.results, ElementsAre(PackageCallbackReason::Error));
    EXPECT_THAT(started.results, ElementsAre(PackageCallbackReason::Error));
    // Two requests with two bases each.
    EXPECT_THAT(DownloadErrors(), SizeIs(4));

    // Nobody watches any more: the network retries on its own schedule again.
    watching = false;
    Asker later;
    ask(33, later);
    FastForward(30);
    // Thirty seconds are less than the first retry delay, so the request is still waiting and has
    // not been told anything.
    EXPECT_THAT(later.results, IsEmpty());
    Server().Faults().Clear();
}

// The player opened the event while both bases failed, and was told so. The retries that the wait cut short go on
// behind it: the package comes once the bases mend, with no new tap, and the watch, still on, hurries it no more.
TEST_F(EventPackagesTest, AFailedWaitLeavesTheRetriesRunning) {
    Server().Break("/cdn/", Fault::Status(500));
    StartDownload(controller, Levels());
    FastForward(1);
    Packages().Caching().Downloader().HurryWhile([] { return true; });
    // The watch and the forced attempt come together, as they do when a player opens an event. The
    // failure is to be told once, not twice.
    controller.ForceRunLastAttempt();
    FastForward(3);
    ASSERT_THAT(failedDownloads, ElementsAre(PackageCallbackReason::Error));

    const size_t asked = Server().Requests("/cdn/").size();
    FastForward(50);
    EXPECT_EQ(Server().Requests("/cdn/").size(), asked);
    Server().Faults().Clear();
    // The last attempt failed within the first seconds, 50 more were quiet, and these 15 cross the
    // one-minute retry delay with the bases mended.
    FastForward(15);
    EXPECT_TRUE(controller.IsAllDownloaded());
    EXPECT_THAT(Server().Requests("/cdn/").size(), asked + 1) << "one more, on the last base";
}

// The size that the list gives bounds what is read of an answer: a CDN that sends far more is cut off there.
// Two asks for one new version share its download; one of them wanting a cold update makes it one, so the running
// version keeps its save slot and the new one waits for the next start.
TEST_F(EventPackagesTest, OneColdAskAmongTwoMakesTheSharedDownloadAColdUpdate) {
    // Version 1 takes the save slot and plays the part of the version that is in use.
    Fetch(Levels(1));
    const MasterConfigEventPackage newer = Levels(2);
    Asker now;
    Asker cold;
    Packages().RequestDownloadPackage(&newer, {&now, &Asker::OnDone}, {}, false, false, {});
    // The same package asked for again, this time as a cold update. It joins the running request
    // and changes where the file goes for both askers.
    Packages().RequestDownloadPackage(&newer, {&cold, &Asker::OnDone}, {}, true, false, {});
    EXPECT_THAT(Packages().Caching().Downloader().InProcess(), SizeIs(1));
    ASSERT_TRUE(RunUntil([&] { return !cold.results.empty(); }));
    EXPECT_THAT(now.results, ElementsAre(PackageCallbackReason::Success));
    EXPECT_THAT(cold.results, ElementsAre(PackageCallbackReason::Success));
    const PackagesCachingControllerData& data = Packages().Caching().Data();
    EXPECT_THAT(data.toUpdate, ElementsAre(CachedPackageMeta{EventPackageType::Levels, 10, 2}));
    // The registry still names version 1, and reading the package still gives the old file.
    EXPECT_THAT(data.registry, Contains(CachedPackageMeta{EventPackageType::Levels, 10, 1}));
    const MasterConfigEventPackage running = Levels(1);
    EXPECT_TRUE(Packages().IsPackageDownloaded(&running, true));
    EXPECT_TRUE(Packages().IsPackageUpdateDownloaded(&newer));
}

TEST_F(EventPackagesTest, AnAnswerPastThePackagesSizeIsCutOffThere) {
    // 2 MiB are served for a package that is declared as 1000 bytes, so the answer is cut off long
    // before its end.
    Server().Publish("liveops/events/large.kvr", Bytes(2 << 20, 'x'));
    const MasterConfigEventPackage package = Package(EventPackageType::Levels, 50, 1, "liveops/events/large.kvr", 1000);
    Asker asker;
    Packages().RequestDownloadPackage(&package, {&asker, &Asker::OnDone}, {}, false, false, {});
    ASSERT_TRUE(RunUntil([&] { return !DownloadErrors().empty(); }));
    const desktop::AnalyticsEvent error = DownloadErrors().at(0);
    EXPECT_EQ(error.Param("reason"), "DataProcessingError");
    EXPECT_EQ(error.Param("message"), "Answer longer than 1000 bytes");
    // The fault is reported for the base that sent the long answer.
    EXPECT_THAT(error.Param("url"), testing::HasSubstr("/cdn/a/"));
}

// Free space equal to the size is enough; one byte less leaves the request waiting, not started, until the next
// session, with nothing asked of the CDN.
TEST_F(EventPackagesTest, WithoutRoomForItAPackageWaitsUntilThereIs) {
    // Once the list is in.
    Fetch(Banner());
    const MasterConfigEventPackage package = Levels();
    const int64_t size = package.sizeBytes;
    ConfigureNative("Stability", fmt::format(R"({{"free_bytes": {}}})", size - 1));
    Server().ForgetRequests();
    Asker asker;
    Packages().RequestDownloadPackage(&package, {&asker, &Asker::OnDone}, {}, false, false, {});
    // Told within the call, before a frame has run. With the CDN list present, the space is
    // checked right when the request is to start.
    EXPECT_THAT(asker.results, ElementsAre(PackageCallbackReason::NoSpace));
    const auto errors = DownloadErrors();
    ASSERT_THAT(errors, SizeIs(1));
    EXPECT_EQ(errors[0].Param("object"), "package_4_10");
    EXPECT_EQ(errors[0].Param("reason"), "NoSpace");
    EXPECT_EQ(errors[0].Param("message"), fmt::format("Available space: '{}'. Required: '{}'", size - 1, size));
    EXPECT_EQ(errors[0].Param("url"), package.url);
    PackagesDownloader& downloader = Packages().Caching().Downloader();
    ASSERT_THAT(downloader.InProcess(), SizeIs(1));
    // The request is kept although it has failed for now, so no new ask is needed once there is
    // room.
    EXPECT_FALSE(downloader.InProcess()[0]->isStarted);
    RunFrames(10);
    EXPECT_THAT(Server().Requests("/cdn/"), IsEmpty());

    ConfigureNative("Stability", fmt::format(R"({{"free_bytes": {}}})", size));
    // The free space is not watched. It is looked at again when a session begins.
    downloader.OnSessionChanged();
    ASSERT_TRUE(RunUntil([&] { return asker.results.size() > 1; }));
    EXPECT_THAT(asker.results, ElementsAre(PackageCallbackReason::NoSpace, PackageCallbackReason::Success));
}

TEST_F(EventPackagesTest, AFileWithTheWrongCrcIsReportedOnEachBaseAndDeleted) {
    const uint32_t crc = core::CrcCalculator::GetCrc(LevelsPackage("first"));
    MasterConfigEventPackage right = Levels();
    // The matching checksum is the counter-check: it shows that a good file passes and is not
    // reported.
    right.crc = crc;
    Fetch(right);
    EXPECT_THAT(DownloadErrors(), IsEmpty());

    // Every attempt is the last on its base, so that both bases judge their file.
    Packages().Caching().Downloader().HurryWhile([] { return true; });
    // Another id than the stored package has, so that the file has to be downloaded and judged.
    MasterConfigEventPackage wrong = Package(EventPackageType::Levels, 61, 1, Levels().url, Levels().sizeBytes);
    wrong.crc = crc + 1;
    Asker asker;
    Packages().RequestDownloadPackage(&wrong, {&asker, &Asker::OnDone}, {}, false, false, {});
    ASSERT_TRUE(RunUntil([&] { return !asker.results.empty(); }));
    EXPECT_THAT(asker.results, ElementsAre(PackageCallbackReason::BadFile));
    const auto errors = DownloadErrors();
    ASSERT_THAT(errors, SizeIs(2));
    for (const auto& error : errors) {
        EXPECT_EQ(error.Param("object"), "package_4_61");
        EXPECT_EQ(error.Param("reason"), "Bad File");
        EXPECT_EQ(error.Param("message"),
                  fmt::format("File has wrong crc after download. has: {}. need {}. remove", crc, crc + 1));
    }
    // A file with a wrong checksum must not stay behind, or the next start could take it for a
    // waiting update.
    EXPECT_FALSE(core::File::Exists(PackagesUtils::GetPackagePathUpdateFull(EventPackageType::Levels, 61, 1)));
    EXPECT_FALSE(Packages().IsPackageDownloaded(&wrong, true));
}

// Callbacks are told from a copy: one that aborts requests meanwhile silences the rest of its own request, whether
// a result or a failed attempt is being told, and an aborted request that waits to start does not start.
TEST_F(EventPackagesTest, AnAbortFromACallbackDropsTheRestOfTheCopy) {
    Fetch(Banner());
    PackagesDownloader& downloader = Packages().Caching().Downloader();
    const MasterConfigEventPackage own = Package(EventPackageType::Levels, 62, 1, Levels().url, Levels().sizeBytes);
    const MasterConfigEventPackage small = Package(EventPackageType::Banner, 63, 1, "liveops/events/small", 1);
    Server().Publish("liveops/events/small", ToBytes("s"));
    {
        SCOPED_TRACE("result");
        // Room for the small package only: the first to start runs out of space and aborts both.
        ConfigureNative("Stability", R"({"free_bytes": 5})");
        AbortingAsker aborting;
        aborting.then = [&] {
            Packages().AbortDownloadPackage(&own);
            Packages().AbortDownloadPackage(&small);
        };
        Asker sameRequest;
        Asker smallAsker;
        // All three asks are put off to the next session, so that they are started together, in
        // this order.
        Packages().RequestDownloadPackage(&own, {&aborting, &AbortingAsker::OnDone}, {}, false, true, {});
        Packages().RequestDownloadPackage(&own, {&sameRequest, &Asker::OnDone}, {}, false, true, {});
        Packages().RequestDownloadPackage(&small, {&smallAsker, &Asker::OnDone}, {}, false, true, {});
        Server().ForgetRequests();
        downloader.OnSessionChanged();
        RunFrames(10);
        EXPECT_THAT(aborting.results, ElementsAre(PackageCallbackReason::NoSpace));
        EXPECT_THAT(sameRequest.results, IsEmpty());
        EXPECT_THAT(smallAsker.results, IsEmpty());
        EXPECT_THAT(Server().Requests("/cdn/"), IsEmpty());
        EXPECT_THAT(downloader.InProcess(), IsEmpty());
    }
    {
        SCOPED_TRACE("attempt");
        ConfigureNative("Stability", R"({"free_bytes": 100000000})");
        Server().Break("/cdn/a/", Fault::Status(500).Times(1));
        Server().ForgetRequests();
        AbortingAsker aborting;
        aborting.then = [&] { Packages().AbortDownloadPackage(&own); };
        Asker sameRequest;
        // The same method is given for the outcome and for the attempt. The failed attempt on the
        // first base is what reaches it and triggers the abort.
        Packages().RequestDownloadPackage(&own, {&aborting, &AbortingAsker::OnDone}, {}, false, false,
                                          {&aborting, &AbortingAsker::OnDone});
        Packages().RequestDownloadPackage(&own, {&sameRequest, &Asker::OnDone}, {}, false, false,
                                          {&sameRequest, &Asker::OnAttempt});
        ASSERT_TRUE(RunUntil([&] { return !aborting.results.empty(); }));
        RunFrames(10);
        EXPECT_THAT(aborting.results, ElementsAre(PackageCallbackReason::Error));
        EXPECT_THAT(sameRequest.attempts, IsEmpty());
        EXPECT_THAT(Server().Requests("/cdn/b/"), IsEmpty()) << "the aborted request went on to the next base";
        EXPECT_FALSE(Packages().IsPackageDownloaded(&own, true));
        EXPECT_THAT(sameRequest.results, IsEmpty());
        EXPECT_THAT(downloader.InProcess(), IsEmpty());
    }
}

// A package of the same type and id in a newer version becomes an update and the running one
// stays. A package of the same type with another id replaces the old one at once.
TEST_F(EventPackagesTest, SelectingKeepsARunningVersionAndReplacesAnotherPackageAtOnce) {
    SubControllerPackages& packages = _controller->Packages();
    Fetch(Levels(1));
    Fetch(Banner());
    const MasterConfigEventPackage newer = Levels(2);
    // Same type as the stored banner, but id 12 in place of 11. It is a different package and not
    // a newer version.
    const MasterConfigEventPackage otherBanner =
        Package(EventPackageType::Banner, 12, 1, "liveops/events/101_banner.bundle", 6);

    const auto selection =
        CommonEventPackagesInitialSelector::SelectPackages({Levels(1), Banner()}, {}, {newer, otherBanner}, packages);
    ASSERT_THAT(selection.current, SizeIs(2));
    // The current list keeps the order of the package types: the old levels first, then the banner
    // that came in new.
    EXPECT_EQ(selection.current[0], Levels(1));
    EXPECT_EQ(selection.current[1], otherBanner);
    EXPECT_THAT(selection.updates, ElementsAre(newer));
    EXPECT_THAT(selection.toRemove, IsEmpty());
    // The replaced package left the cache at once; the running version stays.
    const MasterConfigEventPackage replaced = Banner();
    EXPECT_FALSE(packages.IsPackageDownloaded(&replaced, true));
    const MasterConfigEventPackage running = Levels(1);
    EXPECT_TRUE(packages.IsPackageDownloaded(&running, true));

    // The same configuration, all present: nothing changes and a pending update is dropped.
    const auto same =
        CommonEventPackagesInitialSelector::SelectPackages({Levels(1)}, {newer}, {Levels(1)}, packages, nullptr, false);
    EXPECT_EQ(same.current[0], Levels(1));
    EXPECT_THAT(same.updates, IsEmpty());
    // The update is no longer in the configuration, so it is handed back for removal.
    EXPECT_THAT(same.toRemove, ElementsAre(newer));
}

TEST_F(EventPackagesTest, BalanceVariantsComeFromThePackagesTable) {
    Bytes table;
    std::string name;
    std::string error;
    EXPECT_FALSE(BalanceVariantsUtils::TryPackVariantsTable({}, table, name, error));
    EXPECT_EQ(error, "variants table is empty");
    ASSERT_TRUE(BalanceVariantsUtils::TryPackVariantsTable({{1, 3}, {2, 5}}, table, name, error));
    EXPECT_EQ(name, "variants_table");
    // A 16-bit count, then each index and variant in 32 bits, little-endian, with no container header.
    EXPECT_EQ(table, (Bytes{2, 0, 1, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 5, 0, 0, 0}));
    const Bytes package = net::KvrWriter().Add(name, table).Build();
    Server().Publish("variants.kvr", package);
    const MasterConfigEventPackage variants =
        Package(EventPackageType::Resources, 20, 1, "variants.kvr", static_cast<uint32_t>(package.size()));
    SubControllerPackages& packages = _controller->Packages();

    // Starts at 9, so that the 0 written below can be told from a variable left alone.
    uint32_t variant = 9;
    // Index 0 stands for the default variant and is answered without a look at the package, which
    // may even be null.
    EXPECT_TRUE(BalanceVariantsUtils::TrySelectBalanceVariant(packages, nullptr, 0, variant, error));
    EXPECT_EQ(variant, 0u);
    EXPECT_FALSE(BalanceVariantsUtils::TrySelectBalanceVariant(packages, nullptr, 1, variant, error));
    EXPECT_EQ(error, "package is null");
    // The package is known but has not been downloaded yet, so there are no bytes to read.
    EXPECT_FALSE(BalanceVariantsUtils::TrySelectBalanceVariant(packages, &variants, 1, variant, error));
    EXPECT_EQ(error, "variants table bytes are null or empty");

    Fetch(variants);
    EXPECT_TRUE(BalanceVariantsUtils::TrySelectBalanceVariant(packages, &variants, 2, variant, error));
    EXPECT_EQ(variant, 5u);
    // The table has the indexes 1 and 2 only. An unknown index is an error and not a silent
    // fallback to the default.
    EXPECT_FALSE(BalanceVariantsUtils::TrySelectBalanceVariant(packages, &variants, 4, variant, error));
    EXPECT_EQ(error, "variant not found in table");

    // A table cut short gives the decoder's message.
    const Bytes cut = net::KvrWriter().Add(name, Bytes(table.begin(), table.begin() + 7)).Build();
    Server().Publish("cut.kvr", cut);
    const MasterConfigEventPackage cutPackage =
        Package(EventPackageType::Resources, 21, 1, "cut.kvr", static_cast<uint32_t>(cut.size()));
    Fetch(cutPackage);
    // Emptied first, so that a message found afterwards must come from this call.
    error.clear();
    EXPECT_FALSE(BalanceVariantsUtils::TrySelectBalanceVariant(packages, &cutPackage, 1, variant, error));
    EXPECT_EQ(variant, 0u);
    EXPECT_FALSE(error.empty());
    EXPECT_NE(error, "variants table bytes are null or empty");
}

TEST_F(EventPackagesTest, BuiltInDevelopmentPackagesAnswerInPlaceOfTheSaveSlot) {
    // The same slot gets a downloaded package, so the text read tells which source has answered:
    // "first" from the file, "built in" from the settings.
    Fetch(Levels());
    auto settings = std::make_shared<EventCoreSettings>();
    settings->dev = std::make_shared<EventCoreSettingsDev>();
    settings->dev->internalKvrPackages = {
        {.packageType = EventPackageType::Levels, .packageId = 10, .asset = LevelsPackage("built in")}};
    Restart();
    // The test keeps the shared settings and switches them while the game runs. The answers below
    // change without a restart, so the switches are read with each request.
    Start({}, settings);
    SubControllerPackages& packages = _controller->Packages();
    EXPECT_EQ(packages.GetKvrResourceString(EventPackageType::Levels, 10, "level_1"), "first");

    settings->dev->useInternalPackagesEditor = true;
    EXPECT_EQ(packages.GetKvrResourceString(EventPackageType::Levels, 10, "level_1"), "first")
        << "the editor's switch is not the running game's";
    settings->dev->useInternalPackagesRuntime = true;
    EXPECT_EQ(packages.GetKvrResourceString(EventPackageType::Levels, 10, "level_1"), "built in");
    // An unknown id and an unknown entry give no value and are not reported as failures.
    EXPECT_FALSE(packages.GetKvrResourceBytes(EventPackageType::Levels, 11, "level_1"));
    EXPECT_FALSE(packages.GetKvrResourceBytes(EventPackageType::Levels, 10, "other"));
    EXPECT_THAT(HandledFailures(), IsEmpty());
}

TEST_F(EventPackagesTest, TheCacheForgetsAFileDeletedByHandAndRefusesAnAbsentPackage) {
    SubControllerPackages& packages = _controller->Packages();
    const MasterConfigEventPackage levels = Levels();
    Fetch(levels);
    // Reads the registry from disk and decodes it anew, so that the file is compared and not just
    // the copy in memory.
    const auto stored = [] {
        Bytes bytes;
        std::string error;
        EXPECT_TRUE(PathFilesUtils::TryGetFileBytesDownloadable("packages", bytes, error)) << error;
        return TryDeserialize<PackagesCachingControllerData>(bytes, error).value_or(PackagesCachingControllerData());
    };
    ASSERT_THAT(stored().registry, SizeIs(1));

    // Removes the file behind the cache's back. The next question about the package notices this
    // and corrects the registry, in memory and on disk, so asking is not free of side effects.
    core::File::Delete(PackagesUtils::GetPackagePathSaveFull(levels.packageType, levels.packageId));
    EXPECT_FALSE(packages.IsPackageDownloaded(&levels, true));
    EXPECT_THAT(packages.Caching().Data().registry, IsEmpty());
    EXPECT_THAT(stored().registry, IsEmpty());

    // An update that has already taken the save slot is removed from there.
    Fetch(levels);
    packages.RemovePackageUpdate(&levels);
    EXPECT_FALSE(core::File::Exists(PackagesUtils::GetPackagePathSaveFull(levels.packageType, levels.packageId)));
    EXPECT_FALSE(packages.IsPackageUpdateDownloaded(&levels));

    ClearEvents();
    EXPECT_FALSE(packages.IsPackageDownloaded(nullptr, true));
    EXPECT_FALSE(packages.IsPackageUpdateDownloaded(nullptr));
    Asker asker;
    // A null package cannot be fetched, but the asker is still told, and at once. Otherwise it
    // would wait for ever.
    packages.RequestDownloadPackage(nullptr, {&asker, &Asker::OnDone}, {7, "holiday", "1.0.0"}, false, false, {});
    EXPECT_THAT(asker.results, ElementsAre(PackageCallbackReason::Error));
    const auto failures = HandledFailures();
    // One failure for each of the three calls with null, in the order of the calls.
    ASSERT_THAT(failures, SizeIs(3));
    EXPECT_EQ(failures[0].Param("source"), "IsPackageDownloaded");
    EXPECT_EQ(failures[0].Param("object"), "Try check null package");
    EXPECT_EQ(failures[1].Param("source"), "IsPackageUpdateDownloaded");
    EXPECT_EQ(failures[2].Param("source"), "RequestDownloadPackage");
    // The event type and the event id from the meta take the place of the package name that a null
    // package cannot give.
    EXPECT_EQ(failures[2].Param("object"), "holiday_7");
    EXPECT_EQ(failures[2].Param("message"), "Try download null package");
    for (const auto& failure : failures) EXPECT_EQ(failure.Param("reason"), "invalid_value");
}

// Needs the platform services and their files but no controller, since the functions tested here
// keep no state of their own.
class PathFilesUtilsTest : public test::PlatformFixture {};

// A pending update gives its version to the first entry of its slot; a slot without an entry stays unlisted, and its
// package is fetched again when asked for.
TEST_F(PathFilesUtilsTest, AnUpdateTakesTheFirstEntryOfItsSlotAndAddsNone) {
    using enum EventPackageType;
    // The first and last entry share the slot of levels package 4, and the banner has the same id
    // under another type. So both the type and the id have to match, and only the first match may
    // change.
    std::vector<CachedPackageMeta> registry{{Levels, 4, 1}, {Banner, 4, 1}, {Levels, 4, 2}};
    PackagesUtils::UpdateRegistry(registry, {Levels, 4, 9});
    // No entry for this slot exists, so the call changes nothing.
    PackagesUtils::UpdateRegistry(registry, {Resources, 4, 9});
    EXPECT_THAT(registry, ElementsAre(CachedPackageMeta{Levels, 4, 9}, CachedPackageMeta{Banner, 4, 1},
                                      CachedPackageMeta{Levels, 4, 2}));
    // The path built in two steps and the one built directly have to name the same file.
    EXPECT_EQ(PackagesUtils::GetPackagePathSaveFull(PackagesUtils::GetPackagePathSave(Levels, 4)),
              PackagesUtils::GetPackagePathSaveFull(Levels, 4));
}

TEST_F(PathFilesUtilsTest, EmptyPathsAreRefusedAndAMissingFileCountsAsRemoved) {
    Bytes bytes;
    std::string error;
    EXPECT_FALSE(PathFilesUtils::IsFileExistsDownloadable(""));
    EXPECT_FALSE(PathFilesUtils::IsFileExistsSyncable("com.tolvane.events.test", ""));
    // Both paths are empty, and the message names the submodule, which is checked first.
    EXPECT_FALSE(PathFilesUtils::TryGetFileBytesSyncable("", "", bytes, error));
    EXPECT_EQ(error, "Submodule path is null");
    EXPECT_FALSE(PathFilesUtils::TryGetFileBytesSyncable("", bytes, error));
    EXPECT_EQ(error, "File path is null");
    EXPECT_FALSE(PathFilesUtils::TryGetFileBytesDownloadable("never_written", bytes, error));
    EXPECT_EQ(error, "File not exists");
    // Removing is about the result: a file that is not there is as good as removed. Moving, just
    // below, needs its source and fails without it.
    EXPECT_TRUE(PathFilesUtils::TryRemoveFileDownloadable("never_written", error));
    EXPECT_FALSE(PathFilesUtils::TryMoveDownloadable("never_written", "elsewhere", error));
    EXPECT_EQ(error, "from file not exists. path: '" +
                         core::Path::Combine(PathFilesUtils::GetRootDirectoryDownloadable(), "never_written") + "'");
}

/// A type with a screen, a popup, levels and win-screen widgets, which logs what it is asked.
class ApiEventType final : public Object,
                           public EventTypeControllerBase,
                           public IEventTypeProviderUi,
                           public IEventTypeProviderLevels {
public:
    struct Widgets final : IEventTypeFeatureWinScreenWidgets {
        std::vector<WinScreenWidgetPair> GetWidgets(int32_t) const override { return {{}, {}}; }
    };

    /// Takes the links whose target is the type's name.
    struct Links final : IEventTypeFeatureDeeplink, IEventTypeFeatureNotifications {
        bool TryOpenByDeeplink(const EventDeeplink& link) override {
            // A false answer passes the link on to the next type. The comparison is exact, so the
            // target has to arrive in lower case.
            if (link.target != word) return false;
            log->push_back("link " + link.target);
            return true;
        }
        bool TryOpenFromNotification(const EventNotificationIntent& intent) override {
            log->push_back("notification " + std::to_string(intent.eventId));
            return true;
        }

        std::string word;
        std::vector<std::string>* log = nullptr;
    };

    /// Logs a game level's result with the extra data that reached it.
    struct AnyLevels final : IEventTypeFeatureAnyLevels {
        void AnyLevelCompleted(const std::string& id, int32_t, int32_t, const std::any& data) override {
            // The cast throws if the extra data holds something other than an int. Missing data is
            // logged as "none".
            log->push_back("any " + id + " " + (data.has_value() ? std::to_string(std::any_cast<int>(data)) : "none"));
        }
        std::vector<std::string>* log = nullptr;
    };

    // The features get pointers to `log`, a member of this object, so they must not be used after
    // it is gone. Calling the virtual name here is sound, since the class is final and the id has
    // been set by then.
    ApiEventType(uint32_t id, bool acceptsPopup) : _id(id), _acceptsPopup(acceptsPopup) {
        AddFeature<IEventTypeFeatureWinScreenWidgets>(std::make_shared<Widgets>());
        auto anyLevels = std::make_shared<AnyLevels>();
        anyLevels->log = &log;
        AddFeature<IEventTypeFeatureAnyLevels>(anyLevels);
        auto links = std::make_shared<Links>();
        links->word = EventTypeName();
        links->log = &log;
        AddFeature<IEventTypeFeatureDeeplink>(links);
        AddFeature<IEventTypeFeatureNotifications>(links);
    }

    std::string EventTypeName() const override { return "api" + std::to_string(_id); }
    uint32_t EventTypeId() const override { return _id; }
    std::string Version() const override { return "1.0.0"; }
    std::string ModuleDirectory() const override { return "com.tolvane.events.api"; }
    IEventTypeProviderBanner* ProviderBanner() override { return nullptr; }
    IEventTypeProviderUi* ProviderUi() override { return this; }
    IEventTypeProviderLevels* ProviderLevels() override { return this; }
    IEventTypeProviderEventsStates* ProviderEventsStates() override { return &_states; }
    std::vector<uint32_t> GetCachedEvents() const override { return {}; }
    void SetEvents(const std::vector<MasterConfigEvent>*) override {}

    std::string GetEventTitle(uint32_t eventId) const override { return "title " + std::to_string(eventId); }
    std::optional<EventWinScreenData> GetWinScreenData(uint32_t) const override { return std::nullopt; }
    std::optional<EventActionSheetData> GetActionSheetData(uint32_t) const override { return std::nullopt; }
    bool TryShowPopup(Action) override {
        // Logged before the answer, so the log also shows that a type was asked and refused.
        log.push_back("popup");
        return _acceptsPopup;
    }
    bool OpenEventScreen(uint32_t eventId, const std::string& placement) override {
        log.push_back(std::to_string(eventId) + " " + placement);
        return true;
    }

    std::optional<Bytes> GetBytesFromLevelPack(uint32_t, uint32_t fileHash) const override {
        // Level files are looked up by the hash of their name. The same hash function is used
        // here, and an unknown one gives no value.
        if (fileHash == net::HashValue::Hash("level_1")) return ToBytes("arrows");
        return std::nullopt;
    }
    void EventLevelStarted(const EventPlayRequest&) override { log.push_back("started"); }
    void EventLevelCompleted(const EventPlayRequest&, uint32_t, const EventBoosters&) override {}
    void EventLevelLose(const EventPlayRequest&, uint32_t timeSec) override {
        log.push_back("lost after " + std::to_string(timeSec));
    }
    void EventLevelProgressChanged(const EventPlayRequest&, float) override {}

    // Lets a test raise the events of the type's states, as the type itself would do.
    TestStates& States() { return _states; }

    std::vector<std::string> log;

private:
    uint32_t _id;
    bool _acceptsPopup;
    TestStates _states;
};

TEST_F(EventsFrameworkTest, ThePublicOperationsRouteToTheTypesAndAnswerNothingWhileOff) {
    ApiEventType first(101, true);
    ApiEventType second(107, true);
    // The null entry stands for a type that is not built in. The start has to skip it and still
    // register the one behind it.
    Start({&first, nullptr, &second});
    SubControllerPublicApi& api = _controller->PublicApi();
    // Only the first of two accepting types shows its popup.
    ASSERT_TRUE(EventsController::IsEnabled());
    // The first type accepts, so the second is not even asked.
    EXPECT_TRUE(api.Ui().TryShowPopup({}));
    EXPECT_THAT(first.log, ElementsAre("popup"));
    EXPECT_THAT(second.log, IsEmpty());
    // A temporarily disabled type is left out of the popups but still routed to.
    api.Events().SetSubsTemporarilyDisabledState(101, false);
    EXPECT_TRUE(api.Ui().TryShowPopup({}));
    EXPECT_THAT(second.log, ElementsAre("popup"));
    // The type and event ids are used for routing, and the placement arrives as its text.
    EXPECT_TRUE(api.Ui().OpenEventScreen(101, 5, OpenPlacement::g_event_winscreen, false));
    EXPECT_EQ(first.log.back(), "5 g_event_winscreen");
    EXPECT_EQ(Events("lo_availability").back().Param("state"), "off_temp");

    const auto widgets = api.Ui().GetWinScreenWidgets(0);
    ASSERT_TRUE(widgets.has_value());
    // Each type offers two widgets. With type 101 left out there are two and not four, both from
    // 107.
    ASSERT_THAT(*widgets, SizeIs(2));
    EXPECT_EQ((*widgets)[0].eventTypeId, 107u);
    EXPECT_THAT(api.Events().GetFinishedEventsCount(EventFinishFilter::All)->finishesBySubs, SizeIs(2));

    EXPECT_EQ(api.Levels().GetStringFromLevelPack(101, 5, "level_1"), "arrows");
    // While the framework is on, an unknown level or type gives an empty text. With the framework
    // off there is no value at all, so a caller can tell the two apart.
    EXPECT_EQ(api.Levels().GetStringFromLevelPack(101, 5, "level_2"), "");
    EXPECT_EQ(api.Levels().GetStringFromLevelPack(999, 5, "level_1"), "");
    const EventPlayRequest request{.eventType = 107, .eventId = 5};
    api.Levels().EventLevelStarted(request);
    api.Levels().EventLevelLose(request, 30, nullptr, std::any());
    EXPECT_THAT(second.log, ElementsAre("popup", "started", "lost after 30"));
    EXPECT_EQ(api.Ui().GetEventTitle(request), "title 5");

    // A game level's result reaches only the types not temporarily disabled, each with its own extra data.
    const EventsAdditionalData extra = {{101, 1}, {107, 7}};
    api.Levels().AnyLevelCompleted("level_3", 0, 0, &extra);
    api.Levels().AnyLevelCompleted("level_4", 0, 0, nullptr);
    EXPECT_THAT(std::vector(second.log.end() - 2, second.log.end()), ElementsAre("any level_3 7", "any level_4 none"));
    EXPECT_THAT(first.log, testing::Not(testing::Contains(testing::StartsWith("any"))));

    // Links go to the type that takes them, notifications to their own type; never to a temporarily disabled one.
    EXPECT_TRUE(api.Events().TryOpenByDeeplink("veltrix://API107?eventid=3"));
    EXPECT_EQ(second.log.back(), "link api107");
    EXPECT_FALSE(api.Events().TryOpenByDeeplink("veltrix://api101"));
    // The right target under a foreign scheme is not taken for a link to the game.
    EXPECT_FALSE(api.Events().TryOpenByDeeplink("https://api107"));
    EXPECT_TRUE(api.Events().TryOpenFromNotification(EventNotificationIntent::GetIntentString(107, 9u)));
    EXPECT_EQ(second.log.back(), "notification 9");
    // The text names the type and then the event. Type 101 is known but disabled, and 999 in the
    // next line is not known, and both end in a refusal.
    EXPECT_FALSE(api.Events().TryOpenFromNotification("events_core:101:9"));
    EXPECT_FALSE(api.Events().TryOpenFromNotification("events_core:999:9"));

    // The length is kept to show that, with the switch off, none of the calls below gets through
    // to the type.
    const size_t logged = first.log.size();
    SetRemoteConfig(R"({"events_core_enabled": 0})");
    Start({&first, &second});
    SubControllerPublicApi& off = _controller->PublicApi();
    EXPECT_FALSE(off.Levels().GetStringFromLevelPack(101, 5, "level_1").has_value());
    EXPECT_FALSE(off.Events().GetNotifications().has_value());
    EXPECT_FALSE(off.Ui().TryShowPopup({}));
    EXPECT_FALSE(off.Events().TryOpenByDeeplink("veltrix://api101"));
    EXPECT_THAT(first.log, SizeIs(logged));
}

TEST(WinScreenWidgetPairTest, IsAWalletOnlyWithATemplateWhoseViewIsOne) {
    using Pair = IEventTypeFeatureWinScreenWidgets::WinScreenWidgetPair;
    const ui::UiTemplate view = ui::UiTemplate::Of<Node>([] { return ui::Element("Widget"); });
    // The four combinations of a template that is set or empty and of the flag. Only a set
    // template with the flag counts, because the flag says nothing when there is no view.
    const struct {
        ui::UiTemplate widgetTemplate;
        bool isWalletView;
        bool isWallet;
    } cases[] = {{view, true, true}, {view, false, false}, {{}, true, false}, {{}, false, false}};
    for (const auto& c : cases) {
        const Pair pair{.widgetTemplate = c.widgetTemplate, .isWalletTemplate = c.isWalletView, .data = 5};
        EXPECT_EQ(pair.IsWallet(), c.isWallet) << static_cast<bool>(c.widgetTemplate) << c.isWalletView;
    }
}

// A type's level starts and event states reach the game through the public parts; one reward is claimed as a list.
TEST_F(EventsFrameworkTest, WhatATypeRaisesReachesTheGameAndOneRewardIsClaimedAsAList) {
    ApiEventType first(101, false);
    ApiEventType second(107, false);
    Start({&first, nullptr, &second});
    SubControllerPublicApi& api = _controller->PublicApi();
    Object owner;
    std::vector<std::string> heard;
    // Makes a listener that writes the name and the three numbers it hears. The name is copied
    // into it, the list is used by reference.
    const auto note = [&](const char* name) {
        return [&heard, name](uint32_t type, uint32_t id, uint32_t segment) {
            heard.push_back(fmt::format("{} {} {} {}", name, type, id, segment));
        };
    };
    api.Events().EventLaunched.Subscribe(&owner, note("launched"));
    api.Events().EventFinished.Subscribe(&owner, note("finished"));
    api.Events().EventLevelsValidated.Subscribe(&owner, note("validated"));
    // The events come from different types and are raised in a mixed order. The public part has to
    // pass them on in that order with their numbers unchanged.
    second.States().EventLaunched.Raise(107, 3, 2);
    first.States().EventLevelsValidated.Raise(101, 4, 0);
    second.States().EventFinished.Raise(107, 3, 2);
    EXPECT_THAT(heard, ElementsAre("launched 107 3 2", "validated 101 4 0", "finished 107 3 2"));

    // A temporarily disabled type still starts its levels.
    api.Events().SetSubsTemporarilyDisabledState(107, false);
    // The start asked for by the type goes to the game's adapter, along with the level id.
    second.RequestLevelStart.Raise({.eventType = 107, .eventId = 3, .levelId = "level_1"});
    ASSERT_THAT(_adapters.levelStarts, SizeIs(1));
    EXPECT_EQ(_adapters.levelStarts[0].eventType, 107u);
    EXPECT_EQ(_adapters.levelStarts[0].levelId, "level_1");

    SubControllerRewards& rewards = _controller->Rewards();
    // The single reward arrives as a list of one, so the adapter needs to handle lists only.
    rewards.ClaimReward(EventsReward{.rewardType = EventsRewardType::Coins, .amount = 5});
    rewards.ClaimReward(std::vector<EventsReward>{{.amount = 1}, {.rewardType = EventsRewardType::Custom}});
    ASSERT_THAT(_adapters.claims, SizeIs(2));
    ASSERT_THAT(_adapters.claims[0], SizeIs(1));
    EXPECT_EQ(_adapters.claims[0][0].rewardType, EventsRewardType::Coins);
    EXPECT_EQ(_adapters.claims[0][0].amount, 5u);
    EXPECT_THAT(_adapters.claims[1], SizeIs(2));

    int variantChanges = 0;
    _controller->Client().ActiveVariantChanged.Subscribe(&owner, [&] { ++variantChanges; });
    // Raised by the game's adapter and passed on by the client part to whoever has subscribed
    // there.
    _adapters.ActiveVariantsChanged.Raise();
    EXPECT_EQ(variantChanges, 1);
}

class ShippedPackagesTest : public EventsFrameworkTest {
protected:
    // Keeps the packages that the server ships, which the other tests withdraw for type 101.
    ShippedPackagesTest() : EventsFrameworkTest(true) {}
};

TEST_F(ShippedPackagesTest, AnEventFetchesAndReadsItsTypesPackedPackages) {
    // The map's packages as the back end serves them, read through a type of the map's id.
    TestEventType type(108, "test", "1.0.0");
    Start({&type});
    // Four packages for each event have to report. The second condition is needed, because without
    // events the first one reads 0 >= 0 and would end the wait at once.
    ASSERT_TRUE(RunUntil([&] { return type.results.size() >= 4 * type.received.size() && !type.received.empty(); }));
    EXPECT_THAT(type.results, testing::Each(PackageCallbackReason::Success));
    const MasterConfigEvent& event = type.received[0];
    ASSERT_THAT(event.packages, SizeIs(4));
    SubControllerPackages& packages = _controller->Packages();

    const MasterConfigEventPackage* banner = event.FindPackage(EventPackageType::Banner);
    // The starting values are the opposite of the expected ones, so each entry must have been
    // written by the call.
    std::map<std::string, bool> assets = {
        {"MapSimpleEventBannerData.asset", false}, {"banner", false}, {"missing", true}};
    ASSERT_TRUE(packages.TryCheckBundleResourcesExists(EventPackageType::Banner, banner->packageId, event.meta.eventId,
                                                       assets));
    EXPECT_THAT(assets, ElementsAre(testing::Pair("MapSimpleEventBannerData.asset", true),
                                    testing::Pair("banner", true), testing::Pair("missing", false)));

    const MasterConfigEventPackage* levels = event.FindPackage(EventPackageType::Levels);
    const std::optional<Bytes> balance =
        packages.GetKvrResourceBytes(EventPackageType::Levels, levels->packageId, "map_simple_balance");
    ASSERT_TRUE(balance && balance->size() > 20);
    EXPECT_EQ((*balance)[0], 1) << "a container";
    // The meadow set is the type's own; the winter set is a variant of its slot.
    const std::string series = levels->packageId == 108 * 100 + 4 ? "meadow" : "winter";
    EXPECT_FALSE(packages.GetKvrResourceString(EventPackageType::Levels, levels->packageId, series + "/1").empty());
    EXPECT_THAT(HandledFailures(), IsEmpty());
}

}  // namespace
}  // namespace veltrix::events
