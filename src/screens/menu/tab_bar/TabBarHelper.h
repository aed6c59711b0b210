#pragma once

#include <memory>
#include <vector>

#include "core/container/KInitializeBase.h"
#include "screens/menu/tab_bar/TabBarClickHandlers.h"
#include "screens/menu/tab_bar/TabBarInAppController.h"

namespace veltrix::screens {

using TabBarButtonTypes = std::vector<kit::TabBarButtonType>;

struct TabBarConfig {
    /// Makes a `kit::TabBarController`.
    ui::Element defaultTabBar = kit::TabBarController::Template<TabBarInAppController>();
};

/// Decides which tabs there are.
class TabBarBuilder {
public:
    const TabBarButtonTypes& CreateAllButtons(kit::TabBarButtonType mandatory);

    bool allowMeTab = false;

private:
    TabBarButtonTypes _buttonsCache;
};

/// The scene's service that gives each window with a tab bar its template and buttons, and handles its clicks.
class TabBarHelper final : public core::KInitializeBase {
public:
    TabBarHelper(TabBarConfig config, std::shared_ptr<ITabBarClickHandler> clickHandler);

    /// Once set, it holds for every later helper too.
    static bool AllowMeTab();
    void SetAllowMeTab(bool allow);

    /// For `ui::Build<kit::TabBarController>`, or as a child in a window's safe area.
    const ui::Element& DefaultTabBarTemplate() const { return _tabBarConfig.defaultTabBar; }

    /// `mandatory` may be `Empty`. Every call refills the same list. A bar is worth showing from two buttons on.
    const TabBarButtonTypes& CreateAllButtons(kit::TabBarButtonType mandatory) {
        return _tabBarBuilder.CreateAllButtons(mandatory);
    }

    /// Without a manager, the scene's is used.
    void HandleTabBarClick(kit::TabBarButtonType buttonType, ui::IWindowsManager* windows);

private:
    void OnInitialize() override { SetInitialized(); }

    TabBarConfig _tabBarConfig;
    TabBarBuilder _tabBarBuilder;
    std::shared_ptr<ITabBarClickHandler> _clickHandler;
};

}  // namespace veltrix::screens
