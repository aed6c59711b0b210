/*
 * Connects the Me window to the game's services: it gets the row settings from _builder, passes on
 * tab, sound and back events, and turns the notifier's layout requests into RequestUpdate. It
 * listens from construction until Unload, after which it cannot supply settings again.
 */
#include "screens/menu/me/MeWindowAppStateSender.h"

#include "core/runtime/RoutineManager.h"
#include "game_services/feedback/SoundManager.h"
#include "game_services/ui/GlobalUIUpdateNotifier.h"
#include "screens/menu/tab_bar/TabBarHelper.h"
#include "ui/framework/windows/IWindowsManager.h"

namespace veltrix::screens {

MeWindowAppStateSender::MeWindowAppStateSender(game_services::SoundManager* soundManager, TabBarHelper* tabBarHelper,
                                               game_services::GlobalUIUpdateNotifier* notifier,
                                               std::shared_ptr<const MeWindowElementsLibrary> controls,
                                               std::shared_ptr<const MeWindowContentLibrary> content)
    : _soundManager(soundManager),
      _tabBarHelper(tabBarHelper),
      _notifier(notifier),
      _builder(std::move(controls), std::move(content)) {
    if (_notifier) _notifier->LayoutUpdateRequested.Subscribe(this, &MeWindowAppStateSender::OnLayoutUpdateRequested);
}

MeWindowElementsSettings MeWindowAppStateSender::GetElementsSettings(MeWindowController& controller) {
    // Unload has disposed the builder by then, so a late call fails loudly instead of using it.
    if (_isUnloaded) throw std::logic_error("MeWindowAppStateSender is unloaded");
    return _builder.GetSettings(controller);
}

void MeWindowAppStateSender::OnTabBarClick(kit::TabBarButtonType type) {
    if (_tabBarHelper) _tabBarHelper->HandleTabBarClick(type, WindowsManager);
}

void MeWindowAppStateSender::OnClickSound() {
    if (_soundManager) _soundManager->PlayButtonClick();
}

void MeWindowAppStateSender::OnBack() {
    if (WindowsManager) WindowsManager->Back();
}

void MeWindowAppStateSender::OnLayoutUpdateRequested() {
    // While one routine waits, further requests are dropped: three in a frame start one routine
    // and raise RequestUpdate once.
    if (_isUnloaded || _delayedUpdate.IsRunning()) return;
    _delayedUpdate = core::RoutineManager::StartCor(DelayedUpdate());
}

Routine MeWindowAppStateSender::DelayedUpdate() {
    // Waiting until the frame ends lets the single update cover changes made later in the same
    // frame.
    co_await EndOfFrame();
    RequestUpdate.Raise();
}

void MeWindowAppStateSender::Unload() {
    if (_isUnloaded) return;
    if (_notifier) _notifier->LayoutUpdateRequested.UnsubscribeAll(this);
    // A waiting routine would otherwise still raise RequestUpdate after the unload.
    _delayedUpdate.Stop();
    _builder.Dispose();
    _isUnloaded = true;
}

}  // namespace veltrix::screens
