/*
 * Binds the level supply and the progress it works with. The constructor lists every type that
 * InitContainer later looks up, so each Require there finds a running service; a new lookup needs
 * a new entry in that list. The resources provider and the game profile are the late ones, as they
 * wait for the localization and the storage.
 */
#include "app/context/modules/ModuleContexts.h"
#include "core/container/ProjectContext.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_services/level_supply/CoreGameGameProgress.h"
#include "game_services/level_supply/CoreLevelsWrapper.h"
#include "net/asset_service/ResourcesProvider.h"
#include "platform/app/IQuilAppController.h"
#include "platform/config/IConfigController.h"

namespace veltrix::app {

using core::ProjectContext;
using game_data::ConfigGroups;
using game_data::GameProfileManager;
using platform::IConfigController;
using platform::IQuilAppController;

CoreLevelsContext::CoreLevelsContext() {
    DependsOn<IConfigController, net::ResourcesProvider, GameProfileManager, IQuilAppController, ConfigGroups>();
}

void CoreLevelsContext::InitContainer() {
    auto& profile = ProjectContext::Require<GameProfileManager>();
    // Bound as a service of its own and also handed to the wrapper, so both sides share one
    // progress object.
    auto& progress = *BindNew<game_services::CoreGameGameProgress>(profile);
    BindWithImplementation<game_data::IMechanicMilestones>(std::make_shared<game_services::CoreLevelsWrapper>(
        game_services::LevelDataConfig{}, &ProjectContext::Require<net::ResourcesProvider>(), profile, progress,
        ProjectContext::Require<IConfigController>(), ProjectContext::Require<IQuilAppController>(),
        ProjectContext::Require<ConfigGroups>()));
}

}  // namespace veltrix::app
