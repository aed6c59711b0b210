/*
 * Keeps two session numbers in the module's state and decides from the time spent away when each
 * goes up. LifecycleInit has to come first: until then, going to the background, coming back and
 * closing do nothing. Going to the background stores the time, and coming back compares it with
 * the clock. The metrics module asks for both numbers to tell when its counters expire.
 */
#include "desktop/DesktopPlatform.h"
#include "desktop/JsonText.h"
#include "desktop/NativeModule.h"
#include "desktop/UnixTime.h"

namespace veltrix::desktop {
namespace {

/// Counts sessions. A short absence continues the session; a long one begins a new ns-session too.
class LifecycleModule : public NativeModule {
public:
    explicit LifecycleModule(DesktopPlatform& host) : NativeModule(host, platform::AndroidModule::Lifecycle) {
        Method("LifecycleInit", [this] {
            // A repeated call changes nothing; only the first one in a run starts a session,
            // however short the absence was.
            if (!std::exchange(_isStarted, true)) StartSession();
        });
        Method("GetCurrentSessionId", [this] { return Session(); });
        Method("GetCurrentSessionNs", [this] { return SessionNs(); });
    }

    void OnBackground() override {
        if (!_isStarted) return;
        MarkActive();
        SendState("KLApplicationStateChanged", "background");
        SendSessionState("may_stop");
    }

    void OnForeground() override {
        if (!_isStarted) return;
        SendState("KLApplicationStateChanged", "foreground");
        // After 59 seconds away the session goes on; after 60 it is replaced.
        if (SecondsAway() < kSessionTimeoutSeconds) {
            SendSessionState("merged");
        } else {
            // Sent before StartSession raises the number, so that it carries the id of the session
            // that ended.
            SendSessionState("stopped");
            StartSession();
        }
    }

    void OnClosing() override {
        if (_isStarted) SendSessionState("stopped");
    }

private:
    static constexpr int64_t kSessionTimeoutSeconds = 60;
    static constexpr int64_t kSessionNsTimeoutSeconds = 30 * 60;

    int32_t Session() const { return State().value("session", 0); }
    int32_t SessionNs() const { return State().value("session_ns", 0); }
    // The absolute value makes a clock set back by two hours count as two hours away. With no time
    // stored, the absence is counted from 0 and so is very long.
    int64_t SecondsAway() const { return std::abs(UnixNow() - State().value<int64_t>("last_active", 0)); }

    void StartSession() {
        // Has to be checked before MarkActive overwrites the time. After 10 minutes away only the
        // session number rises; after 40 minutes both do.
        if (SessionNs() == 0 || SecondsAway() >= kSessionNsTimeoutSeconds) {
            MutableState()["session_ns"] = SessionNs() + 1;
        }
        MutableState()["session"] = Session() + 1;
        // Also saves the numbers changed above.
        MarkActive();
        SendSessionState("started");
    }

    void MarkActive() {
        MutableState()["last_active"] = UnixNow();
        SaveState();
    }

    void SendSessionState(std::string_view state) const {
        Send("KLSessionStateChanged", ToText({{"state", state}, {"id", Session()}}));
    }

    bool _isStarted = false;
};

}  // namespace

std::unique_ptr<NativeModule> CreateLifecycleModule(DesktopPlatform& platform) {
    return std::make_unique<LifecycleModule>(platform);
}

}  // namespace veltrix::desktop
