#include <gmock/gmock.h>

#include "core/files/File.h"
#include "core/files/Path.h"
#include "liveops/events/EventsController.h"
#include "liveops/events/EventsCoreSerializer.h"
#include "liveops/events/packages/PackagesUtils.h"
#include "liveops/events/packages/PathFilesUtils.h"
#include "net/kvr/KvrWriter.h"
#include "platform/ab/IQuilAbController.h"
#include "platform/config/IConfigController.h"
#include "platform/helpdesk/IQuilZendesk.h"
#include "platform/utils/IQuilUtils.h"
#include "support/net/BackendFixture.h"
#include "support/storage/StorageFixture.h"

namespace veltrix::events {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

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
    std::vector<uint32_t> GetCachedEvents() const override { return {}; }

    void SetEvents(const std::vector<MasterConfigEvent>* events) override {
        ++deliveries;
        received = events ? *events : std::vector<MasterConfigEvent>();
        SubControllerPackages& packages = *CoreInitializationData()->packages;
        for (const MasterConfigEvent& event : received) {
            for (const MasterConfigEventPackage& package : event.packages) {
                const bool isUpdate =
                    !packages.IsPackageDownloaded(&package, true) && packages.IsPackageDownloaded(&package, false);
                packages.RequestDownloadPackage(&package, {this, &TestEventType::OnDownloaded},
                                                {event.meta, _name, _version}, isUpdate, false, {});
            }
        }
    }

    std::vector<PackageCallbackReason> results;
    std::vector<MasterConfigEvent> received;
    int deliveries = 0;

private:
    void OnDownloaded(PackageCallbackReason reason) { results.push_back(reason); }

    uint32_t _id;
    std::string _name;
    std::string _version;
    TestStates _states;
};

struct Adapters : IEventsAdapterUi,
                  IEventsAdapterLevels,
                  IEventsAdapterTutorial,
                  IEventsAdapterBannerType,
                  IEventsAdapterRewards,
                  IGradualController {
    ui::IWindowsManager* GetWindowsManager() override { return nullptr; }
    void OpenStartScreen() override {}
    void ReturnToWinScreen() override {}
    uint32_t CompletedLevelsCount() const override { return 0; }
    int32_t GetSegment() const override { return 0; }
    int32_t GetSegmentationParameter(uint32_t) const override { return 0; }
    uint32_t GetActiveVariant(uint32_t) const override { return 0; }
    void RequestLevelStart(const EventPlayRequest&) override {}
    bool IsTutorialCompleted() const override { return true; }
    std::string GetBannerType() const override { return {}; }
    bool CanShowReward(EventsRewardType) const override { return true; }
    void ClaimRewards(const std::vector<EventsReward>&) override {}
    bool IsRewardSupported(const EventsReward&) const override { return true; }
    bool IsRewardClaimed(const EventsReward&) const override { return false; }
    bool IsUniqueReward(const EventsReward&) const override { return false; }
    bool TryGetAlternativeReward(const EventsReward&, EventsReward&) const override { return false; }
    bool IsControllerActive() const override { return false; }
    bool TryGetGradualPersonalController(uint32_t, uint32_t, IGradualPersonalController*&) override { return false; }
};

Bytes LevelsPackage(std::string_view text) {
    return net::KvrWriter().AddText("level_1", text).Build();
}

class EventsFrameworkTest : public test::BackendFixture {
protected:
    EventsFrameworkTest() { Server().Publish("liveops/events/101_levels.kvr", LevelsPackage("first")); }
    ~EventsFrameworkTest() override { _controller.reset(); }

    /// Starts the framework as the game does, with the types given.
    void Start(std::vector<TestEventType*> types) {
        _controller.reset();
        _controller = std::make_unique<EventsController>();
        EventsControllerInitializationManagers managers;
        for (TestEventType* type : types) managers.eventTypeControllers.push_back(type);
        managers.settings = std::make_shared<EventCoreSettings>();
        managers.adapterUi = &_adapters;
        managers.adapterLevels = &_adapters;
        managers.adapterTutorial = &_adapters;
        managers.adapterBanner = &_adapters;
        managers.adapterRewards = &_adapters;
        managers.gradualController = &_adapters;
        managers.appController = &Service<platform::IQuilAppController>();
        managers.configController = &Service<platform::IConfigController>();
        managers.abController = &Service<platform::IQuilAbController>();
        managers.quilUtils = &Service<platform::IQuilUtils>();
        managers.network = &Network();
        managers.localStorage = &test::StorageFixture::Storage();
        managers.zendesk = &Service<platform::IQuilZendesk>();
        managers.widgetSetup = &_widgets;
        _controller->Initialize(managers);
    }

