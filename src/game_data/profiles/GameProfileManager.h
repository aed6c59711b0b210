#pragma once

#include <memory>

#include "core/container/KInitializeBase.h"
#include "engine/base/DateTime.h"
#include "engine/base/Ref.h"
#include "game_data/profiles/GameProfileData.h"

namespace veltrix::platform {
enum class QuilAppState : int32_t;
class IQuilAppController;
}  // namespace veltrix::platform

namespace veltrix::storage {
class LocalStorage;
}

namespace veltrix::game_data {

class GameProfileDataWrapper;

/// Levels won and tried, play time, the current level sequence and the tutorial flags. Saves run in the background.
class GameProfileManager final : public core::KInitializeBase {
public:
    explicit GameProfileManager(storage::LocalStorage& localStorage);
    ~GameProfileManager() override;

    uint32_t GetLevelsCompleted(GameMode mode) const;
    uint32_t GetLevelsAttempts(GameMode mode) const;
    void AddLevelsCompleted(GameMode mode, uint32_t value);
    void AddLevelsAttempts(GameMode mode, uint32_t value);
    void SetLevelsCompleted(GameMode mode, uint32_t value);
    void SetLevelsAttempts(GameMode mode, uint32_t value);
    /// Over all game modes, kept in memory: summed on start, then moved by each count. The setters change only memory.
    uint32_t TotalLevelsCompleted() const { return _totalLevelsCompleted; }
    uint32_t TotalLevelsAttempts() const { return _totalLevelsAttempts; }
    void SetTotalLevelsCompleted(uint32_t total) { _totalLevelsCompleted = total; }
    void SetTotalLevelsAttempts(uint32_t total) { _totalLevelsAttempts = total; }

    /// Whole minutes in the foreground, this run's included.
    uint32_t TotalPlayMinutes() const;

    std::string CurrentSequenceName() const { return Data().currentSequence; }
    void ChangeCurrentSequenceName(std::string name);

    bool IsZoomTutorialCompleted() const { return Data().isZoomTutorialCompleted; }
    void SetIsZoomTutorialCompleted(bool isCompleted);

    int32_t HintsCount() const { return Data().hintsCount; }
    void SetHintsCount(int32_t count);

    game_data::BoostersTutorialData BoostersTutorialData() const { return Data().boostersTutorialData; }
    game_data::MechanicTutorialData MechanicTutorialData() const { return Data().mechanicTutorialData; }
    void SaveBoostersTutorialData(const game_data::BoostersTutorialData& data);
    void SaveMechanicTutorialData(const game_data::MechanicTutorialData& data);

    void SaveData();
    void ClearAllUserData(Action onDone);

    /// Stops following the application, and books the play time so far.
    void Dispose();

    /// These two carry the new total.
    Event<uint32_t> LevelsAttemptsCountChanged;
    Event<uint32_t> LevelsCompletedCountChanged;
    Event<bool> TutorialCompletionStateChanged;

private:
    void OnInitialize() override;
    void OnAppStateChanged(platform::QuilAppState state);
    uint32_t UnbookedMinutes() const;
    void UpdatePlayTime();
    void StoreCount(GameProfileData::CountByMode& counts, GameMode mode, uint32_t value, uint32_t& total,
                    const Event<uint32_t>& changed);
    GameProfileData& Data() const;

    std::unique_ptr<GameProfileDataWrapper> _wrapper;
    Ref<platform::IQuilAppController> _quilAppController;
    /// Empty in the background, where no time counts.
    std::optional<DateTime> _lastStartTime;
    uint32_t _totalLevelsAttempts = 0;
    uint32_t _totalLevelsCompleted = 0;
};

}  // namespace veltrix::game_data
