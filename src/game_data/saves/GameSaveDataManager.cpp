/*
 * Keeps the record of one attempt at a level current in memory and on disk. Init starts the
 * attempt, and InitMoves, which has to follow it, switches it to a move limit. The play events
 * then change the record only while an attempt is held. On a restart the counters leave through
 * CaptureAnalyticsCounters and, once queued, return in the next Init.
 */
#include "game_data/saves/GameSaveDataManager.h"

#include <algorithm>

namespace veltrix::game_data {

using levels::ArrowData;
using levels::ArrowState;
using levels::LevelData;

// Pairs with the extern template in the header; without it the base class's members would not
// link.
template class DataManagerBase<GameSaveData>;

bool GameSaveDataManager::HasSavedGame() const {
    if (AttemptsRemaining() <= 0) return false;
    if (Moves() != 0) return true;
    // Hint stores a new board without raising the move count, so a changed arrow also shows that
    // the attempt was begun.
    const auto isTouched = [](const ArrowData& arrow) { return arrow.state != ArrowState::Default; };
    return Model() && std::ranges::any_of(Model()->arrows, isTouched);
}

int GameSaveDataManager::LevelArrowsCount() const {
    const auto level = OriginalLevelData() ? OriginalLevelData() : Model();
    return level ? static_cast<int>(level->arrows.size()) : 0;
}

int GameSaveDataManager::RemainingArrowsCount() const {
    const auto isRemaining = [](const ArrowData& arrow) { return arrow.state != ArrowState::Solved; };
    return Model() ? static_cast<int>(std::ranges::count_if(Model()->arrows, isRemaining)) : 0;
}

int GameSaveDataManager::MovesLivesTotal() const {
    // With 20 arrows, 26 moves spent and 1 life lost this gives 6 + 1 = 7. With 15 moves spent the
    // difference is negative and counts as 0.
    return std::max(0, MovesSpent() - LevelArrowsCount()) + LivesLost();
}

void GameSaveDataManager::SaveData() {
    if (HoldsAttempt()) DataManagerBase::SaveData();
}

void GameSaveDataManager::Init(std::string levelId, std::shared_ptr<LevelData> model, uint8_t livesRemaining,
                               int initialCoins) {
    GameSaveData& save = Data();
    save.levelId = std::move(levelId);
    save.moves = 0;
    // Copied before the next line moves the pointer away. Play changes the model, so the original
    // needs an object of its own.
    save.originalLevelData = model ? std::make_shared<LevelData>(*model) : nullptr;
    save.model = std::move(model);
    save.livesRemaining = livesRemaining;
    save.movesRemaining = 0;
    save.movesGranted = 0;
    save.movesStart = 0;
    save.movesGrantedBefore = 0;
    save.initialCoins = initialCoins;
    save.gridPurchasedForLevel = false;
    // Forgets the previous attempt's mode. With no moves left in the record, the level counts as
    // one with lives until InitMoves runs.
    _isMovesLevel.reset();
    // The exchange empties the queue, so a snapshot serves one attempt only.
    if (const auto snapshot = std::exchange(_pendingRestoreSnapshot, std::nullopt)) RestoreCounters(*snapshot);
    SaveData();
}

void GameSaveDataManager::RestoreCounters(const AnalyticsCountersSnapshot& snapshot) {
    GameSaveData& save = Data();
    save.secondChancesSeen = snapshot.secondChancesSeen;
    save.hintsUsed = snapshot.hintsUsed;
    save.erasersUsed = snapshot.erasersUsed;
    save.wandsUsed = snapshot.wandsUsed;
    save.gridSwitches = snapshot.gridSwitches;
    save.livesLost = snapshot.livesLost;
    save.zoomCount = snapshot.zoomCount;
    // Kept apart from movesGranted, because MovesSpent is derived from that and would count the
    // earlier grants as moves spent now.
    save.movesGrantedBefore = snapshot.movesGranted;
}

void GameSaveDataManager::InitMoves(int startMoves) {
    if (!HoldsAttempt()) return;
    _isMovesLevel = true;
    GameSaveData& save = Data();
    save.movesRemaining = startMoves;
    save.movesGranted = startMoves;
    save.movesStart = startMoves;
    save.livesRemaining = 0;
    SaveData();
}

void GameSaveDataManager::EnsureOriginalLevelData(const std::shared_ptr<LevelData>& levelData) {
    if (!levelData || OriginalLevelData()) return;
    Data().originalLevelData = std::make_shared<LevelData>(*levelData);
    SaveData();
}

void GameSaveDataManager::SpendMove() {
    if (!HoldsAttempt() || MovesRemaining() <= 0) return;
    --Data().movesRemaining;
    // Raised before the write, so handlers already read the new number.
    MovesRemainingChanged.Raise();
    SaveData();
}

void GameSaveDataManager::WrongMove() {
    if (!HoldsAttempt() || LivesRemaining() == 0) return;
    --Data().livesRemaining;
    ++Data().livesLost;
    LivesRemainingChanged.Raise();
    SaveData();
}

void GameSaveDataManager::MoveComplete(std::shared_ptr<LevelData> model, bool serializeData) {
    if (!HoldsAttempt() || !model) return;
    ++Data().moves;
    Data().model = std::move(model);
    if (serializeData) SaveData();
}

void GameSaveDataManager::Hint(std::shared_ptr<LevelData> model) {
    if (!HoldsAttempt() || !model) return;
    Data().model = std::move(model);
    // Increment also writes, so the board has to be in place first to reach the same save.
    Increment(Data().hintsUsed);
}

void GameSaveDataManager::GridPurchased() {
    if (!HoldsAttempt()) return;
    Data().gridPurchasedForLevel = true;
    SaveData();
}

void GameSaveDataManager::SecondChanceUsed(int livesAdded) {
    if (!HoldsAttempt()) return;
    Data().livesRemaining = static_cast<uint8_t>(LivesRemaining() + livesAdded);
    SaveData();
}

void GameSaveDataManager::SecondChanceMovesAdded(int movesAdded) {
    if (!HoldsAttempt() || !IsMovesLevel()) return;
    Data().movesRemaining += movesAdded;
    // Both numbers rise together, so MovesSpent stays the same: 20 granted and 5 left is 15 spent,
    // and after 10 more it is 30 - 15.
    Data().movesGranted += movesAdded;
    MovesRemainingChanged.Raise();
    SaveData();
}

AnalyticsCountersSnapshot GameSaveDataManager::CaptureAnalyticsCounters() const {
    const GameSaveData& save = Data();
    // A moves attempt carries its excess moves over as lost lives, capped at 255 to fit the 8-bit
    // counter. Both totals include what earlier attempts brought in, so they add up over restarts.
    // Capture before Init, which resets the move counts.
    return {
        .secondChancesSeen = save.secondChancesSeen,
        .hintsUsed = save.hintsUsed,
        .erasersUsed = save.erasersUsed,
        .wandsUsed = save.wandsUsed,
        .gridSwitches = save.gridSwitches,
        .livesLost = IsMovesAttempt() ? static_cast<uint8_t>(std::min(MovesLivesTotal(), UINT8_MAX)) : save.livesLost,
        .zoomCount = save.zoomCount,
        .movesGranted = MovesGrantedTotal(),
    };
}

}  // namespace veltrix::game_data
