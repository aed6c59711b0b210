#pragma once

#include <set>

#include "core/container/IKUnload.h"
#include "core/container/KInitializeBase.h"
#include "engine/base/TypeKey.h"
#include "ui/framework/windows/IWindowsManager.h"

namespace veltrix::game_data {
class UserProfileManager;
}

namespace veltrix::game_services {

/// Keeps the screen on while a window of the given types is open, unless the player lets the device lock.
class AutoLockController final : public core::KInitializeBase, public core::IKUnload {
public:
    AutoLockController(ui::IWindowsManager& windowsManager, std::set<TypeKey> applicableTypes);

    void Unload() override;
    bool IsUnloaded() const override { return _isUnloaded; }
    /// Never sleep while a listed window is open and the player does not let the device lock; else the system's.
    static void UpdateAutoLock(bool isListedWindowOpen, bool isAutolock);

private:
    void OnInitialize() override;
    void OnWindowOpened(ui::IWindowController& window);
    void OnWindowClosed(ui::IWindowController& window);
    void Apply(bool isAutolock) const { UpdateAutoLock(!_openedWindows.empty(), isAutolock); }

    Ref<ui::IWindowsManager> _windowsManager;
    std::set<TypeKey> _applicableTypes;
    std::set<const ui::IWindowController*> _openedWindows;
    Ref<game_data::UserProfileManager> _userProfileManager;
    /// Owns the subscriptions.
    std::optional<Object> _listening;
    bool _isUnloaded = false;
};

}  // namespace veltrix::game_services
