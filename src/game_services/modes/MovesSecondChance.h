#pragma once

namespace veltrix::game_data {
class GameSaveDataManager;
}

namespace veltrix::game_services {

/// The moves that a player who ran out of them can get. The save may be null.
class MovesSecondChance {
public:
    /// One for each arrow left, and at least one.
    static int GetSecondChanceMoves(const game_data::GameSaveDataManager* save);
    /// The store's offer has a few to spare.
    static int GetSafetyNetOfferMoves(const game_data::GameSaveDataManager* save);
};

}  // namespace veltrix::game_services
