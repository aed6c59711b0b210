#pragma once

#include "engine/ui/Ui.h"
#include "game_data/settings/StatsBarVariantsConfig.h"

namespace veltrix::screens {

using StatsBarVariants = game_data::StatsBarVariantsConfig<ui::Element (*)()>;

/// The game's stats bars. Each fills the room that it is given, and has an `IGameStatsBar` on its root.
StatsBarVariants BuiltInStatsBars();

}  // namespace veltrix::screens
