/*
 * Works out the list of tabs and forwards tab clicks to the handler that the helper was built
 * with. The list is put together anew on each request from the config, the daily challenge and the
 * Me permission. That permission lives in engine-wide state, and each helper copies it into its
 * builder when it is constructed.
 */
#include "screens/menu/tab_bar/TabBarHelper.h"

#include <algorithm>

#include "core/container/ProjectContext.h"
#include "engine/scene/Engine.h"
#include "game_data/config/ConfigGroups.h"
#include "game_services/features/IDailyChallengeFacade.h"

namespace veltrix::screens {

using core::ProjectContext;
using kit::TabBarButtonType;

namespace {

struct SharedTabs {
    bool allowMeTab = false;
};

}  // namespace

const TabBarButtonTypes& TabBarBuilder::CreateAllButtons(TabBarButtonType mandatory) {
    const auto* config = ProjectContext::GetInstance<game_data::ConfigGroups>();
    const auto* dailyChallenge = ProjectContext::GetInstance<game_services::IDailyChallengeFacade>();

    _buttonsCache.clear();
    if (config && config->InApps().IsInAppFeaturesActive()) _buttonsCache.push_back(TabBarButtonType::CustomButton1);
    _buttonsCache.push_back(TabBarButtonType::Main);
    if (dailyChallenge && dailyChallenge->IsEnabled()) _buttonsCache.push_back(TabBarButtonType::DailyChallenge);
    // Main is always in, so with the daily challenge on the list already holds two: Me needs no other test.
    if (allowMeTab) _buttonsCache.push_back(TabBarButtonType::Me);
    // A mandatory tab that is missing goes to the end, not to its usual place: with the store and
    // Me on and the daily challenge off, asking for `DailyChallenge` gives store, Main, Me,
    // DailyChallenge.
    if (mandatory != TabBarButtonType::Empty && std::ranges::count(_buttonsCache, mandatory) == 0) {
        _buttonsCache.push_back(mandatory);
    }
    return _buttonsCache;
}

TabBarHelper::TabBarHelper(TabBarConfig config, std::shared_ptr<ITabBarClickHandler> clickHandler)
    : _tabBarConfig(std::move(config)), _clickHandler(std::move(clickHandler)) {
    _tabBarBuilder.allowMeTab = AllowMeTab();
}

bool TabBarHelper::AllowMeTab() {
    return Engine::State<SharedTabs>().allowMeTab;
}

void TabBarHelper::SetAllowMeTab(bool allow) {
    // The shared flag serves helpers made later, the builder's copy serves this one. Another
    // helper that already exists keeps the value it was constructed with.
    Engine::State<SharedTabs>().allowMeTab = allow;
    _tabBarBuilder.allowMeTab = allow;
}

void TabBarHelper::HandleTabBarClick(TabBarButtonType buttonType, ui::IWindowsManager* windows) {
    _clickHandler->HandleTabBarClick(buttonType, windows);
}

}  // namespace veltrix::screens
