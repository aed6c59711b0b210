#pragma once

#include <optional>

#include "core/container/ProjectContext.h"
#include "core/text/ILocalizationListener.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "platform/helpdesk/IQuilZendesk.h"
#include "support/liveops/events/EventsFrameworkFixture.h"
#include "support/localization/BuiltInStrings.h"
#include "support/sound/BuiltInSounds.h"
#include "support/ui/UiKit.h"
#include "ui/framework/windows/UiRoot.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::test {

/// The game's side of a type's screens, as the game sets it up: a phone's window stack that the framework's
/// adapter gives, the events' shared screen half bound to that adapter, and the shipped strings and sounds. Made
/// in a fixture's `SetUp`, after the engine, and gone before it:
///
///     _host.emplace(_adapters);
///     ...
///     _host.reset();
class EventScreensHost {
public:
    explicit EventScreensHost(EventsAdapters& adapters) : _adapters(adapters) {
        _windows = &ui::CreateUiRoot();
        _windows->Initialize(core::ProjectContext::TryGetInstance<core::ILocalizationListener>());
        _adapters.windows = _windows.Get();
        events_ui::SubControllerUi::Instance().Initialize(&_adapters,
                                                          &core::ProjectContext::Require<platform::IQuilZendesk>());
    }
    ~EventScreensHost() {
        // The shared half outlives the test: it must not keep this test's adapter.
        events_ui::SubControllerUi::Instance().Initialize(nullptr, nullptr);
        _adapters.windows = nullptr;
        if (_windows) _windows->Unload();
    }
    EventScreensHost(const EventScreensHost&) = delete;
    EventScreensHost& operator=(const EventScreensHost&) = delete;

    ui::WindowsManager& Windows() const { return *_windows; }
    /// The id of the window on top, or "".
    std::string TopScreen() const { return _windows->GetTop() ? _windows->GetTop()->ScreenId() : std::string(); }
    BuiltInSounds& Sounds() { return _sounds; }

private:
    EventsAdapters& _adapters;
    UiKit _kit;
    BuiltInStrings _strings;
    BuiltInSounds _sounds;
    Ref<ui::WindowsManager> _windows;
};

}  // namespace veltrix::test