    void Restart() {
        _controller.reset();
        RestartGame();
        ClearEvents();
        Server().ForgetRequests();
    }

    std::vector<server::Request> ConfigRequests() { return Server().Requests("/api/v2/event_core"); }

    std::vector<desktop::AnalyticsEvent> DownloadErrors() const { return Events("lo_download_error"); }

    std::unique_ptr<EventsController> _controller;
    Adapters _adapters;
    std::map<uint32_t, std::vector<widgets::QuilWidgetSetup>> _widgets;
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
    EXPECT_EQ(requests[0].headers.Get("X-Quil-Submodule-Version"), "test=1.0.0;other=2.1.0");
    EXPECT_FALSE(requests[0].headers.Contains("If-None-Match"));
    EXPECT_FALSE(requests[0].headers.Contains("X-Quil-Cached"));

    // Only the schedule's events of each type, with ids and a start date.
    ASSERT_FALSE(first.received.empty());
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
        RunFrames(5);
        EXPECT_FALSE(EventsController::IsEnabled());
        EXPECT_FALSE(EventsController::IsInitialized());
        EXPECT_THAT(Server().Requests("/api/v2/"), IsEmpty());
        _controller.reset();
    }
}

TEST_F(EventsFrameworkTest, NoEnabledTypeAsksForNothing) {
    Start({});
    RunFrames(5);
    EXPECT_TRUE(EventsController::IsInitialized());
    EXPECT_THAT(ConfigRequests(), IsEmpty());
}

TEST_F(EventsFrameworkTest, AMissingSettingsPartTurnsTheFrameworkOff) {
    TestEventType type(101, "test", "1.0.0");
    EventsControllerInitializationManagers managers;
    managers.settings = std::make_shared<EventCoreSettings>();
    std::const_pointer_cast<EventCoreSettings>(managers.settings)->scene = nullptr;
    std::string error;
    EXPECT_FALSE(managers.ValidateManagers(error));
    EXPECT_THAT(error, testing::StartsWith("Settings.Scene is null. AdapterUi is null. "));
}

TEST_F(EventsFrameworkTest, TheSecondRunSendsTheTagAndKeepsItsEventsOnNotModifiedOrOffline) {
    TestEventType type(101, "test", "1.0.0");
    Start({&type});
    ASSERT_TRUE(RunUntil([&] { return type.deliveries > 0; }));
    const std::vector<MasterConfigEvent> events = type.received;

    for (const bool serverDown : {false, true}) {
        SCOPED_TRACE(serverDown);
        Restart();
        if (serverDown) Server().Break("/api/v2/event_core", server::Fault::Status(503));
        TestEventType again(101, "test", "1.0.0");
        Start({&again});
        // The cached copy arrives at once, before any answer.
        EXPECT_EQ(again.deliveries, 1);
        EXPECT_EQ(again.received, events);
        RunFrames(10);
        const auto requests = ConfigRequests();
        ASSERT_FALSE(requests.empty());
        EXPECT_TRUE(requests[0].headers.Contains("If-None-Match"));
        EXPECT_EQ(again.received, events);
        Server().Mend();
    }
}

TEST_F(EventsFrameworkTest, ADamagedCachedConfigurationIsAskedForWithoutTag) {
    TestEventType type(101, "test", "1.0.0");
    Start({&type});
    ASSERT_TRUE(RunUntil([&] { return type.deliveries > 0; }));
    Restart();
    const std::string file = core::Path::Combine(PathFilesUtils::GetRootDirectoryDownloadable(), "master_config");
    Bytes bytes = core::File::ReadAllBytes(file);
    bytes.resize(bytes.size() / 2);
    core::File::WriteAllBytes(file, bytes);

    TestEventType again(101, "test", "1.0.0");
    Start({&again});
    EXPECT_EQ(again.deliveries, 0);
    ASSERT_TRUE(RunUntil([&] { return again.deliveries > 0; }));
    EXPECT_FALSE(ConfigRequests()[0].headers.Contains("If-None-Match"));
    EXPECT_FALSE(again.received.empty());
}

