#pragma once

#include "engine/base/Namespace.h"
#include "engine/base/Ref.h"
#include "levels/model/ArrowMechanic.h"
#include "levels/model/LevelData.h"

namespace veltrix::game_data {
class GameScreenThemeProvider;
class MechanicTutorialDataProvider;
}  // namespace veltrix::game_data

namespace veltrix::board {

/// Tells which of a level's mechanics the player has yet to be taught.
class MechanicTutorialTrigger {
public:
    /// Over the bound providers.
    MechanicTutorialTrigger();
    MechanicTutorialTrigger(game_data::MechanicTutorialDataProvider* dataProvider,
                            game_data::GameScreenThemeProvider* themeProvider);

    /// In the order of the mechanics. Empty for null, and under a theme that plays no mechanics.
    std::vector<levels::ArrowMechanic> GetPendingTutorials(const levels::LevelData* level) const;

private:
    Ref<game_data::MechanicTutorialDataProvider> _dataProvider;
    Ref<game_data::GameScreenThemeProvider> _themeProvider;
};

}  // namespace veltrix::board
