#pragma once

#include <filesystem>
#include <memory>

#include "desktop/AdPacing.h"
#include "desktop/Journal.h"
#include "engine/base/Event.h"
#include "platform/bridge/NativeClass.h"

namespace veltrix::desktop {

class NativeModule;
class OverlayHost;

struct DesktopOptions {
    /// Such as "de" or "pt-BR"; empty takes the user's locale.
    std::string language;
    /// A JSON file to merge over the shipped remote configuration.
    std::filesystem::path configFile;
    /// The deep link that the game was started with.
    std::string launchLink;
    bool offline = false;
};

/// What a phone's native side does, on a desktop: the modules behind the bridge, and the screens they show.
/// The modules follow the window through `Application`: pausing is the background, and quitting ends the session.
class DesktopPlatform : public Object, public platform::INativeRuntime {
public:
    /// Connects the bridge to a new platform, which ends with the engine. Call it before the first service is made.
    /// Throws `std::runtime_error` when `options.configFile` cannot be used.
    static DesktopPlatform& Install(DesktopOptions options = {});
    /// Throws `std::logic_error` when none is installed.
    static DesktopPlatform& Current();

    ~DesktopPlatform() override;

    platform::IAndroidNativeInvoker* FindClass(std::string_view className) override;
    /// By name, in any case. Throws `std::invalid_argument`, listing the names, for an unknown one.
    NativeModule& Module(std::string_view name) const;
    const std::vector<std::unique_ptr<NativeModule>>& Modules() const { return _modules; }
    OverlayHost& Overlays() const { return *_overlays; }

    /// Leaves the game and returns to it as a phone does: focus first on the way out, last on the way in.
    void GoToBackground();
    void GoToForeground();
    /// Brings the game to the front with a deep link, as tapping one in another application would.
    void OpenLink(std::string link);

    /// Ends the run; whoever started it is to start another if `IsRestartRequested`.
    void Restart();
    bool IsRestartRequested() const { return _isRestartRequested; }

    /// Every analytics event, with its parameters as the JSON text that was sent.
    Event<const std::string&, const std::string&> AnalyticsEventSent;

    // For the modules.

    const DesktopOptions& Options() const { return _options; }
    /// Holds the modules' states and journals.
    const std::filesystem::path& Folder() const { return _folder; }
    AdPacing& Pacing() { return _pacing; }

    /// Answers the handler that it replaces.
    platform::JavaMessageHandler SetMessageHandler(platform::JavaMessageHandler handler) {
        return std::exchange(_messageHandler, std::move(handler));
    }
    /// A message sent before the game has installed its handler is lost.
    void Send(std::string message, std::string data = {}) const;

    Journal OpenJournal(std::string_view name);
    /// Erases every journal, and whatever else the modules have recorded about the player.
    void EraseRecords();

private:
    explicit DesktopPlatform(DesktopOptions options);

    void OnPauseChanged(bool isPaused);
    void OnQuitting();
    void OnUrlOpened(const std::string& url);
    void Tell(void (NativeModule::*hook)());

    DesktopOptions _options;
    std::filesystem::path _folder;
    AdPacing _pacing;
    platform::JavaMessageHandler _messageHandler;
    std::vector<Journal> _journals;
    std::unique_ptr<OverlayHost> _overlays;
    std::vector<std::unique_ptr<NativeModule>> _modules;
    bool _isRestartRequested = false;
};

}  // namespace veltrix::desktop
