/*
 * Runs one preparation event type inside the events framework, with a window stack to show its
 * screens. `SetUp` makes the UI, and a test then calls `Start` or `StartDefaultEvent`. The
 * framework holds a plain pointer to the type that this fixture owns, so the framework has to go
 * first wherever the two are taken down.
 */
#pragma once

#include <memory>
#include <optional>

#include "core/app/ApplicationUtils.h"
#include "core/text/ILocalizationListener.h"
#include "engine/base/Clock.h"
#include "liveops/preparation/EventPreparationController.h"
#include "platform/config/IConfigController.h"
#include "support/liveops/events/EventsFrameworkFixture.h"
#include "support/localization/BuiltInStrings.h"
#include "support/storage/StorageFixture.h"
#include "support/ui/UiKit.h"
#include "ui/framework/windows/UiRoot.h"

namespace veltrix::test {

/// The preparation module with its real screens on the local back end, in the UI, two hours into the schedule's
/// default-mode event, which runs in the winter scene.
class PreparationModuleFixture : public EventsFrameworkFixture {
protected:
    static constexpr uint32_t kDefaultEvent = 1000266;

    // Set in the constructor, so the manual time already holds when `SetUp` runs.
    PreparationModuleFixture() { Clock::SetManual(DateTime::From(2026, 3, 10, 15)); }

    void SetUp() override {
        EventsFrameworkFixture::SetUp();
        _kit.emplace();
        _windows = &ui::CreateUiRoot();
        _windows->Initialize(core::ProjectContext::TryGetInstance<core::ILocalizationListener>());
    }
    void TearDown() override {
        // Windows are unloaded while the module behind them still exists.
        if (_windows) _windows->Unload();
        Stop();
        EventsFrameworkFixture::TearDown();
    }

    // Hides the base's `Start`, hence the qualified call below. It stops first because replacing
    // `_type` under a live controller would leave that controller with a dangling pointer.
    void Start() {
        Stop();
        _type = std::make_unique<preparation::EventPreparationController>(
            Service<platform::IQuilAppController>(), Service<platform::IConfigController>(), StorageFixture::Storage(),
            core::ApplicationUtils::OpsSaveDirectory(), preparation::EventPreparationSettings{},
            std::vector<int32_t>{0, 1}, std::vector<int32_t>{}, true);
        // Set before the framework starts, so its first look at the player finds 10 levels and not
        // the default 0.
        _adapters.completedLevels = 10;
        EventsFrameworkFixture::Start({_type.get()});
    }
    // Controller before type, as the first points at the second. Harmless when nothing was
    // started, and when called twice.
    void Stop() {
        _controller.reset();
        _type.reset();
    }
    /// Runs until the event is Active with its balance in place.
    bool StartDefaultEvent() {
        Start();
        // False if the limit passes first. The event is tested for null before its balance is
        // asked for, since it may not exist in the early frames.
        return RunUntil([&] { return Event() && Event()->IsBalancePrepared(); }, 30);
    }
    // Needs a started module: `_type` is null before `Start` and after `Stop`.
    preparation::PreparationEvent* Event() { return _type->GetEvent(kDefaultEvent); }

    BuiltInStrings _strings;
    std::optional<UiKit> _kit;
    Ref<ui::WindowsManager> _windows;
    // Destroyed before the base's `_controller`, being a member of the derived class; `Stop` in
    // `TearDown` is what keeps the right order.
    std::unique_ptr<preparation::EventPreparationController> _type;
};

}  // namespace veltrix::test