TEST_F(EventsFrameworkTest, EachStartedSessionAsksAgain) {
    TestEventType type(101, "test", "1.0.0");
    Start({&type});
    ASSERT_TRUE(RunUntil([&] { return type.deliveries > 0; }));
    Server().ForgetRequests();
    Service<platform::IQuilAppController>().SessionStateChanged.Raise(platform::QuilSessionState::started);
    ASSERT_TRUE(RunUntil([&] { return type.deliveries > 1; }));
    EXPECT_THAT(ConfigRequests(), SizeIs(1));
}

TEST_F(EventsFrameworkTest, ARefusalByTheServerIsReportedAndTheEventsStay) {
    TestEventType type(101, "test", "1.0.0");
    Start({&type});
    ASSERT_TRUE(RunUntil([&] { return type.deliveries > 0; }));
    ClearEvents();

    _controller->MasterConfig().OnMasterConfigReceived(
        true, storage::SerializeContainer(MasterConfig{.success = false}), {}, "200", "https://config", 200, {});
    const auto errors = DownloadErrors();
    ASSERT_THAT(errors, SizeIs(1));
    EXPECT_EQ(errors[0].Param("object"), "config");
    EXPECT_EQ(errors[0].Param("reason"), "Backend");
    EXPECT_EQ(errors[0].Param("message"), "unknown server errors (empty)");
    EXPECT_EQ(type.deliveries, 1);
    ASSERT_NE(_controller->MasterConfig().CurrentMasterConfig(), nullptr);
    EXPECT_FALSE(_controller->MasterConfig().CurrentMasterConfig()->content.empty());
}

TEST_F(EventsFrameworkTest, NotModifiedWithoutAConfigurationAsksOnceMore) {
    TestEventType type(101, "test", "1.0.0");
    Start({&type});
    ASSERT_TRUE(RunUntil([&] { return type.deliveries > 0; }));
    _controller->MasterConfig().RemoveCachedMasterConfig();
    Server().ForgetRequests();
    ClearEvents();

    // A server that answers 304 to everything.
    Server().Break("/api/v2/event_core", server::Fault::Status(304));
    _controller->MasterConfig().OnMasterConfigReceived(true, {}, {}, "304", "https://config", 304, {});
    FastForward(5);
    EXPECT_THAT(ConfigRequests(), SizeIs(1));
    EXPECT_THAT(HandledFailures(), SizeIs(2));
}

TEST_F(EventsFrameworkTest, ABadFileFromTheFirstCdnIsReportedAndTheSecondGivesThePackage) {
    Server().Break("/cdn/a/", server::Fault::Corrupt());
    TestEventType type(101, "test", "1.0.0");
    Start({&type});
    ASSERT_TRUE(RunUntil([&] { return !type.results.empty(); }));

    EXPECT_EQ(type.results[0], PackageCallbackReason::Success);
    const auto errors = DownloadErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].Param("reason"), "Bad File");
    EXPECT_EQ(errors[0].Param("object"), "package_4_10104");
    const MasterConfigEventPackage& package = type.received[0].packages[0];
    EXPECT_TRUE(_controller->Packages().IsPackageDownloaded(&package, true));
    EXPECT_EQ(_controller->Packages().GetKvrResourceString(EventPackageType::Levels, package.packageId, "level_1"),
              "first");
}

