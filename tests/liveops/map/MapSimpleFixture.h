#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/app/ApplicationUtils.h"
#include "core/extensions/DateTimeExt.h"
#include "core/files/Path.h"
#include "engine/base/Clock.h"
#include "engine/scene/Application.h"
#include "liveops/map/MapSimpleController.h"
#include "platform/config/IConfigController.h"
#include "support/liveops/events/EventsFrameworkFixture.h"
#include "support/storage/StorageFixture.h"

namespace veltrix::map::test {

using veltrix::test::EventsFrameworkFixture;

/// Registers nothing of its own: the test says when the event's packages are in place.
struct ManualRegistrar final : IMapSimpleEventPackagesRegistrar {
    void Initialize(Callbacks given) override { callbacks = std::move(given); }
    bool IsAllRegistered() const override { return registered; }
    bool IsRegistered(events::EventPackageType type) const override {
        return registered || (bannerOnly && type == events::EventPackageType::Banner);
    }
    void UnregisterAll() override {
        if (callbacks.unregisterAll) callbacks.unregisterAll();
    }
    /// As the registrar does once every package validated: the balance first, then the launch.
    void RegisterAll(std::shared_ptr<const MapSimpleEventBalanceData> balance) {
        if (balance) callbacks.setBalance(std::move(balance), false, 0);
        registered = true;
        callbacks.tryLaunch();
    }
    void RegisterBanner() {
        bannerOnly = true;
        callbacks.tryLaunch();
    }

    Callbacks callbacks;
    bool registered = false;
    bool bannerOnly = false;
};

struct ManualPackages final : IMapSimplePackages {
    MapSimpleEventPackages Build(MapSimpleEvent& event) override {
        auto registrar = std::make_unique<ManualRegistrar>();
        registrars[event.EventId()] = registrar.get();
        return {.registrar = std::move(registrar)};
    }
    bool PrepareUpdates(MapSimpleEventPackagesData&, const std::vector<events::MasterConfigEventPackage>&) override {
        return false;
    }

    std::map<uint32_t, ManualRegistrar*> registrars;
};

struct RecordingBanner final : IMapSimpleBanner {
    void RequestShowBanner(uint32_t eventId, uint32_t, MapSimpleEvent&) override { shown.push_back(eventId); }
    void RequestHideBanner(uint32_t eventId) override { hidden.push_back(eventId); }
    std::vector<events::BannerRequestMeta> GetVisibleBanners() const override { return {}; }

    std::vector<uint32_t> shown;
    std::vector<uint32_t> hidden;
};

/// Every popup opens at once, is remembered, and closes when the test says.
struct RecordingUi final : IMapSimpleUi {
    std::string GetEventTitle(uint32_t) const override { return {}; }
    std::optional<events::EventWinScreenData> GetWinScreenData(uint32_t) const override { return std::nullopt; }
    std::optional<events::EventActionSheetData> GetActionSheetData(uint32_t) const override { return std::nullopt; }
    bool TryShowPopup(Action) override { return false; }
    bool OpenEventScreen(uint32_t, const std::string&) override { return false; }
    void RequestShowPopup() override { ++popupRequests; }
    bool OpenFinishPopupWin(MapSimpleEvent&, const std::string& placement, Action onOpen, Action onClosed,
                            bool) override {
        return Open("win:" + placement, onOpen, onClosed);
    }
    bool OpenFinishPopupLose(MapSimpleEvent&, const std::string& placement, Action onOpen, Action onClosed,
                             bool) override {
        return Open("lose:" + placement, onOpen, onClosed);
    }
    bool OpenRewardPopup(MapSimpleEvent&, const std::string& placement, std::optional<uint32_t> awardId,
                         const std::vector<MapSimpleEventBalanceReward>& rewards, Action onOpen, Action onClosed, bool,
                         int32_t) override {
        lastAward = awardId;
        lastRewards = rewards;
        return Open("reward:" + placement, onOpen, onClosed);
    }
    void CloseFinishPopup() override { closed.push_back("finish"); }
    void CloseEventScreen() override { closed.push_back("screen"); }
    void OpenStartScreen() override { ++startScreens; }
    void TerminateWidget(const core::QuilId&) override { ++terminatedWidgets; }

    bool Open(std::string name, const Action& onOpen, Action onClosed) {
        opened.push_back(std::move(name));
        if (onOpen) onOpen();
        pendingClose = std::move(onClosed);
        return true;
    }
    void CloseTop() {
        const Action close = std::move(pendingClose);
        pendingClose = {};
        close();
    }

    int popupRequests = 0;
    int startScreens = 0;
    int terminatedWidgets = 0;
    std::vector<std::string> opened;
    std::vector<std::string> closed;
    std::optional<uint32_t> lastAward;
    std::vector<MapSimpleEventBalanceReward> lastRewards;
    Action pendingClose;
};

/// The map type on the events framework over the local back end. Its events come from the test, not the schedule,
/// and its packages register when the test says so.
class MapSimpleFixture : public EventsFrameworkFixture {
protected:
    static inline const DateTime kNow = DateTime::From(2026, 3, 10, 12);
    static constexpr uint32_t kEventId = 8001;

    MapSimpleFixture() { Clock::SetManual(kNow); }

    void SetUp() override {
        EventsFrameworkFixture::SetUp();
        // The back end's own schedule stays out: the tests deliver the type's configurations themselves.
        Application::SetOnline(false);
    }
    void TearDown() override {
        _type.reset();
        Application::SetOnline(true);
        EventsFrameworkFixture::TearDown();
    }

