#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "core/app/ApplicationUtils.h"
#include "core/extensions/DateTimeExt.h"
#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/Path.h"
#include "core/time/KTime.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Clock.h"
#include "engine/scene/Application.h"
#include "liveops/events/packages/PackagesUtils.h"
#include "platform/config/IConfigController.h"
#include "support/liveops/events/EventsFrameworkFixture.h"
#include "support/storage/StorageFixture.h"
#include "ui/widgets/framework/QuilBaseWidgetController.h"
#include "ui/widgets/header/QuilWidgetButton.h"

namespace veltrix::test {

template <class Controller, class Parts>
Parts PartsOf(void (Controller::*)(Parts));

/// A type's registrar that registers nothing of its own: the test says when the event's packages are in place.
template <class Interface, class Balance>
struct ManualEventRegistrar : Interface {
    void Initialize(typename Interface::Callbacks given) override { callbacks = std::move(given); }
    bool IsAllRegistered() const override { return registered; }
    void UnregisterAll() override {
        ++unregistered;
        if (callbacks.unregisterAll) callbacks.unregisterAll();
    }
    /// As the registrar does once every package validated: the balance first, then the launch.
    void RegisterAll(std::shared_ptr<const Balance> balance) {
        if (balance) callbacks.setBalance(std::move(balance), false, 0);
        registered = true;
        callbacks.tryLaunch();
    }

    typename Interface::Callbacks callbacks;
    bool registered = false;
    int unregistered = 0;
};

/// A type's package builder that gives each event a `Registrar` and keeps it by event id.
template <class Interface, class Event, class PackagesData, class Registrar>
struct ManualEventPackages final : Interface {
    using Packages = decltype(std::declval<Interface&>().Build(std::declval<Event&>()));

    Packages Build(Event& event) override {
        auto registrar = std::make_unique<Registrar>();
        registrars[event.EventId()] = registrar.get();
        Packages packages{.registrar = std::move(registrar)};
        if (extend) extend(event, packages);
        return packages;
    }
    bool PrepareUpdates(PackagesData&, const std::vector<events::MasterConfigEventPackage>&) override { return false; }

    std::map<uint32_t, Registrar*> registrars;
    /// Adds what a test needs beside the registrar, such as a screen opener.
    std::function<void(Event&, Packages&)> extend;
};

/// What a type's banner half was asked.
template <class Interface, class Event>
struct RecordingEventBanner final : Interface {
    void RequestShowBanner(uint32_t eventId, uint32_t, Event&) override { shown.push_back(eventId); }
    void RequestHideBanner(uint32_t eventId) override { hidden.push_back(eventId); }
    std::vector<events::BannerRequestMeta> GetVisibleBanners() const override { return {}; }

    std::vector<uint32_t> shown;
    std::vector<uint32_t> hidden;
};

/// A type's screen half: every popup opens at once, is remembered, and closes when the test says.
template <class Interface, class Event, class Reward>
struct RecordingEventUi : Interface {
    std::string GetEventTitle(uint32_t) const override { return {}; }
    std::optional<events::EventWinScreenData> GetWinScreenData(uint32_t) const override { return std::nullopt; }
    std::optional<events::EventActionSheetData> GetActionSheetData(uint32_t) const override { return std::nullopt; }
    bool TryShowPopup(Action) override { return false; }
    bool OpenEventScreen(uint32_t, const std::string&) override { return false; }
    void RequestShowPopup() override { ++popupRequests; }
    bool OpenFinishPopupWin(Event&, const std::string& placement, Action onOpen, Action onClosed, bool) override {
        return Open("win:" + placement, onOpen, onClosed);
    }
    bool OpenFinishPopupLose(Event&, const std::string& placement, Action onOpen, Action onClosed, bool) override {
        return Open("lose:" + placement, onOpen, onClosed);
    }
    bool OpenRewardPopup(Event&, const std::string& placement, std::optional<uint32_t> awardId,
                         const std::vector<Reward>& rewards, events::RewardsHold hold, Action onOpen, Action onClosed,
                         bool, int32_t) override {
        lastAward = awardId;
        lastHold = hold;
        lastRewards = rewards;
        return opensRewards && Open("reward:" + placement, onOpen, onClosed);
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

    bool opensRewards = true;
    int popupRequests = 0;
    int startScreens = 0;
    int terminatedWidgets = 0;
    std::vector<std::string> opened;
    std::vector<std::string> closed;
    std::optional<uint32_t> lastAward;
    events::RewardsHold lastHold = events::kNoRewardsHold;
    std::vector<Reward> lastRewards;
    Action pendingClose;
};

/// An event type on the events framework over the local back end. Its events come from the test, not the schedule,
/// and its packages register when the test says so. `Type` names the type's `Controller`, `InitializationData`,
/// `Event`, `Balance`, the test's `Packages`, `Banner`, `Ui` and `Registrar`, its `kEventTypeId`, `kEventId`,
/// `kDuration`, `kStages`, `kAnalyticsPrefix` and `kModuleDirectory`, and `Configure`, which sets the type's own
/// initialisation data.
template <class Type>
class EventTypeFixture : public EventsFrameworkFixture {
protected:
    static inline const DateTime kNow = DateTime::From(2026, 3, 10, 12);
    static constexpr uint32_t kEventId = Type::kEventId;

