#pragma once

#include <memory>
#include <vector>

#include "app/features/EventsCoreFacade.h"
#include "core/container/ProjectContext.h"
#include "engine/ui/Ui.h"
#include "game_services/features/IEventsCoreFacade.h"
#include "liveops/events/EventLinks.h"
#include "liveops/events_ui/banners/EventBanners.h"

// An event type of the tests' and the benchmarks' own, which the game runs in place of the shipped ones.
namespace veltrix::driver {

struct ServedStates : events::IEventTypeProviderEventsStates {
    bool IsLevelsValidated(uint32_t) const override { return false; }
    std::optional<std::vector<events::EventPlayInfo>> GetEventsInfos() const override { return std::nullopt; }
};

class ServedBanner final : public events_ui::EventBannerBase {
protected:
    void OnSubscribe() override {}
    void OnUnsubscribe() override {}
};

/// Its banners come and go as the test says.
struct ServedBanners : events::IEventTypeProviderBanner {
    std::vector<events::BannerRequestMeta> visible;
    std::vector<events::BannerRequestMeta> GetVisibleBanners() const override { return visible; }

    void Show(uint32_t eventId) {
        // The event hands its banner over; it waits hidden until a host frames it.
        Node* node =
            ui::Text("Test event", {.size = 16}).Name("test_banner").With<ServedBanner>().Hidden().Build(nullptr);
        const events::BannerRequestMeta meta{101, eventId, Ref<Component>(node->GetComponent<ServedBanner>()), 0};
        visible.push_back(meta);
        BannerRequestShow.Raise(meta.eventType, meta.eventId, meta.startDate, meta.view);
    }
    void Hide(uint32_t eventId) {
        std::erase_if(visible, [&](const events::BannerRequestMeta& meta) { return meta.eventId == eventId; });
        BannerRequestHide.Raise(101, eventId);
    }
};

/// Takes the links to "test", and notes the event each names.
struct ServedLinks : events::IEventTypeFeatureDeeplink {
    bool TryOpenByDeeplink(const events::EventDeeplink& link) override {
        uint32_t eventId = 0;
        if (link.target != "test" || !link.IsEventIdParameter(eventId)) return false;
        opened.push_back(eventId);
        return true;
    }

    std::vector<uint32_t> opened;
};

/// The smallest event type: it keeps what the back end schedules for it.
class ServedEventType final : public Object, public events::EventTypeControllerBase {
public:
    ServedEventType() { AddFeature<events::IEventTypeFeatureDeeplink>(links); }

    std::string EventTypeName() const override { return "test"; }
    uint32_t EventTypeId() const override { return 101; }
    std::string Version() const override { return "1.0.0"; }
    std::string ModuleDirectory() const override { return "com.tolvane.events.test"; }
    events::IEventTypeProviderBanner* ProviderBanner() override { return &banners; }
    events::IEventTypeProviderUi* ProviderUi() override { return nullptr; }
    events::IEventTypeProviderLevels* ProviderLevels() override { return nullptr; }
    events::IEventTypeProviderEventsStates* ProviderEventsStates() override { return &_states; }
    std::vector<uint32_t> GetCachedEvents() const override { return {}; }
    void SetEvents(const std::vector<events::MasterConfigEvent>* events) override {
        received = events ? *events : std::vector<events::MasterConfigEvent>();
        ++deliveries;
    }

    std::vector<events::MasterConfigEvent> received;
    int deliveries = 0;
    ServedBanners banners;
    std::shared_ptr<ServedLinks> links = std::make_shared<ServedLinks>();

private:
    ServedStates _states;
};

class ServedSubFeature final : public app::EventsCoreSubFeatureBase {
public:
    uint32_t EventTypeId() const override { return 101; }
    game_data::GameMode GameMode() const override { return game_data::GameMode::CorePreparation; }
    std::unique_ptr<events::IEventTypeController> CreateController(
        const app::EventsCoreSubFeatureServices&) const override {
        return std::make_unique<ServedEventType>();
    }
};

/// While it lives, a game that starts runs the served type in place of the shipped event types.
class ServedEvents {
public:
    ServedEvents() {
        app::EventsCoreFeatureConfig::SetOverride([] {
            app::EventsCoreFeatureConfig config = {.eventsCoreSettings = std::make_shared<events::EventCoreSettings>()};
            config.preparationFeatureConfig = std::make_shared<ServedSubFeature>();
            return config;
        });
    }
    ~ServedEvents() { app::EventsCoreFeatureConfig::SetOverride({}); }
    ServedEvents(const ServedEvents&) = delete;
    ServedEvents& operator=(const ServedEvents&) = delete;

    /// The running game's served type, or null.
    static ServedEventType* Type() {
        auto* facade =
            dynamic_cast<app::EventsCoreFacade*>(&core::ProjectContext::Require<game_services::IEventsCoreFacade>());
        if (!facade || facade->TypeControllers().empty()) return nullptr;
        return dynamic_cast<ServedEventType*>(facade->TypeControllers().front().get());
    }
};

}  // namespace veltrix::driver
