/*
 * Runs the desktop platform under a test engine and lets a test steer it and read back what it
 * sent. The constructor and `RestartPlatform` both go through `Install`, which puts the desktop
 * modules in force, starts a new recorder and, for `Start::Now`, goes on to bind the wrappers and
 * run frames. The event queries and both expectation helpers read that recorder, so what they see
 * belongs to the current run.
 */
#include "support/platform/PlatformFixture.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/ab/QuilAbController.h"
#include "platform/ads/AdsManager.h"
#include "platform/app/QuilAppController.h"
#include "platform/bridge/QuilDispatcher.h"
#include "platform/config/QuilConfig.h"
#include "platform/deeplinks/QuilDeeplinkProvider.h"
#include "platform/helpdesk/QuilZendesk.h"
#include "platform/metrics/QuilMetrics.h"
#include "platform/utils/QuilUtils.h"

namespace veltrix::test {

using namespace platform;

PlatformFixture::PlatformFixture(Start start, desktop::DesktopOptions options) : _options(std::move(options)) {
    // Results must not depend on the locale of whoever runs the tests.
    if (_options.language.empty()) _options.language = "en-US";
    // Comes after the language default, since `_options` is handed to the desktop platform in
    // there.
    Install(start);
}

void PlatformFixture::Install(Start start) {
    // The new platform is installed before `emplace` destroys the old recorder, as the argument is
    // evaluated first. The same `_options` serve each run, so a restart keeps the language and the
    // other choices.
    _recorder.emplace(desktop::DesktopPlatform::Install(_options));
    if (start == Start::Now) StartPlatform();
}

void PlatformFixture::BindPlatform() {
    TestContext& context = TestContext::Get();
    context.BindWithImplementation<IQuilAppController>(std::make_shared<QuilAppController>());
    context.BindWithImplementation<IQuilAbController>(std::make_shared<QuilAbController>());
    context.BindWithImplementation<IConfigController>(std::make_shared<QuilConfig>());
    context.BindWithImplementation<IQuilUtils>(std::make_shared<QuilUtils>());
    context.BindWithImplementation<IQuilZendesk>(std::make_shared<QuilZendesk>());
    context.BindWithImplementation<IQuilMetrics>(std::make_shared<QuilMetrics>());
    context.BindWithImplementation<IQuilDeeplinkProvider>(std::make_shared<QuilDeeplinkProvider>());
    context.BindWithImplementation<IAdsManager>(std::make_shared<AdsManager>());
}

void PlatformFixture::StartPlatform() {
    BindPlatform();
    // The A/B controller is the one wrapper polled. The throw also ends a test when this runs from
    // the constructor, where a gtest ASSERT would merely return.
    if (!RunUntil([] { return Service<QuilAbController>().IsInitialized(); })) {
        throw std::runtime_error("The platform did not start");
    }
    // Start-up calls are dropped here and not in `BindPlatform`, so a test that only binds still
    // finds them in the modules.
    for (const auto& module : Desktop().Modules()) module->TakeCalls();
}

// Settings made with `ConfigureNative` have to be made again: pass `Later`, configure, then call
// `StartPlatform`.
void PlatformFixture::RestartPlatform(Start start) {
    RestartEngine();
    Install(start);
}

std::string PlatformFixture::TopOverlay() {
    // `Top()` is dereferenced, so it is asked only when an overlay is open.
    return Overlays().IsOpen() ? Overlays().Top()->id : "";
}

void PlatformFixture::ConfigureNative(std::string_view module, std::string_view json) {
    Desktop().Module(module).Configure(Json::parse(json));
}

std::vector<std::string> PlatformFixture::TakeNativeCalls(std::string_view module) {
    return Desktop().Module(module).TakeCalls();
}

void PlatformFixture::SendNative(std::string message, std::string data) {
    Desktop().Send(std::move(message), std::move(data));
    QuilDispatcher::DeliverPending();
}

void PlatformFixture::SetRemoteConfig(std::string_view json) {
    // The object is wrapped before it goes to the module: `{"hints": 3}` arrives as `{"values":
    // {"hints": 3}}`.
    Desktop().Module("Config").Configure({{"values", Json::parse(json)}});
    QuilDispatcher::DeliverPending();
}

namespace {

/// What `send` alone sends: the one event, or none when it sends another number of them (a failure already).
template <class Fixture, class Send>
std::optional<desktop::AnalyticsEvent> SentAlone(Fixture& fixture, const Send& send) {
    // Earlier events are lost to the test, so that the count below is of `send` alone. No frame is
    // run here after `send`, so an event it leaves for a later frame counts as none.
    fixture.ClearEvents();
    send();
    const std::vector<desktop::AnalyticsEvent> sent = fixture.Events();
    EXPECT_EQ(sent.size(), 1u);
    // EXPECT lets the code go on, so this keeps `sent[0]` from being read out of an empty list.
    // The callers skip their comparison and go on to the next case.
    if (sent.size() != 1) return std::nullopt;
    return sent[0];
}

}  // namespace

void PlatformFixture::ExpectEachSendsOneEvent(std::span<const OneEventCase> cases) {
    for (const OneEventCase& each : cases) {
        SCOPED_TRACE(each.value);
        if (const auto sent = SentAlone(*this, each.send)) EXPECT_EQ(sent->Param(each.key), each.value);
    }
}

void PlatformFixture::ExpectEachSendsItsEvent(std::span<const WholeEventCase> cases) {
    for (const WholeEventCase& each : cases) {
        SCOPED_TRACE(each.params);
        if (const auto sent = SentAlone(*this, each.send)) {
            EXPECT_EQ(sent->name, each.name);
            // Compares text and not parsed JSON: `{"a":1,"b":2}` does not match `{"b":2,"a":1}`.
            EXPECT_EQ(sent->json, each.params);
        }
    }
}

std::vector<desktop::AnalyticsEvent> PlatformFixture::Events(std::string_view name) const {
    std::vector<desktop::AnalyticsEvent> events = _recorder->Events();
    // An empty name, the default, keeps every event.
    if (!name.empty()) std::erase_if(events, [&](const auto& event) { return event.name != name; });
    return events;
}

std::vector<std::string> PlatformFixture::EventNames() const {
    std::vector<std::string> names;
    for (const auto& event : _recorder->Events()) names.push_back(event.name);
    return names;
}

}  // namespace veltrix::test

// GoogleTest finds this by argument-dependent lookup, so it must stay in the event's own namespace
// for failed checks to print the name and parameters.
void veltrix::desktop::PrintTo(const AnalyticsEvent& event, std::ostream* stream) {
    *stream << event.name << ' ' << event.json;
}