    EventTypeFixture() { Clock::SetManual(kNow); }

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

    /// The type's files, or a folder below them.
    static std::string ModuleFolder(std::string_view below = {}) {
        const std::string module =
            core::Path::Combine(core::ApplicationUtils::OpsSaveDirectory(), Type::kModuleDirectory);
        return below.empty() ? module : core::Path::Combine(module, below);
    }

    /// Over the data of the earlier runs, not started.
    static std::unique_ptr<typename Type::Controller> MakeController(bool enabled = true) {
        typename Type::InitializationData data;
        data.settings.clickSoundId = "click";
        data.configController = &Service<platform::IConfigController>();
        data.appController = &Service<platform::IQuilAppController>();
        data.localStorage = &StorageFixture::Storage();
        data.isEnabledByDefault = enabled;
        Type::Configure(data);
        return std::make_unique<typename Type::Controller>(std::move(data), core::ApplicationUtils::OpsSaveDirectory());
    }

    /// A fresh type on a fresh framework, over the data of the earlier runs.
    void StartType(bool enabled = true) {
        StartTypeWith(
            [](typename Type::Controller&) {
                return Parts{.banner = std::make_unique<typename Type::Banner>(),
                             .ui = std::make_unique<typename Type::Ui>()};
            },
            enabled);
    }
    /// As `StartType`, with the halves that `make` builds, such as the game's own screens and features, and the
    /// test's packages in place of any that it built. `_banner` and `_ui` are null where they are not the test's.
    template <class Make>
    void StartTypeWith(Make make, bool enabled = true) {
        _type.reset();
        _type = MakeController(enabled);
        Parts parts = make(*_type);
        auto packages = std::make_unique<typename Type::Packages>();
        _packages = packages.get();
        parts.packages = std::move(packages);
        _banner = dynamic_cast<typename Type::Banner*>(parts.banner.get());
        _ui = dynamic_cast<typename Type::Ui*>(parts.ui.get());
        _type->Attach(std::move(parts));
        Start({_type.get()});
    }

    /// Puts the back end's file `served` (below its events folder) where the configuration's Resources package is
    /// read from, as a finished download leaves it, and gives it opened.
    BundlePtr ServeResources(const events::MasterConfigEvent& config, std::string_view served) {
        const events::MasterConfigEventPackage* package = config.FindPackage(events::EventPackageType::Resources);
        const auto file = Server().Content().Find("liveops/events/" + std::string(served));
        if (!package || !file) {
            ADD_FAILURE() << "no " << served << " to serve";
            return nullptr;
        }
        const std::string path =
            events::PackagesUtils::GetPackagePathSaveFull(events::EventPackageType::Resources, package->packageId);
        core::Directory::CreateParentOf(path);
        core::File::WriteAllBytes(path, file->bytes);
        return Bundle::LoadFromBytes(file->bytes);
    }

