#pragma once

#include "screens/store/window/StoreFrontWindowController.h"

namespace veltrix::game_services {
class SoundManager;
}  // namespace veltrix::game_services

namespace veltrix::screens {

class TabBarHelper;

/// The store as a tab. It brings the free gift into view when that is ready.
class StoreFrontWindowTabbedController final : public StoreFrontWindowBase<StoreFrontWindowTabbedView> {
public:
    void Open(StoreFrontWindowSettings settings) override;
    void Close() override;

private:
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnTabBarClick(kit::TabBarButtonType type);
    void OnLayoutUpdated();

    TabBarHelper* _tabBarHelper = nullptr;
    game_services::SoundManager* _sounds = nullptr;
};

}  // namespace veltrix::screens