    static uint32_t NowUnix() { return core::ToUnixTimestamp(core::KTime::Now()); }

    static std::string ModuleFolder(std::string_view below = {}) {
        const std::string module =
            core::Path::Combine(core::ApplicationUtils::OpsSaveDirectory(), Constants::Path::ModuleDirectory);
        return below.empty() ? module : core::Path::Combine(module, below);
    }

    /// Over the data of the earlier runs, not started.
    static std::unique_ptr<MapSimpleController> MakeController(bool enabled = true) {
        MapSimpleControllerInitializationData data;
        data.settings.clickSoundId = "click";
        data.configController = &Service<platform::IConfigController>();
        data.appController = &Service<platform::IQuilAppController>();
        data.localStorage = &veltrix::test::StorageFixture::Storage();
        data.isEnabledByDefault = enabled;
        return std::make_unique<MapSimpleController>(std::move(data), core::ApplicationUtils::OpsSaveDirectory());
    }

    /// A fresh type on a fresh framework, over the data of the earlier runs.
    void StartType(bool enabled = true) {
        _type.reset();
        _type = MakeController(enabled);
        auto packages = std::make_unique<ManualPackages>();
        auto banner = std::make_unique<RecordingBanner>();
        auto ui = std::make_unique<RecordingUi>();
        _packages = packages.get();
        _banner = banner.get();
        _ui = ui.get();
        _type->Attach({.banner = std::move(banner), .ui = std::move(ui), .packages = std::move(packages)});
        Start({_type.get()});
    }

    /// An entry of the master configuration with its four packages and an award per stage: value s gives 500 + s.
    static events::MasterConfigEvent Config(uint32_t eventId = kEventId, uint32_t duration = 3 * 86400,
                                            uint32_t stages = 3) {
        events::MasterConfigEvent config;
        config.meta.eventType = Constants::Common::EventTypeId;
        config.meta.eventId = eventId;
        config.meta.analyticsId = "map_" + std::to_string(eventId);
        config.meta.durationSec = duration;
        for (uint32_t type = 1; type <= 4; ++type) {
            config.packages.push_back({.packageType = static_cast<events::EventPackageType>(type),
                                       .packageId = eventId * 10 + type,
                                       .updatedAtUnix = 1,
                                       .url = "p" + std::to_string(type)});
        }
        for (uint32_t stage = 0; stage < stages; ++stage) config.awards.push_back({500 + stage, stage});
        return config;
    }

    /// Stages of the given level counts, levels named "s{stage}_{index}", a medal of value s closing stage s at the
    /// running level total.
    static std::shared_ptr<MapSimpleEventBalanceData> Balance(std::vector<uint32_t> counts,
                                                              std::vector<MapSimpleEventBalanceReward> rewards = {}) {
        auto balance = std::make_shared<MapSimpleEventBalanceData>();
        uint32_t total = 0;
        for (uint32_t stage = 0; stage < counts.size(); ++stage) {
            MapSimpleEventBalanceStage& levels = balance->stages.emplace_back();
            for (uint32_t i = 0; i < counts[stage]; ++i) {
                levels.levels.push_back(
                    {.levelId = "s" + std::to_string(stage) + "_" + std::to_string(i), .difficulty = 1});
            }
            total += counts[stage];
            balance->awards.push_back({.awardValue = stage, .level = total});
        }
        balance->rewards = std::move(rewards);
        return balance;
    }
    static MapSimpleEventBalanceReward Reward(events::EventsRewardType type, uint32_t level, uint32_t amount) {
        return {.rewardType = static_cast<uint8_t>(type), .level = level, .amount = amount};
    }

    void Deliver(std::vector<events::MasterConfigEvent> configs) { _type->SetEvents(&configs); }

    MapSimpleEvent* Event(uint32_t eventId = kEventId) const { return _type->GetEvent(eventId); }
    ManualRegistrar& Registrar(uint32_t eventId = kEventId) { return *_packages->registrars.at(eventId); }

    /// Delivered, started and registered with the balance.
    MapSimpleEvent& Launch(std::shared_ptr<const MapSimpleEventBalanceData> balance,
                           events::MasterConfigEvent config = Config()) {
        Deliver({config});
        Registrar(config.meta.eventId).RegisterAll(std::move(balance));
        return *Event(config.meta.eventId);
    }

    /// Wins `count` levels in a row.
    static void Win(MapSimpleEvent& event, int count = 1) {
        for (int i = 0; i < count; ++i) event.Progress().LevelCompleted(30);
    }

    /// Sent for the event.
    std::vector<desktop::AnalyticsEvent> Sent(std::string_view name, uint32_t eventId = kEventId) const {
        std::vector<desktop::AnalyticsEvent> found;
        for (const auto& event : Events(name)) {
            if (event.Param("uid") == std::to_string(eventId)) found.push_back(event);
        }
        return found;
    }
    std::vector<std::string> States(uint32_t eventId = kEventId) const {
        std::vector<std::string> states;
        for (const auto& event : Sent("lo_state", eventId)) states.push_back(event.Param("state"));
        return states;
    }

    std::unique_ptr<MapSimpleController> _type;
    ManualPackages* _packages = nullptr;
    RecordingBanner* _banner = nullptr;
    RecordingUi* _ui = nullptr;
};

}  // namespace veltrix::map::test