TEST_F(EventsFrameworkTest, ANewerVersionWaitsInTheUpdateSlotAndTakesOverAfterARestart) {
    TestEventType type(101, "test", "1.0.0");
    Start({&type});
    ASSERT_TRUE(RunUntil([&] { return !type.results.empty(); }));
    const MasterConfigEventPackage first = type.received[0].packages[0];

    Server().Publish("liveops/events/101_levels.kvr", LevelsPackage("second"));
    Restart();
    TestEventType running(101, "test", "1.0.0");
    Start({&running});
    ASSERT_TRUE(RunUntil([&] { return running.deliveries >= 2; }));
    const MasterConfigEventPackage second = running.received[0].packages[0];
    ASSERT_NE(second.updatedAtUnix, first.updatedAtUnix);
    SubControllerPackages& packages = _controller->Packages();
    ASSERT_TRUE(RunUntil([&] { return packages.IsPackageUpdateDownloaded(&second); }));
    // The running event keeps the old file while the new one waits.
    EXPECT_TRUE(packages.IsPackageDownloaded(&first, true));
    EXPECT_TRUE(packages.IsPackageUpdateDownloaded(&second));
    EXPECT_EQ(packages.GetKvrResourceString(EventPackageType::Levels, first.packageId, "level_1"), "first");

    Restart();
    TestEventType next(101, "test", "1.0.0");
    Start({&next});
    SubControllerPackages& after = _controller->Packages();
    EXPECT_TRUE(after.IsPackageDownloaded(&second, true));
    EXPECT_FALSE(after.IsPackageDownloaded(&first, true));
    EXPECT_THAT(after.Caching().Data().registry, SizeIs(1));
    EXPECT_THAT(after.Caching().Data().toUpdate, IsEmpty());
    EXPECT_EQ(after.GetKvrResourceString(EventPackageType::Levels, second.packageId, "level_1"), "second");
}

struct Asker : Object {
    void OnDone(PackageCallbackReason reason) { results.push_back(reason); }
    std::vector<PackageCallbackReason> results;
};

TEST_F(EventsFrameworkTest, OneAskerLeavingDoesNotStopTheDownloadOfAnother) {
    Start({});
    const MasterConfigEventPackage package{.packageType = EventPackageType::Levels,
                                           .packageId = 7,
                                           .updatedAtUnix = 1,
                                           .sizeBytes = static_cast<uint32_t>(LevelsPackage("first").size()),
                                           .url = "liveops/events/101_levels.kvr"};
    SubControllerPackages& packages = _controller->Packages();
    Asker leaving;
    Asker staying;
    packages.RequestDownloadPackage(&package, {&leaving, &Asker::OnDone}, {}, false, false, {});
    packages.RequestDownloadPackage(&package, {&staying, &Asker::OnDone}, {}, false, false, {});
    packages.AbortDownloadPackage(&package, {&leaving, &Asker::OnDone});
    ASSERT_TRUE(RunUntil([&] { return !staying.results.empty(); }));
    EXPECT_THAT(staying.results, ElementsAre(PackageCallbackReason::Success));
    EXPECT_THAT(leaving.results, IsEmpty());

    // A request that failed on every base starts again for a new ask, without waiting for the next session.
    const MasterConfigEventPackage missing{.packageType = EventPackageType::Banner, .packageId = 8, .url = "none"};
    Asker first;
    packages.RequestDownloadPackage(&missing, {&first, &Asker::OnDone}, {}, false, false, {});
    ASSERT_TRUE(RunUntil([&] { return !first.results.empty(); }, 600));
    Server().Publish("none", ToBytes(""));
    Asker second;
    packages.RequestDownloadPackage(&missing, {&second, &Asker::OnDone}, {}, false, false, {});
    ASSERT_TRUE(RunUntil([&] { return !second.results.empty(); }, 600));
    EXPECT_THAT(second.results, ElementsAre(PackageCallbackReason::Success));
}

TEST_F(EventsFrameworkTest, PackageAddressesAlwaysStayUnderTheBase) {
    EXPECT_EQ(SubControllerNetwork::JoinPackageUrl("https://cdn/a", "/x/y"), "https://cdn/a/x/y");
    EXPECT_EQ(SubControllerNetwork::JoinPackageUrl("https://cdn/a/", "x"), "https://cdn/a/x");
    EXPECT_EQ(SubControllerNetwork::JoinPackageUrl("file:///etc", "passwd"), "");
    EXPECT_EQ(SubControllerNetwork::JoinPackageUrl("ftp://cdn", "x"), "");
}

}  // namespace
}  // namespace veltrix::events
