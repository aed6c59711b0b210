#pragma once

#include <memory>
#include <vector>

#include "core/app/ApplicationUtils.h"
#include "engine/base/Clock.h"
#include "liveops/preparation/EventPreparationController.h"
#include "platform/config/IConfigController.h"
#include "support/liveops/events/EventsFrameworkFixture.h"
#include "support/storage/StorageFixture.h"

namespace veltrix::preparation {

/// The preparation module over the local back end's schedule, made and started as the game makes it. The schedule's
/// events of type 101 start at 13:00 for two days, in the currency, default and any-level modes on three days in turn;
/// the clock stands two hours into a default-mode one.
class PreparationFixture : public test::EventsFrameworkFixture {
protected:
    static inline const DateTime kDefaultRunning = DateTime::From(2026, 3, 10, 15);
    static constexpr uint32_t kDefaultEvent = 1000266;
    /// The currency event that started the day before.
    static constexpr uint32_t kCurrencyEvent = 5000266;
    /// The any-level event that ended two hours ago.
    static constexpr uint32_t kEndedEvent = 4000265;

    PreparationFixture() {
        Clock::SetManual(kDefaultRunning);
        _adapters.completedLevels = 10;
    }
    ~PreparationFixture() override { Stop(); }

    /// What a test adds to a fresh module before the framework starts it.
    virtual void Attach(EventPreparationController&) {}

    /// A fresh module and framework.
    void Start() {
        Stop();
        _type = std::make_unique<EventPreparationController>(
            Service<platform::IQuilAppController>(), Service<platform::IConfigController>(),
            test::StorageFixture::Storage(), core::ApplicationUtils::OpsSaveDirectory(), EventPreparationSettings{},
            std::vector<int32_t>{0, 1}, _scorePointModes, true);
        Attach(*_type);
        EventsFrameworkFixture::Start({_type.get()});
    }

    /// The framework goes first: it still speaks to the type while it stops.
    void Stop() {
        _controller.reset();
        _type.reset();
    }

    /// Ends the run as a kill would, without the session's last save, and starts another.
    void Restart() {
        Stop();
        RestartGame();
        ClearEvents();
        Start();
    }

    PreparationEvent* Event(uint32_t id = kDefaultEvent) { return _type->GetEvent(id); }

    /// Runs until the event is Active with its balance in place.
    bool RunUntilPrepared(uint32_t id = kDefaultEvent) {
        return RunUntil([&] { return Event(id) && Event(id)->IsBalancePrepared(); }, 30);
    }

    bool StartDefaultEvent() {
        Start();
        return RunUntilPrepared();
    }

    std::unique_ptr<EventPreparationController> _type;
    /// The game modes whose score points count; the game gives none.
    std::vector<int32_t> _scorePointModes;
};

}  // namespace veltrix::preparation
