// What depends on the remote configuration: the game screen's look, the live-ops features and the store.
#include "app/context/VeltrixContext.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/theme/GameScreenThemeProvider.h"

namespace veltrix::app {

void VeltrixContext::OnConfigGroupsInitialized(game_data::ConfigGroups& configGroups) {
    BindNew<game_data::GameScreenThemeProvider>(configGroups);
}

}  // namespace veltrix::app
