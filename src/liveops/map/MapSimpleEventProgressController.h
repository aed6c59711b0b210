#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "liveops/events/EventPlayRequest.h"
#include "liveops/events/storage/PaidLevelsMarks.h"
#include "liveops/map/MapRecords.h"
#include "liveops/map/MapSimpleStorage.h"

namespace veltrix::map {

class MapSimpleEvent;

/// The player's place on one event's map: stage, level in the stage and over the map, progress inside the level,
/// completion, and the step that the event screen has yet to play back. Level results move it along; the rewards and
/// medals that the balance places on a level are granted the moment it is won, and only shown later.
class MapSimpleEventProgressController {
public:
    /// A place on the map.
    struct Position {
        uint32_t stage = 0;
        uint32_t local = 0;
        uint32_t global = 0;
    };

    MapSimpleEventProgressController(MapSimpleEvent& event, MapSimpleEventDataProvider& provider);

    void Initialize() {}
    /// The Levels package's balance: the run-time data follow it, a stored place is repaired to fit it.
    void ApplyBalance(std::shared_ptr<const MapSimpleEventBalanceData> balance);
    void FillCommonData();

    void LevelCompleted(uint32_t timeSec);
    void LevelFailed() { ClearCurrentLevelProgress(); }
    /// Clamped to 0..1; an unchanged value writes nothing.
    void LevelProgressChanged(float value);
    void ClearCurrentLevelProgress();
    /// The current level's; none before the balance, or past the map's end.
    std::optional<events::EventPlayRequest> GetPlayRequest() const;

    void FillUnwatchedParams();
    void ClaimUnwatched();
    /// The screen has played the step back.
    void ApplyWatchedStep();
    void Save();
    void FillSyncData(MapSimpleCurrentEventSyncData& data) const;

    /// Where the screen starts the unwatched step's animation from: one level back. A completed map keeps its stage
    /// and level, which stay on its last level, and steps back only the global index.
    Position PositionBeforeStep() const;

    bool IsEventUniversal() const { return _balance && _balance->meta.isUniversal; }
    const MapSimpleEventBalanceData* Balance() const { return _balance.get(); }

    bool IsComplete() const { return Data().isCompleted; }
    const std::vector<uint32_t>& LevelsByStages() const { return Data().levelsByStages; }
    uint32_t CurrentStageIndex() const { return Data().currentStageIndex; }
    uint32_t CurrentLevelIndexLocal() const { return Data().currentLevelLocalIndex; }
    uint32_t CurrentLevelIndexGlobal() const { return Data().currentLevelGlobalIndex; }
    float CurrentLevelProgress() const { return Data().currentLevelProgress; }
    bool ProgressHasUnwatchedStep() const { return Data().hasUnwatchedStep; }
    Position Current() const { return {CurrentStageIndex(), CurrentLevelIndexLocal(), CurrentLevelIndexGlobal()}; }

    bool IsUnwatchedStageChange() const { return _isUnwatchedStageChange; }
    bool IsUnwatchedReward() const { return _isUnwatchedReward; }
    bool IsUnwatchedAward() const { return _isUnwatchedAward; }
    const std::vector<MapSimpleEventBalanceReward>& UnwatchedRewards() const { return _unwatchedRewards; }
    std::optional<uint32_t> UnwatchedAward() const { return _unwatchedAward; }
    /// What the unwatched step's claim holds back; its reward popup ends it.
    events::RewardsHold UnwatchedHold() const { return _unwatchedHold.Get(); }
    /// The 0-based global index of each medal's level, in award order.
    const std::vector<uint32_t>& MedalsByLevels() const { return _medalsByLevels; }
    /// The map's level count while it is not complete; 0 after.
    uint32_t LevelsTotal() const { return _levelsTotal; }

    /// The map is complete.
    Event<> Complete;
    /// A level was won and its step awaits the screen.
    Event<> OnLevelCompleted;

private:
    MapSimpleEventProgressData& Data() { return _provider.Record().progressData; }
    const MapSimpleEventProgressData& Data() const {
        return const_cast<MapSimpleEventProgressController*>(this)->Data();
    }
    void ClaimMedalsMissed();
    void ClearUnwatched();

    MapSimpleEvent& _event;
    MapSimpleEventDataProvider& _provider;
    std::shared_ptr<const MapSimpleEventBalanceData> _balance;
    uint32_t _currentLevelIndexGlobalBeforeSync;
    bool _isUnwatchedStageChange = false;
    bool _isUnwatchedReward = false;
    bool _isUnwatchedAward = false;
    std::vector<MapSimpleEventBalanceReward> _unwatchedRewards;
    std::optional<uint32_t> _unwatchedAward;
    events::StepHold _unwatchedHold;
    std::vector<uint32_t> _medalsByLevels;
    uint32_t _levelsTotal = 0;
};

}  // namespace veltrix::map
