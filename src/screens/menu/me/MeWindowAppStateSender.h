/*
 * Declares the go-between that supplies the Me window's rows, takes its events and tells it when
 * to lay itself out again. Its owner sets WindowsManager before an opening and calls Unload at the
 * end.
 */
#pragma once

#include <string_view>

#include "core/container/IKUnload.h"
#include "engine/scene/Routine.h"
#include "screens/menu/me/MeWindowSettingsBuilder.h"

namespace veltrix::game_services {
class GlobalUIUpdateNotifier;
class SoundManager;
}  // namespace veltrix::game_services
namespace veltrix::ui {
class IWindowsManager;
}

namespace veltrix::screens {

class TabBarHelper;

/// The game's side of the Me window. However many layout requests come in one frame, the window hears one.
class MeWindowAppStateSender final : public Object, public IMeWindowAppStateSender, public core::IKUnload {
public:
    static constexpr std::string_view kLogTag = "[me_statesender]";

    // Subscribes to the notifier at once, if there is one.
    MeWindowAppStateSender(game_services::SoundManager* soundManager, TabBarHelper* tabBarHelper,
                           game_services::GlobalUIUpdateNotifier* notifier,
                           std::shared_ptr<const MeWindowElementsLibrary> controls,
                           std::shared_ptr<const MeWindowContentLibrary> content);

    MeWindowElementsSettings GetElementsSettings(MeWindowController& controller) override;
    void OnTabBarClick(kit::TabBarButtonType type) override;
    void OnClickSound() override;
    void OnBack() override;

    // Once true this stays true, so a later opening needs a new sender.
    bool IsUnloaded() const override { return _isUnloaded; }
    void Unload() override;

    /// Set before every opening.
    ui::IWindowsManager* WindowsManager = nullptr;

private:
    void OnLayoutUpdateRequested();
    Routine DelayedUpdate();

    // Any of these three may be null; the calls that use them check first and otherwise do
    // nothing.
    Ref<game_services::SoundManager> _soundManager;
    Ref<TabBarHelper> _tabBarHelper;
    Ref<game_services::GlobalUIUpdateNotifier> _notifier;
    MeWindowSettingsBuilder _builder;
    // Running while an update waits for the end of the frame, which is how further requests are
    // recognized and merged.
    RoutineHandle _delayedUpdate;
    bool _isUnloaded = false;
};

}  // namespace veltrix::screens
