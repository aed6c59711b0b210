/*
 * Turns window events and the player's auto-lock setting into the screen's keep-awake state.
 * Opening or closing a window of a listed type updates a set of open windows, and a change of the
 * setting is applied to that same set. Events are heard from `OnInitialize` until `Unload`.
 */
#include "game_services/scenes/AutoLockController.h"

#include "core/container/ProjectContext.h"
#include "engine/scene/Screen.h"
#include "game_data/profiles/UserProfileManager.h"

namespace veltrix::game_services {

AutoLockController::AutoLockController(ui::IWindowsManager& windowsManager, std::set<TypeKey> applicableTypes)
    : _windowsManager(windowsManager), _applicableTypes(std::move(applicableTypes)) {
    DependsOn<game_data::UserProfileManager>();
}

void AutoLockController::Unload() {
    // The flag is set only once initialized. A second call finds it set and leaves the screen
    // alone.
    if (!IsInitialized() || std::exchange(_isUnloaded, true)) return;
    // Destroying the owner ends all three subscriptions, so no later event can turn keep-awake on
    // again.
    _listening.reset();
    Screen::SetKeepAwake(false);
}

void AutoLockController::OnInitialize() {
    if (_isUnloaded) return;
    _userProfileManager = core::ProjectContext::Require<game_data::UserProfileManager>();
    const Object* owner = &_listening.emplace();
    _windowsManager->OpenWindow().Subscribe(owner, [this](ui::IWindowController& window) { OnWindowOpened(window); });
    _windowsManager->WindowClosed().Subscribe(owner, [this](ui::IWindowController& window) { OnWindowClosed(window); });
    _userProfileManager->IsAutolockChanged.Subscribe(owner, [this](bool isAutolock) { Apply(isAutolock); });
    SetInitialized();
}

void AutoLockController::OnWindowOpened(ui::IWindowController& window) {
    if (!_applicableTypes.contains(TypeKey::OfObject(window))) return;
    _openedWindows.insert(&window);
    Apply(_userProfileManager->IsAutolock());
}

void AutoLockController::OnWindowClosed(ui::IWindowController& window) {
    // Windows of other types were never inserted, so `erase` returns 0 for them and the type needs
    // no second check.
    if (_openedWindows.erase(&window) > 0) Apply(_userProfileManager->IsAutolock());
}

void AutoLockController::UpdateAutoLock(bool isListedWindowOpen, bool isAutolock) {
    Screen::SetKeepAwake(isListedWindowOpen && !isAutolock);
}

}  // namespace veltrix::game_services
