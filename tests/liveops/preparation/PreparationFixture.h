#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/ApplicationUtils.h"
#include "core/text/ILocalizationListener.h"
#include "engine/base/Clock.h"
#include "engine/scene/Application.h"
#include "liveops/events/gradual/IGradualController.h"
#include "liveops/preparation/EventPreparationController.h"
#include "platform/config/IConfigController.h"
#include "support/liveops/events/EventsFrameworkFixture.h"
#include "support/localization/BuiltInStrings.h"
#include "support/storage/StorageFixture.h"
#include "support/ui/UiKit.h"
#include "ui/framework/windows/UiRoot.h"

namespace veltrix::test {

/// A gradual launch that lets the banner show and holds the event back until the test opens it.
struct GradualGate final : events::IGradualPersonalController {
    bool IsBannerShowConditionReached() const override { return true; }
    bool IsEventUnlockConditionsReached() const override { return unlocked; }
    std::vector<events::GradualConditionsProgress> GetCurrentConditions() const override { return conditions; }
    void Unlock() {
        unlocked = true;
        EventUnlockConditionsReached.Raise();
    }

    std::vector<events::GradualConditionsProgress> conditions;
    bool unlocked = false;
};

/// The preparation module over the local back end's schedule, with a phone's window stack for its screens.
///
///     StartType([](EventPreparationController& type) { PreparationPopups::Attach(type); });
///     RunUntil([&] { return Event() && Event()->IsBalancePrepared(); }, 30);
class PreparationFixture : public EventsFrameworkFixture {
protected:
    using EventPreparationController = preparation::EventPreparationController;
    using PreparationEvent = preparation::PreparationEvent;
    using Attach = std::function<void(EventPreparationController&)>;

    /// The schedule's default-mode winter event two hours in.
    static inline const DateTime kRunning = DateTime::From(2026, 2, 9, 15);
    static constexpr uint32_t kDefaultEvent = 1000128;
    /// Three days on, its currency-mode winter one two hours in: one holiday runs at a time, the two winter modes in
    /// turn with a day between.
    static inline const DateTime kCurrencyRunning = DateTime::From(2026, 2, 12, 15);
    static constexpr uint32_t kCurrencyEvent = 5000128;
    /// In spring, the any-level spring one a day in.
    static inline const DateTime kSpringRunning = DateTime::From(2026, 3, 12, 15);
    static constexpr uint32_t kSpringEvent = 4000266;

    PreparationFixture() { Clock::SetManual(kRunning); }

    void SetUp() override {
        EventsFrameworkFixture::SetUp();
        OpenWindows();
    }
    void TearDown() override {
        Application::SetOnline(true);
        if (_windows) _windows->Unload();
        StopType();
        EventsFrameworkFixture::TearDown();
    }

    /// A fresh type, given its features by `attach` before the framework starts it.
    void StartType(const Attach& attach = {}) {
        StopType();
        _type = std::make_unique<EventPreparationController>(
            Service<platform::IQuilAppController>(), Service<platform::IConfigController>(), StorageFixture::Storage(),
            core::ApplicationUtils::OpsSaveDirectory(), _settings, std::vector<int32_t>{0, 1}, std::vector<int32_t>{},
            true);
        if (attach) attach(*_type);
        _adapters.completedLevels = 10;
        Start({_type.get()});
    }
    /// The framework goes first: it still speaks to the type while it stops.
    void StopType() {
        _controller.reset();
        _type.reset();
    }
    /// Ends the run as a kill would, without the session's last save; the next run starts with fresh strings and
    /// windows, as the kill took them too.
    void Kill() {
        StopType();
        RestartGame();
        ClearEvents();
        _strings.emplace();
        _kit.reset();
        OpenWindows();
    }

    PreparationEvent* Event(uint32_t eventId = kDefaultEvent) const { return _type->GetEvent(eventId); }
    bool IsPrepared(uint32_t eventId = kDefaultEvent) {
        return RunUntil([&] { return Event(eventId) && Event(eventId)->IsBalancePrepared(); }, 30);
    }
    /// The levels that win a prepared event and its reward steps, as its shipped balance sets them.
    int LevelsToWin(uint32_t eventId = kDefaultEvent) const {
        return Event(eventId)->GetSegmentBalance()->LastReward()->eventProgressTo + 1;
    }
    size_t Steps(uint32_t eventId = kDefaultEvent) const {
        return Event(eventId)->GetSegmentBalance()->rewardsInfo.size();
    }
    std::string TopScreen() const { return _windows->GetTop() ? _windows->GetTop()->ScreenId() : std::string(); }
    /// Whether a window is on top and has finished opening.
    bool Opened() {
        return RunUntil([this] { return _windows->GetTop() && _windows->GetTop()->IsSubscribed(); }, 5);
    }
    void CloseAll() {
        while (_windows->GetTop()) {
            _windows->Back();
            RunFor(0.6);
        }
    }

    /// The game's settings of the module, read by each `StartType`.
    preparation::EventPreparationSettings _settings;
    std::optional<BuiltInStrings> _strings{std::in_place};
    std::optional<UiKit> _kit;
    Ref<ui::WindowsManager> _windows;
    std::unique_ptr<EventPreparationController> _type;

private:
    void OpenWindows() {
        _kit.emplace();
        _windows = &ui::CreateUiRoot();
        _windows->Initialize(core::ProjectContext::TryGetInstance<core::ILocalizationListener>());
    }
};

}  // namespace veltrix::test
