#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/app/ApplicationUtils.h"
#include "core/text/ILocalizationListener.h"
#include "engine/assets/BuiltInAssets.h"
#include "engine/base/Clock.h"
#include "engine/base/JsonParse.h"
#include "engine/scene/Application.h"
#include "liveops/events/gradual/IGradualController.h"
#include "liveops/preparation/EventPreparationController.h"
#include "platform/config/IConfigController.h"
#include "server/Schedule.h"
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

/// The holiday runs that the preparation tests play, and the calendar that the fixture's back end serves.
struct FestivalRuns {
    server::Schedule schedule;
    /// The shipped schedule's first default-mode winter run.
    server::Occurrence running;
    /// The currency-mode winter runs that end a day before `running` begins and begin a day after it ends, on the same
    /// winter scene.
    server::Occurrence ended;
    server::Occurrence next;
    /// The shipped schedule's next any-level spring run.
    server::Occurrence spring;
};

/// The shipped schedule, but for the currency mode, whose runs end a day before the default mode's begins and begin a
/// day after it ends, in the months of those two: the shipped one runs each holiday once a season, so no ended one
/// lies beside a running one, which the module must still handle when its configuration brings one.
inline const FestivalRuns& Festivals() {
    static const FestivalRuns runs = [] {
        using server::Occurrence;
        const auto first = [](const server::Schedule& schedule, std::string_view mode, DateTime from) {
            for (const Occurrence& run : schedule.Between("events", from, from.AddDays(3 * 366))) {
                const Json& data = *run.data;
                if (data["type"] == 101 && data.value("specific", Json::object()).value("mode", "") == mode &&
                    run.start >= from) {
                    return run;
                }
            }
            throw std::logic_error(fmt::format("no {} holiday from {}", mode, from.ToString()));
        };
        const auto hours = [](TimeSpan span) { return fmt::format("{}h", static_cast<int64_t>(span.TotalHours())); };
        const server::Schedule shipped = server::Schedule::Shipped();
        const Occurrence running = first(shipped, "default", DateTime::From(2025, 1, 1));
        const TimeSpan gap = TimeSpan::FromDays(1);

        Json json = engine::TryParseJson(BuiltInAssets::ReadText("liveops/schedule.json").value_or(""));
        const DateTime epoch = *DateTime::Parse(json["epoch"].get<std::string>());
        for (Json& slot : json["slots"]) {
            const Json data = slot.value("data", Json::object());
            if (data.value("specific", Json::object()).value("mode", "") != "currency") continue;
            const TimeSpan duration = server::Interval::Parse(slot["duration"].get<std::string>())->span;
            const DateTime from = running.start - gap - duration, to = running.end + gap + duration;
            slot["phase"] = hours(from - epoch);
            slot["period"] = hours((running.start - from) + (running.end - running.start) + gap);
            Json months = Json::array();
            for (DateTime month = from; month < to; month = month.AddMonths(1)) months.push_back(month.Month());
            if (months.back() != to.Month()) months.push_back(to.Month());
            slot["months"] = months;
        }
        server::Schedule schedule = server::Schedule::Parse(json.dump());
        const Occurrence ended = first(schedule, "currency", running.start - TimeSpan::FromDays(60));
        const std::optional<Occurrence> next = schedule.Find(ended.id + 1);
        if (ended.end + gap != running.start || !next || next->start != running.end + gap)
            throw std::logic_error("the currency holidays are not a day from the default one");
        return FestivalRuns{std::move(schedule), running, ended, *next, first(shipped, "any_level", running.start)};
    }();
    return runs;
}

/// The preparation module over the local back end's schedule, with a phone's window stack for its screens.
///
///     StartType([](EventPreparationController& type) { PreparationPopups::Attach(type); });
///     RunUntil([&] { return Event() && Event()->IsBalancePrepared(); }, 30);
class PreparationFixture : public EventsFrameworkFixture {
protected:
    using EventPreparationController = preparation::EventPreparationController;
    using PreparationEvent = preparation::PreparationEvent;
    using Attach = std::function<void(EventPreparationController&)>;

    /// The default-mode winter event two hours in, and how long it still runs.
    static inline const DateTime kRunning = Festivals().running.start + TimeSpan::FromHours(2);
    static inline const uint32_t kDefaultEvent = Festivals().running.id;
    static inline const TimeSpan kRunningLeft = Festivals().running.end - kRunning;
    /// The currency-mode winter event that ended a day and two hours before `kRunning`.
    static inline const uint32_t kEndedEvent = Festivals().ended.id;
    /// The one after the default-mode event, two hours in, when that one ended a day and two hours ago.
    static inline const DateTime kCurrencyRunning = Festivals().next.start + TimeSpan::FromHours(2);
    static inline const uint32_t kCurrencyEvent = Festivals().next.id;
    /// In spring, the any-level spring one a day in.
    static inline const DateTime kSpringRunning = Festivals().spring.start + TimeSpan::FromHours(26);
    static inline const uint32_t kSpringEvent = Festivals().spring.id;

    PreparationFixture() : EventsFrameworkFixture(server::ServerOptions{.schedule = Festivals().schedule}) {
        Clock::SetManual(kRunning);
    }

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
            _settings, std::vector<int32_t>{0, 1}, std::vector<int32_t>{}, _isEnabledDefault);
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
    /// The feature configuration's default of the remote switch, read by each `StartType`.
    bool _isEnabledDefault = true;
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
