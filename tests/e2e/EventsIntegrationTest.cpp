#include <fstream>

#include "GameTest.h"
#include "app/features/EventsCoreFacade.h"
#include "core/container/ProjectContext.h"
#include "engine/ui/Ui.h"
#include "game_services/features/IEventsCoreFacade.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/awards/data/AwardsDataManager.h"
#include "liveops/events/EventLinks.h"
#include "liveops/events_ui/banners/EventBanners.h"

namespace veltrix::test {
namespace {

using core::ProjectContext;
using namespace events;

struct NoStates : IEventTypeProviderEventsStates {
    bool IsLevelsValidated(uint32_t) const override { return false; }
    std::optional<std::vector<EventPlayInfo>> GetEventsInfos() const override { return std::nullopt; }
};

class TestBanner final : public events_ui::EventBannerBase {
protected:
    void OnSubscribe() override {}
    void OnUnsubscribe() override {}
};

/// Its banners come and go as the test says.
struct TestBanners : IEventTypeProviderBanner {
    std::vector<BannerRequestMeta> visible;
    std::vector<BannerRequestMeta> GetVisibleBanners() const override { return visible; }

    void Show(uint32_t eventId) {
        // The event hands its banner over; it waits hidden until a host frames it.
        Node* node =
            ui::Text("Test event", {.size = 16}).Name("test_banner").With<TestBanner>().Hidden().Build(nullptr);
        const BannerRequestMeta meta{101, eventId, Ref<Component>(node->GetComponent<TestBanner>()), 0};
        visible.push_back(meta);
        BannerRequestShow.Raise(meta.eventType, meta.eventId, meta.startDate, meta.view);
    }
    void Hide(uint32_t eventId) {
        std::erase_if(visible, [&](const BannerRequestMeta& meta) { return meta.eventId == eventId; });
        BannerRequestHide.Raise(101, eventId);
    }
};

/// Takes the links to "test", and notes the event each names.
struct TestLinks : IEventTypeFeatureDeeplink {
    bool TryOpenByDeeplink(const EventDeeplink& link) override {
        uint32_t eventId = 0;
        if (link.target != "test" || !link.IsEventIdParameter(eventId)) return false;
        opened.push_back(eventId);
        return true;
    }

    std::vector<uint32_t> opened;
};

/// The smallest event type: it keeps what the back end schedules for it.
class ServedEventType final : public Object, public EventTypeControllerBase {
public:
    ServedEventType() { AddFeature<IEventTypeFeatureDeeplink>(links); }

    std::string EventTypeName() const override { return "test"; }
    uint32_t EventTypeId() const override { return 101; }
    std::string Version() const override { return "1.0.0"; }
    std::string ModuleDirectory() const override { return "com.tolvane.events.test"; }
    IEventTypeProviderBanner* ProviderBanner() override { return &banners; }
    IEventTypeProviderUi* ProviderUi() override { return nullptr; }
    IEventTypeProviderLevels* ProviderLevels() override { return nullptr; }
    IEventTypeProviderEventsStates* ProviderEventsStates() override { return &_states; }
    std::vector<uint32_t> GetCachedEvents() const override { return {}; }
    void SetEvents(const std::vector<MasterConfigEvent>* events) override {
        received = events ? *events : std::vector<MasterConfigEvent>();
        ++deliveries;
    }

    std::vector<MasterConfigEvent> received;
    int deliveries = 0;
    TestBanners banners;
    std::shared_ptr<TestLinks> links = std::make_shared<TestLinks>();

private:
    NoStates _states;
};

class ServedSubFeature final : public app::EventsCoreSubFeatureBase {
public:
    uint32_t EventTypeId() const override { return 101; }
    game_data::GameMode GameMode() const override { return game_data::GameMode::CorePreparation; }
    std::unique_ptr<IEventTypeController> CreateController(const app::EventsCoreSubFeatureServices&) const override {
        return std::make_unique<ServedEventType>();
    }
};

class EventsIntegrationTest : public GameTest {
protected:
    EventsIntegrationTest() {
        app::EventsCoreFeatureConfig::SetOverride([] {
            app::EventsCoreFeatureConfig config = {.eventsCoreSettings = std::make_shared<EventCoreSettings>()};
            config.preparationFeatureConfig = std::make_shared<ServedSubFeature>();
            return config;
        });
    }
    ~EventsIntegrationTest() override { app::EventsCoreFeatureConfig::SetOverride({}); }

