/*
 * Instantiates the play-time manager's base once, matching the header's extern declaration.
 */
#include "game_data/saves/GameTimeDataManager.h"

namespace veltrix::game_data {

template class DataManagerBase<GameTimeData>;

}  // namespace veltrix::game_data
