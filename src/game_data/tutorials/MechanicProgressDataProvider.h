#pragma once

#include <optional>

#include "game_data/tutorials/IMechanicMilestones.h"
#include "game_data/tutorials/MechanicTutorialDataProvider.h"

namespace veltrix::game_data {

/// How far the player has come from the last new mechanic towards the next.
class MechanicProgressDataProvider final : public core::KInitializeBase {
public:
    MechanicProgressDataProvider();

    /// Works the results out for the level just won.
    void Refresh();

    /// The other results mean nothing without it.
    bool IsAvailable() const { return _isAvailable; }
    levels::ArrowMechanic TargetMechanic() const { return _targetMechanic; }
    std::optional<levels::ArrowMechanic> NextTargetMechanic() const { return _nextTargetMechanic; }
    float ProgressFrom() const { return ProgressAt(_levelFrom); }
    float ProgressTo() const { return ProgressAt(_levelFrom + 1); }
    /// The levels of this segment that were won before this one.
    int32_t LevelFrom() const { return _levelFrom; }
    int32_t SegmentLength() const { return _segmentLength; }
    int32_t NextSegmentLength() const { return _nextSegmentLength; }

private:
    void OnInitialize() override;
    std::vector<const MechanicMilestone*> UnseenMilestones(int32_t firstIndex) const;
    int32_t PreviousMilestoneIndex(int32_t sequenceIndex) const;
    float ProgressAt(int32_t levelsWon) const;

    Ref<GameProfileManager> _gameProfileManager;
    Ref<IMechanicMilestones> _levelsWrapper;
    Ref<MechanicTutorialDataProvider> _tutorialDataProvider;
    bool _isAvailable = false;
    levels::ArrowMechanic _targetMechanic{};
    std::optional<levels::ArrowMechanic> _nextTargetMechanic;
    int32_t _levelFrom = 0;
    int32_t _segmentLength = 0;
    int32_t _nextSegmentLength = 0;
};

}  // namespace veltrix::game_data
