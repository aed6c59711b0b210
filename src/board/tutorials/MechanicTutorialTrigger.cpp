/*
 * Works out which mechanic tutorials are still due for a level. It starts from all the mechanics
 * in the level and removes those that the data provider reports as completed; nothing is stored
 * between calls.
 */
#include "board/tutorials/MechanicTutorialTrigger.h"

#include "core/container/ProjectContext.h"
#include "game_data/theme/GameScreenThemeProvider.h"
#include "game_data/tutorials/MechanicTutorialDataProvider.h"
#include "levels/model/LevelDataExtension.h"

namespace veltrix::board {

using core::ProjectContext;
using game_data::GameScreenThemeProvider;
using game_data::MechanicTutorialDataProvider;
using levels::ArrowMechanic;

MechanicTutorialTrigger::MechanicTutorialTrigger()
    : MechanicTutorialTrigger(ProjectContext::GetInstance<MechanicTutorialDataProvider>(),
                              ProjectContext::GetInstance<GameScreenThemeProvider>()) {}

// Either provider may be null; the trigger then reports nothing as pending.
MechanicTutorialTrigger::MechanicTutorialTrigger(MechanicTutorialDataProvider* dataProvider,
                                                 GameScreenThemeProvider* themeProvider)
    : _dataProvider(dataProvider), _themeProvider(themeProvider) {}

std::vector<ArrowMechanic> MechanicTutorialTrigger::GetPendingTutorials(const levels::LevelData* level) const {
    // All of this is checked before the level is read, so no completion is looked up under a theme
    // that is not white.
    if (!level || !_dataProvider || !_themeProvider || !_themeProvider->IsWhite()) return {};
    std::vector<ArrowMechanic> pending = levels::GetMechanics(*level);
    // Erasing in place keeps the remaining mechanics in the order in which GetMechanics gave them.
    std::erase_if(pending, [this](ArrowMechanic mechanic) { return _dataProvider->IsTutorialCompleted(mechanic); });
    return pending;
}

}  // namespace veltrix::board