    void Configure(const std::string& json) {
        options.host.configFile = Folder() / "config.json";
        std::ofstream(options.host.configFile) << json;
    }

    std::vector<Json> Sent(const std::string& name) {
        std::vector<Json> found;
        const Json answer = Do("events");
        for (const Json& event : answer["events"]) {
            if (event["name"] == name) found.push_back(event);
        }
        return found;
    }

    ServedEventType* Type() {
        auto* facade =
            dynamic_cast<app::EventsCoreFacade*>(&ProjectContext::Require<game_services::IEventsCoreFacade>());
        if (!facade || facade->TypeControllers().empty()) return nullptr;
        return dynamic_cast<ServedEventType*>(facade->TypeControllers().front().get());
    }
};

TEST_F(EventsIntegrationTest, StartUpReportsTheTypeAndReceivesItsScheduledEventsWithoutAHandledFailure) {
    Do("progress 3");
    Do("wait 3");
    ASSERT_NE(Type(), nullptr);
    EXPECT_TRUE(ProjectContext::Require<game_services::IEventsCoreFacade>().IsEnabled());
    EXPECT_GT(Type()->deliveries, 0);
    ASSERT_FALSE(Type()->received.empty());
    for (const MasterConfigEvent& event : Type()->received) EXPECT_EQ(event.meta.eventType, 101u);

    const Json answer = Do("events");
    const std::vector<Json> events = answer["events"];
    int availability = 0;
    for (const Json& event : events) {
        EXPECT_NE(event["name"], "game_handled_exception") << event.dump();
        if (event["name"] == "lo_availability") {
            ++availability;
            EXPECT_EQ(event["params"]["lo_type"], "test");
        }
    }
    EXPECT_EQ(availability, 1);
}

TEST_F(EventsIntegrationTest, AnEventStartingWhileTheMenuIsHiddenGetsOneBannerOnReturnOrNoneIfWithdrawn) {
    Do("progress 3");
    Do("until main_screen");
    ASSERT_NE(Type(), nullptr);
    EXPECT_TRUE(FindItems("test_banner").empty());

    Do("open settings");
    Do("until settings");
    Type()->banners.Show(1);
    Type()->banners.Show(2);
    Type()->banners.Hide(2);
    Do("back");
    Do("until options");
    Do("back");
    Do("until main_screen");
    Do("wait 3");
    EXPECT_EQ(FindItems("test_banner").size(), 1u);

    // On the visible menu a banner enters at once, and leaves when its event ends.
    Type()->banners.Show(3);
    Do("wait 3");
    EXPECT_EQ(FindItems("test_banner").size(), 2u);
    Type()->banners.Hide(1);
    Do("wait 3");
    EXPECT_EQ(FindItems("test_banner").size(), 1u);
    EXPECT_TRUE(Sent("game_handled_exception").empty());
}

TEST_F(EventsIntegrationTest, ALinkReachesItsEventTypeAndEventAwardsAreClaimedThroughTheFramework) {
    Do("progress 3");
    Do("until main_screen");
    ASSERT_NE(Type(), nullptr);
    Do("link veltrix://test?eventid=5");
    Do("wait 1");
    EXPECT_THAT(Type()->links->opened, testing::ElementsAre(5u));

    awards::AwardsDataManager& awards = *awards::AwardsManager::Instance()->DataManager();
    EXPECT_EQ(awards.FindEvent(1101), nullptr);
    EventsController::Instance()->Awards().ClaimAward(1101, false);
    EXPECT_NE(awards.FindEvent(1101), nullptr);
    EXPECT_TRUE(Sent("game_handled_exception").empty());
}

TEST_F(EventsIntegrationTest, OnlyExactlyOneBindsTheFramework) {
    for (const char* value : {"0", "2"}) {
        SCOPED_TRACE(value);
        Configure(std::string(R"({"events_core_enabled": )") + value + "}");
        Launch();
        Do("progress 3");
        Do("wait 3");
        auto& facade = ProjectContext::Require<game_services::IEventsCoreFacade>();
        EXPECT_FALSE(facade.IsEnabled());
        EXPECT_EQ(dynamic_cast<app::EventsCoreFacade*>(&facade), nullptr);
        EXPECT_TRUE(Sent("lo_availability").empty());
        Quit();
    }
}

}  // namespace
}  // namespace veltrix::test
