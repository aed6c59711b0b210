#pragma once

#include "game_services/level_supply/CoreLevelsSequence.h"
#include "levels/model/LevelData.h"
#include "levels/pack/LevelsMechanicsManifest.h"
#include "platform/analytics/HandledExceptionReason.h"

namespace veltrix::game_services {

class CoreGameGameProgress;

void ReportLevelSupplyFailure(platform::HandledExceptionReason reason, std::string_view target,
                              std::string_view message);

/// The pack and the sequence being played, and those that have arrived and wait for a partner that fits them.
class LevelsInUse {
public:
    LevelsInUse(game_data::GameProfileManager& profile, CoreGameGameProgress& progress);

    void OfferPack(PackPtr pack);
    void OfferSequence(const std::string& path);

    bool HasPack() const { return _committed.pack != nullptr; }
    bool IsReady() const { return HasPack() && _sequence.IsLoaded(); }
    CoreLevelsSequence& Sequence() { return _sequence; }
    const CoreLevelsSequence& Sequence() const { return _sequence; }
    const std::optional<levels::LevelsMechanicsManifest>& Manifest() const { return _mechanicsManifest; }
    const std::vector<levels::MechanicMilestone>& Milestones() const { return _milestones; }
    /// Nothing when the pack has no such level. There must be a pack.
    std::optional<Bytes> LevelBytes(int32_t levelId) const;

private:
    void SelectPair();
    void SaveCommittedSequence(const SequenceCandidate& sequence);
    void ReportHeldBackHalf();
    void RebuildMilestones();
    void RefreshUnavailableLevels();
    std::string SequenceText() const;

    CoreLevelsSequence _sequence;
    std::string _sequencePath;
    LevelsPair _committed;
    LevelsPair _latest;
    /// The last sequence that fitted in an earlier run; it stands in until one is committed in this.
    SequencePtr _backupSequence;
    std::optional<levels::LevelsMechanicsManifest> _mechanicsManifest;
    std::vector<levels::MechanicMilestone> _milestones;
    std::string _lastCoverageReportKey;
    std::string _lastHoldReportKey;
};

}  // namespace veltrix::game_services
