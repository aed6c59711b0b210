#pragma once

#include "game_data/saves/AnalyticsCountersSnapshot.h"
#include "game_data/saves/DataManagerBase.h"
#include "game_data/saves/GameSaveData.h"

namespace veltrix::game_data {

extern template class DataManagerBase<GameSaveData>;

/// The save of one level. Every operation that changes it writes at once, unless it says otherwise.
class GameSaveDataManager final : public DataManagerBase<GameSaveData> {
public:
    using DataManagerBase::DataManagerBase;

    std::shared_ptr<levels::LevelData> Model() const { return Data().model; }
    std::shared_ptr<levels::LevelData> OriginalLevelData() const { return Data().originalLevelData; }
    uint32_t Moves() const { return Data().moves; }
    int LivesRemaining() const { return Data().livesRemaining; }
    int SecondChancesSeen() const { return Data().secondChancesSeen; }
    int LivesLost() const { return Data().livesLost; }
    int HintsUsed() const { return Data().hintsUsed; }
    int ErasersUsed() const { return Data().erasersUsed; }
    int WandsUsed() const { return Data().wandsUsed; }
    int ZoomCount() const { return Data().zoomCount; }
    int GridSwitches() const { return Data().gridSwitches; }
    bool GridPurchasedForLevel() const { return Data().gridPurchasedForLevel; }
    int InitialCoins() const { return Data().initialCoins; }
    int MovesRemaining() const { return Data().movesRemaining; }
    int MovesGranted() const { return Data().movesGranted; }
    int MovesStart() const { return Data().movesStart; }

    bool IsMovesLevel() const { return _isMovesLevel.value_or(MovesRemaining() > 0); }
    bool IsMovesAttempt() const { return MovesStart() > 0; }
    /// Moves on a moves level, else lives.
    int AttemptsRemaining() const { return IsMovesLevel() ? MovesRemaining() : LivesRemaining(); }
    /// Whether there is an attempt that was begun and is not lost.
    bool HasSavedGame() const;
    bool IsLostAfterSecondChance() const { return AttemptsRemaining() == 0 && SecondChancesSeen() != 0; }
    int MovesSpent() const { return MovesGranted() - MovesRemaining(); }
    int MovesGrantedTotal() const { return Data().movesGrantedBefore + MovesGranted(); }
    int LevelArrowsCount() const;
    int RemainingArrowsCount() const;
    /// Lives lost, counting every move beyond one per arrow as one.
    int MovesLivesTotal() const;

    /// Whether an attempt is under way: the save holds its level as it stands and as it was loaded. A save that a
    /// restart cleared holds none until the next `Init`, and the last attempt's board, still on screen, changes and
    /// writes nothing.
    bool HoldsAttempt() const { return Data().model && Data().originalLevelData; }
    /// Writes only a save that holds its attempt: a record is never written without its level.
    void SaveData();

    /// Starts an attempt on this very model. The analytics counters stay, or come from a queued snapshot.
    void Init(std::string levelId, std::shared_ptr<levels::LevelData> model, uint8_t livesRemaining, int initialCoins);
    /// Turns the attempt just started into one limited by moves.
    void InitMoves(int startMoves);

    /// For a resumed attempt: keeps a copy of the level if the save has none.
    void EnsureOriginalLevelData(const std::shared_ptr<levels::LevelData>& levelData);
    /// For a resumed attempt: settles whether it is a moves level. It does not write.
    void RestoreLevelMode() { _isMovesLevel = MovesRemaining() > 0; }

    void SpendMove();
    void WrongMove();
    /// A null board is ignored: a save without its level could not be written.
    void MoveComplete(std::shared_ptr<levels::LevelData> model, bool serializeData = true);
    void Hint(std::shared_ptr<levels::LevelData> model);
    void EraserUsed() { Increment(Data().erasersUsed); }
    void WandUsed() { Increment(Data().wandsUsed); }
    void ZoomUsed() { Increment(Data().zoomCount); }
    void GridSwitchUsed() { Increment(Data().gridSwitches); }
    void SecondChanceSeen() { Increment(Data().secondChancesSeen); }
    void GridPurchased();
    void SecondChanceUsed(int livesAdded);
    /// Does nothing on a level played with lives.
    void SecondChanceMovesAdded(int movesAdded);

    AnalyticsCountersSnapshot CaptureAnalyticsCounters() const;
    /// Keeps the counters in memory for the next `Init`.
    void QueueCountersRestore(const AnalyticsCountersSnapshot& snapshot) { _pendingRestoreSnapshot = snapshot; }

    Event<> LivesRemainingChanged;
    Event<> MovesRemainingChanged;

private:
    void Increment(auto& counter) {
        if (!HoldsAttempt()) return;
        ++counter;
        SaveData();
    }

    void RestoreCounters(const AnalyticsCountersSnapshot& snapshot);

    std::optional<AnalyticsCountersSnapshot> _pendingRestoreSnapshot;
    /// Remembered so that a moves level stays one after its last move.
    std::optional<bool> _isMovesLevel;
};

}  // namespace veltrix::game_data
