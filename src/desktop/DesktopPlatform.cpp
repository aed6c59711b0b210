/*
 * Holds the one platform object behind the bridge and passes what happens to the application on to
 * the modules. Installing it registers it as the bridge's runtime, and native classes are then
 * found in its module list. Pause, quit and link events arrive through subscriptions made in the
 * constructor. Pausing and quitting end in Tell, which runs one hook on the modules and then
 * delivers pending messages.
 */
#include "desktop/DesktopPlatform.h"

#include <fmt/format.h>

#include "desktop/Modules.h"
#include "desktop/NativeModule.h"
#include "desktop/overlays/LocalPage.h"
#include "desktop/overlays/OverlayHost.h"
#include "engine/base/FileAccess.h"
#include "engine/base/Problems.h"
#include "engine/base/Strings.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "platform/bridge/AndroidInvoker.h"
#include "platform/bridge/QuilDispatcher.h"
#include "platform/device/NativeScreen.h"

namespace veltrix::desktop {
namespace {

// Empty before Install and again after the engine's shutdown, so a platform can be installed anew
// once the last one has ended.
std::unique_ptr<DesktopPlatform> sCurrent;

}  // namespace

DesktopPlatform& DesktopPlatform::Install(DesktopOptions options) {
    if (sCurrent) throw std::logic_error("A desktop platform is already installed");
    sCurrent.reset(new DesktopPlatform(std::move(options)));
    platform::AndroidInvoker::SetRuntime(sCurrent.get());
    Engine::AtShutdown([] {
        platform::QuilDispatcher::Reset();
        // The bridge holds a plain pointer, so it is cleared before the platform it points to is
        // destroyed.
        platform::AndroidInvoker::SetRuntime(nullptr);
        sCurrent.reset();
    });
    platform::UseNativeScreenClasses();
    return *sCurrent;
}

DesktopPlatform& DesktopPlatform::Current() {
    if (!sCurrent) throw std::logic_error("No desktop platform is installed");
    return *sCurrent;
}

DesktopPlatform::DesktopPlatform(DesktopOptions options)
    : _options(std::move(options)),
      _folder(Application::DataFolder() / "native"),
      _overlays(std::make_unique<OverlayHost>()) {
    // The folder must exist before the modules are made: a NativeModule reads its state file from
    // there in its constructor.
    FileAccess::CreateFolders(_folder.string());
    // sCurrent is still empty while this runs, so module constructors must use the reference they
    // are given; Current() would throw.
    _modules = CreateModules(*this);

    Application::SetOnline(!_options.offline);
    Application::PauseChanged().Subscribe(this, &DesktopPlatform::OnPauseChanged);
    Application::Quitting().Subscribe(this, &DesktopPlatform::OnQuitting);
    Application::UrlOpened().Subscribe(this, &DesktopPlatform::OnUrlOpened);
}

// Defined here because the unique_ptr members need the full OverlayHost and NativeModule types.
// The modules are declared after the overlays and journals and so are destroyed before them.
DesktopPlatform::~DesktopPlatform() = default;

platform::IAndroidNativeInvoker* DesktopPlatform::FindClass(std::string_view className) {
    // The full class name must match exactly, whereas Module compares the short name in any case.
    const auto found = std::ranges::find(_modules, className, &NativeModule::ClassName);
    return found == _modules.end() ? nullptr : found->get();
}

NativeModule& DesktopPlatform::Module(std::string_view name) const {
    for (const auto& module : _modules) {
        if (EqualsIgnoreCase(module->Name(), name)) return *module;
    }
    std::vector<std::string> names;
    for (const auto& module : _modules) names.push_back(module->Name());
    throw std::invalid_argument(fmt::format("No module {}; there are {}", name, Join(names, ", ")));
}

void DesktopPlatform::GoToBackground() {
    Application::SetFocused(false);
    Application::SetPaused(true);
}

void DesktopPlatform::GoToForeground() {
    Application::SetPaused(false);
    Application::SetFocused(true);
}

void DesktopPlatform::OpenLink(std::string link) {
    // The game looks for a link when it regains the focus, so the link must be there by then.
    Application::SetFocused(false);
    Send("KDeeplinkActivated", std::move(link));
    platform::QuilDispatcher::DeliverPending();
    GoToForeground();
}

void DesktopPlatform::Restart() {
    // Set before quitting, so that whatever Quit runs can already read it.
    _isRestartRequested = true;
    Application::Quit();
}

void DesktopPlatform::Send(std::string message, std::string data) const {
    if (_messageHandler) _messageHandler(std::move(message), std::move(data));
}

Journal DesktopPlatform::OpenJournal(std::string_view name) {
    // The caller gets a copy. A Journal is only a path and a limit, so the one kept here still
    // lets EraseRecords reach the same file.
    return _journals.emplace_back(_folder / fmt::format("{}.jsonl", name));
}

void DesktopPlatform::EraseRecords() {
    for (const Journal& journal : _journals) journal.Erase();
    Tell(&NativeModule::OnEraseRecords);
}

void DesktopPlatform::OnPauseChanged(bool isPaused) {
    Tell(isPaused ? &NativeModule::OnBackground : &NativeModule::OnForeground);
}

void DesktopPlatform::OnQuitting() {
    // Pausing leads through OnPauseChanged to OnBackground, which the modules are promised before
    // OnClosing.
    GoToBackground();
    Tell(&NativeModule::OnClosing);
}

// Nothing leaves the machine, so no browser is started; a page that ships with the game is shown.
void DesktopPlatform::OnUrlOpened(const std::string& url) {
    if (std::optional<Overlay> page = OpenLocalPage(url)) return _overlays->Show(std::move(*page));
    _overlays->Show({
        .id = "link",
        .icon = "link",
        .title = "Web link",
        .text = url,
        .buttons = {{.name = "Close", .label = "Done", .isPrimary = true}},
    });
}

void DesktopPlatform::Tell(void (NativeModule::*hook)()) {
    // Each hook runs in its own Guarded call, in the order in which CreateModules lists the
    // modules.
    for (const auto& module : _modules) Guarded([&] { (*module.*hook)(); });
    // A minimised or closing game may run no further frame.
    platform::QuilDispatcher::DeliverPending();
}

}  // namespace veltrix::desktop
