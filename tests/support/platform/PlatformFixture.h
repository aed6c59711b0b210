#pragma once

#include <functional>
#include <span>
#include <string>

#include "desktop/AnalyticsRecorder.h"
#include "desktop/DesktopPlatform.h"
#include "desktop/NativeModule.h"
#include "desktop/overlays/OverlayHost.h"
#include "engine/base/Enum.h"
#include "support/core/TestContext.h"
#include "support/engine/EngineTest.h"

namespace veltrix::test {

/// A running engine with the real wrappers over the desktop modules. Each wrapper is initialised, and bound in
/// `TestContext::Get()` under its interface and its class: `Service<platform::IConfigController>()`.
class PlatformFixture : public EngineTest {
public:
    enum class Start { Now, Later };

    /// With `Later`, the desktop modules are there to be configured, and the test calls `StartPlatform`.
    explicit PlatformFixture(Start start = Start::Now, desktop::DesktopOptions options = {});

    /// Binds the wrappers and runs frames until all are initialised; then forgets the native calls made so far.
    void StartPlatform();
    /// Binds them and runs no frame.
    void BindPlatform();
    /// Ends the run and starts another on the same data folder. Module settings and recorded events are dropped.
    void RestartPlatform(Start start = Start::Now);

    template <class T>
    static T& Service() {
        return core::ProjectContext::Require<T>();
    }
    static desktop::DesktopPlatform& Desktop() { return desktop::DesktopPlatform::Current(); }
    /// To see what a desktop module shows, and to press its buttons: `Overlays().Press("Close")`.
    static desktop::OverlayHost& Overlays() { return Desktop().Overlays(); }
    /// The id of the top overlay, or empty.
    static std::string TopOverlay();

    /// Sets how a module answers (docs/platform.md): `ConfigureNative("Stability", R"({"free_bytes": 0})")`.
    static void ConfigureNative(std::string_view module, std::string_view json);
    /// The calls that a module got since the last take, such as "ShowRewarded(game_hint)".
    static std::vector<std::string> TakeNativeCalls(std::string_view module);
    /// Delivers a native message now.
    static void SendNative(std::string message, std::string data = {});
    /// Merges a JSON object over the remote configuration (null removes a key), and delivers it now.
    static void SetRemoteConfig(std::string_view json);

    /// The analytics events so far: all, or those of one name.
    std::vector<desktop::AnalyticsEvent> Events(std::string_view name = {}) const;
    std::vector<std::string> EventNames() const;
    std::vector<desktop::AnalyticsEvent> HandledFailures() const { return Events("game_handled_exception"); }
    void ClearEvents() { _recorder->Take(); }

    /// A call that sends one analytics event, and the parameter that must carry `value` in it.
    struct OneEventCase {
        std::function<void()> send;
        std::string key;
        std::string value;
    };
    /// Each case's call, made alone, sends exactly one event whose `key` parameter reads `value`.
    void ExpectEachSendsOneEvent(std::span<const OneEventCase> cases);
    /// A call that sends one analytics event, with the event's name and its parameters as sent.
    struct WholeEventCase {
        std::function<void()> send;
        std::string name;
        /// A JSON object, its keys in the order sent.
        std::string params;
    };
    /// Each case's call, made alone, sends exactly its event.
    void ExpectEachSendsItsEvent(std::span<const WholeEventCase> cases);

private:
    void Install(Start start);

    desktop::DesktopOptions _options;
    std::optional<desktop::AnalyticsRecorder> _recorder;
};

}  // namespace veltrix::test

namespace veltrix::desktop {

void PrintTo(const AnalyticsEvent& event, std::ostream* stream);

}  // namespace veltrix::desktop
