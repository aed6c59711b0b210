/*
 * Counts the moves from the arrows that the save has left: 7 arrows give 7 moves, while none, or
 * no save, gives 1. The offer adds a fixed extra to that count.
 */
#include "game_services/modes/MovesSecondChance.h"

#include "game_data/config/MovesConfigGroup.h"
#include "game_data/saves/GameSaveDataManager.h"

namespace veltrix::game_services {

int MovesSecondChance::GetSecondChanceMoves(const game_data::GameSaveDataManager* save) {
    return std::max(save ? save->RemainingArrowsCount() : 0, 1);
}

int MovesSecondChance::GetSafetyNetOfferMoves(const game_data::GameSaveDataManager* save) {
    return GetSecondChanceMoves(save) + game_data::MovesConfigGroup::kSafetyNetOfferExtraMoves;
}

}  // namespace veltrix::game_services