    /// An entry of the master configuration with its four packages and an award per stage: value s gives 500 + s.
    static events::MasterConfigEvent Config(uint32_t eventId = kEventId, uint32_t duration = Type::kDuration,
                                            events::StartConditionsMap conditions = {},
                                            uint32_t stages = Type::kStages) {
        events::MasterConfigEvent config;
        config.meta.eventType = Type::kEventTypeId;
        config.meta.eventId = eventId;
        config.meta.analyticsId = std::string(Type::kAnalyticsPrefix) + std::to_string(eventId);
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

    void Deliver(std::vector<events::MasterConfigEvent> configs) { _type->SetEvents(&configs); }

    typename Type::Event* Event(uint32_t eventId = kEventId) const { return _type->GetEvent(eventId); }
    typename Type::Registrar& Registrar(uint32_t eventId = kEventId) { return *_packages->registrars.at(eventId); }

    /// Delivered, started and registered with the balance.
    typename Type::Event& Launch(std::shared_ptr<const typename Type::Balance> balance,
                                 events::MasterConfigEvent config = Config()) {
        Deliver({config});
        Registrar(config.meta.eventId).RegisterAll(std::move(balance));
        return *_type->GetEvent(config.meta.eventId);
    }

    /// An event under way, started again with the clock set back before its start, opens nothing until the start
    /// comes, and then launches with its finish where it was.
    void ExpectHeldBackUntilItsStart(const std::shared_ptr<const typename Type::Balance>& balance) {
        Launch(balance);
        const uint32_t start = Event()->StartDate();
        const uint32_t finish = Event()->FinishDate();
        _type->OnSessionStateChanged(platform::QuilSessionState::may_stop);
        Clock::SetManual(kNow.AddHours(-23));
        StartType();
        Launch(balance);
        EXPECT_FALSE(Event()->IsCanShowFullUi());
        EXPECT_THAT(_banner->shown, testing::IsEmpty());

        Clock::SetManual(core::FromUnixTimestamp(start + 1));
        RunFrames(3);
        EXPECT_TRUE(Event()->IsCanShowFullUi());
        EXPECT_THAT(_banner->shown, testing::Contains(kEventId));
        EXPECT_EQ(Event()->FinishDate(), finish);
    }

    /// A started event found past its finish at the next start ends there, with no popup: unseen, or seen but
    /// without its packages. Only two days on is it terminated. `showBanner` shows the event's banner.
    template <class ShowBanner>
    void ExpectEndedWhenFoundPastItsFinish(const std::shared_ptr<const typename Type::Balance>& balance,
                                           ShowBanner showBanner) {
        struct Case {
            const char* name;
            bool bannerShown;
            bool terminatedLater;
        };
        for (const Case& test :
             {Case{"unseen", false, false}, Case{"seen, no packages", true, false}, Case{"two days on", true, true}}) {
            SCOPED_TRACE(test.name);
            StartType();
            Clock::SetManual(kNow);
            const uint32_t id = kEventId + (test.bannerShown ? 1 : 0) + (test.terminatedLater ? 2 : 0);
            auto& event = Launch(balance, Config(id, 3600));
            if (test.bannerShown) showBanner(event);
            const uint32_t finish = event.FinishDate();
            _type->OnSessionStateChanged(platform::QuilSessionState::may_stop);

            Clock::SetManual(core::FromUnixTimestamp(finish + (test.terminatedLater ? 172800 + 60 : 60)));
            StartType();
            Deliver({Config(id, 3600)});
            EXPECT_EQ(Event(id), nullptr);
            EXPECT_TRUE(_type->CommonData().IsInFinished(id));
            const auto* meta = _type->CommonData().FindMeta(id);
            ASSERT_NE(meta, nullptr);
            EXPECT_EQ(meta->generalState, events::CommonEventGeneralState::Finished);
            EXPECT_EQ(meta->finishReason, events::CommonEventFinishReason::Timeout);
            EXPECT_EQ(meta->HasFlag(events::CommonEventFlags::Terminated), test.terminatedLater);
            EXPECT_TRUE(_ui->opened.empty());
            // The ended event lives on until the frame's queue has run; it must not outlive its type.
            RunFrames(1);
        }
    }

    /// Sent for the event.
    std::vector<desktop::AnalyticsEvent> Sent(std::string_view name, uint32_t eventId = kEventId) const {
        std::vector<desktop::AnalyticsEvent> found;
        for (const auto& event : Events(name)) {
            if (event.Param("uid") == std::to_string(eventId)) found.push_back(event);
        }
        return found;
    }
    /// What a win-screen card sent for the event as it showed at `position` ("lo_widget") and then as its button was
    /// tapped ("lo_widget_action").
    struct CardRecords {
        std::vector<desktop::AnalyticsEvent> shown;
        std::vector<desktop::AnalyticsEvent> tapped;
    };
    CardRecords ShowAndTap(widgets::QuilBaseWidgetData& card, int position, uint32_t eventId = kEventId) {
        ClearEvents();
        CardRecords records;
        if (card.analyticsData) {
            card.analyticsData->widgetPosition = position;
            card.analyticsData->widgetShow(card);
        }
        records.shown = Sent("lo_widget", eventId);
        if (card.buttonData) card.buttonData->click(card);
        RunFrames(3);
        records.tapped = Sent("lo_widget_action", eventId);
        return records;
    }
    std::vector<std::string> States(uint32_t eventId = kEventId) const {
        std::vector<std::string> states;
        for (const auto& event : Sent("lo_state", eventId)) states.push_back(event.Param("state"));
        return states;
    }

    /// What the type's `Attach` takes.
    using Parts = decltype(PartsOf(&Type::Controller::Attach));

    std::unique_ptr<typename Type::Controller> _type;
    typename Type::Packages* _packages = nullptr;
    typename Type::Banner* _banner = nullptr;
    typename Type::Ui* _ui = nullptr;
};

}  // namespace veltrix::test
