#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/app/ApplicationUtils.h"
#include "core/extensions/DateTimeExt.h"
#include "engine/base/Clock.h"
#include "engine/scene/Application.h"
#include "liveops/postcard/PostcardController.h"
#include "platform/config/IConfigController.h"
#include "support/liveops/events/EventsFrameworkFixture.h"
#include "support/storage/StorageFixture.h"

namespace veltrix::postcard::test {

using veltrix::test::EventsFrameworkFixture;

/// Registers nothing of its own: the test says when the event's packages are in place.
struct ManualRegistrar final : IPostcardEventPackagesRegistrar {
    void Initialize(Callbacks given) override { callbacks = std::move(given); }
    bool IsAllRegistered() const override { return registered; }
    bool IsRegistered(events::EventPackageType) const override { return registered; }
    bool IsCrossValidated() const override { return registered; }
    bool HasGradualPopup() const override { return gradualPopup; }
    void UnregisterAll() override {
        ++unregistered;
        if (callbacks.unregisterAll) callbacks.unregisterAll();
    }
    /// As the registrar does once every package validated: the balance first, then the launch.
    void RegisterAll(std::shared_ptr<const PostcardEventBalanceData> balance) {
        if (balance) callbacks.setBalance(std::move(balance), false, 0);
        registered = true;
        callbacks.tryLaunch();
    }

    Callbacks callbacks;
    bool registered = false;
    bool gradualPopup = false;
    int unregistered = 0;
};

struct ManualPackages final : IPostcardPackages {
    PostcardEventPackages Build(PostcardEvent& event) override {
        auto registrar = std::make_unique<ManualRegistrar>();
        registrars[event.EventId()] = registrar.get();
        return {.registrar = std::move(registrar)};
    }
    bool PrepareUpdates(PostcardEventPackagesData&, const std::vector<events::MasterConfigEventPackage>&) override {
        return false;
    }

    std::map<uint32_t, ManualRegistrar*> registrars;
};

/// What the banner half was asked.
struct RecordingBanner final : IPostcardBanner {
    void RequestShowBanner(uint32_t eventId, uint32_t, PostcardEvent&) override { shown.push_back(eventId); }
    void RequestHideBanner(uint32_t eventId) override { hidden.push_back(eventId); }
    std::vector<events::BannerRequestMeta> GetVisibleBanners() const override { return {}; }

    std::vector<uint32_t> shown;
    std::vector<uint32_t> hidden;
};

/// The screen half: every popup opens at once, is remembered, and closes when the test says.
struct RecordingUi final : IPostcardUi {
    std::string GetEventTitle(uint32_t) const override { return {}; }
    std::optional<events::EventWinScreenData> GetWinScreenData(uint32_t) const override { return std::nullopt; }
    std::optional<events::EventActionSheetData> GetActionSheetData(uint32_t) const override { return std::nullopt; }
    bool TryShowPopup(Action) override { return false; }
    bool OpenEventScreen(uint32_t, const std::string&) override { return false; }
    void RequestShowPopup() override { ++popupRequests; }
    bool OpenPromoPopup(PostcardEvent&, const std::string& placement, Action onOpen, Action onClosed, bool) override {
        return Open("promo:" + placement, onOpen, onClosed);
    }
    bool OpenFinishPopupWin(PostcardEvent&, const std::string& placement, Action onOpen, Action onClosed,
                            bool) override {
        return Open("win:" + placement, onOpen, onClosed);
    }
    bool OpenFinishPopupLose(PostcardEvent&, const std::string& placement, Action onOpen, Action onClosed,
                             bool) override {
        return Open("lose:" + placement, onOpen, onClosed);
    }
    bool OpenRewardPopup(PostcardEvent&, const std::string& placement, std::optional<uint32_t> awardId,
                         const std::vector<PostcardEventBalanceReward>& rewards, Action onOpen, Action onClosed, bool,
                         int32_t) override {
        lastAward = awardId;
        lastRewards = rewards;
        return opensRewards && Open("reward:" + placement, onOpen, onClosed);
    }
    bool OpenRewardAvatarPopup(PostcardEvent&, const std::string&, std::optional<uint32_t>, Action, Action,
                               bool) override {
        return false;
    }
    void ClosePromoPopup() override { closed.push_back("promo"); }
    void CloseFinishPopup() override { closed.push_back("finish"); }
    void CloseGetMorePopup() override { closed.push_back("get_more"); }
    void CloseEventScreen() override { closed.push_back("screen"); }
    void OpenStartScreen() override { ++startScreens; }
    void TerminateWidget(const core::QuilId&) override { ++terminatedWidgets; }

    bool Open(std::string name, const Action& onOpen, Action onClosed) {
        opened.push_back(std::move(name));
        onOpen();
        pendingClose = std::move(onClosed);
        return true;
    }
    void CloseTop() {
        const Action close = std::move(pendingClose);
        pendingClose = {};
        close();
    }

    bool opensRewards = true;
    int popupRequests = 0;
    int startScreens = 0;
    int terminatedWidgets = 0;
    std::vector<std::string> opened;
    std::vector<std::string> closed;
    std::optional<uint32_t> lastAward;
    std::vector<PostcardEventBalanceReward> lastRewards;
    Action pendingClose;
};

/// The postcard type on the events framework over the local back end. Its events come from the test, not the
/// schedule, and its packages register when the test says so.
class PostcardFixture : public EventsFrameworkFixture {
protected:
    static inline const DateTime kNow = DateTime::From(2026, 3, 10, 12);
    static constexpr uint32_t kEventId = 7001;

    PostcardFixture() { Clock::SetManual(kNow); }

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

    /// Over the data of the earlier runs, not started.
    static std::unique_ptr<PostcardController> MakeController(bool enabled = true) {
        PostcardControllerInitializationData data;
        data.settings.clickSoundId = "click";
        data.configController = &Service<platform::IConfigController>();
        data.appController = &Service<platform::IQuilAppController>();
        data.localStorage = &veltrix::test::StorageFixture::Storage();
        data.isEnabledByDefault = enabled;
        data.promoPopupShowMode = PostcardPromoPopupShowMode::FirstEventOnly;
        return std::make_unique<PostcardController>(std::move(data), core::ApplicationUtils::OpsSaveDirectory());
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

    /// An entry of the master configuration with its four packages and an award per stage.
    static events::MasterConfigEvent Config(uint32_t eventId = kEventId, uint32_t duration = 7 * 86400,
                                            std::map<uint32_t, uint32_t> conditions = {}, uint32_t stages = 2) {
        events::MasterConfigEvent config;
        config.meta.eventType = Constants::Common::EventTypeId;
        config.meta.eventId = eventId;
        config.meta.analyticsId = "pc_" + std::to_string(eventId);
        config.meta.durationSec = duration;
        config.meta.startConditions = std::move(conditions);
        for (uint32_t type = 1; type <= 4; ++type) {
            config.packages.push_back({.packageType = static_cast<events::EventPackageType>(type),
                                       .packageId = eventId * 10 + type,
                                       .updatedAtUnix = 1,
                                       .url = "p" + std::to_string(type)});
        }
        for (uint32_t stage = 0; stage < stages; ++stage) config.awards.push_back({500 + stage, stage});
        return config;
    }

    /// Stages of the given level counts; levels are named "s{stage}_{index}"; keys mode prices each level 4.
    static std::shared_ptr<PostcardEventBalanceData> Balance(std::vector<uint32_t> counts, bool keys = false) {
        auto balance = std::make_shared<PostcardEventBalanceData>();
        balance->meta.levelsMode = keys ? 1 : 0;
        balance->meta.initialKeysValue = keys ? 10 : 0;
        uint32_t total = 0;
        for (uint32_t stage = 0; stage < counts.size(); ++stage) {
            PostcardEventBalanceStage& cards = balance->stages.emplace_back();
            for (uint32_t i = 0; i < counts[stage]; ++i) {
                cards.levels.push_back({.levelId = "s" + std::to_string(stage) + "_" + std::to_string(i),
                                        .difficulty = 1,
                                        .unlock = keys ? 4u : 0u});
            }
            total += counts[stage];
            balance->awards.push_back({.awardValue = stage, .level = total});
        }
        if (keys) balance->payments = {{.mode = 0, .difficulty = 0, .value = 3}};
        return balance;
    }

    void Deliver(std::vector<events::MasterConfigEvent> configs) { _type->SetEvents(&configs); }

    PostcardEvent* Event(uint32_t eventId = kEventId) const { return _type->GetEvent(eventId); }
    ManualRegistrar& Registrar(uint32_t eventId = kEventId) { return *_packages->registrars.at(eventId); }

    /// Delivered, started and registered with the balance.
    PostcardEvent& Launch(std::shared_ptr<const PostcardEventBalanceData> balance,
                          events::MasterConfigEvent config = Config()) {
        Deliver({config});
        Registrar(config.meta.eventId).RegisterAll(std::move(balance));
        return *Event(config.meta.eventId);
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

    static events::EventPlayRequest Won(const std::string& levelId) {
        events::EventPlayRequest request;
        request.eventType = Constants::Common::EventTypeId;
        request.eventId = kEventId;
        request.levelId = levelId;
        request.progress = 1;
        return request;
    }

    std::unique_ptr<PostcardController> _type;
    ManualPackages* _packages = nullptr;
    RecordingBanner* _banner = nullptr;
    RecordingUi* _ui = nullptr;
};

}  // namespace veltrix::postcard::test
