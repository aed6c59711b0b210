#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "liveops/tournaments/data/TournamentsRecords.h"

namespace veltrix::tournaments {

/// What the client remembers of the current tournament: seen ranks and scores, visits, marks and flags.
struct TournamentsEventProgressData {
    std::vector<int32_t> SeenPlayerRanks;
    std::vector<int32_t> SeenPlayerScores;
    bool VisitedTournamentScreen = false;
    bool VisitedLeaderboards = false;
    int32_t InitialGamesToCalibrate = 0;
    bool CalibrationEventSend = false;
    bool NewTournamentEventSend = false;
    bool FinishEventSend = false;
    std::map<std::string, std::string> CustomValues;
    std::string TournamentId;
    uint64_t Flags = 0;
    std::optional<std::map<uint32_t, uint32_t>> GradualLaunchShownValues;
    uint32_t CalibrationScoreTotal = 0;
    uint32_t CalibrationScoreMax = 0;
    bool WasCalibrationFinishedPopupShown = false;

    static TournamentsEventProgressData Empty() { return {}; }
    bool operator==(const TournamentsEventProgressData&) const = default;
    /// The seen ranks and scores are -1 (never seen) or more, and the best calibration score is one of those
    /// summed.
    bool IsSound() const;

    void TryPopulateSeen();
    /// Throws `std::invalid_argument` ("key") for an empty key.
    bool TrySetCustomValue(std::string_view key, std::string_view value);
    bool IsCustomValue(std::string_view key) const { return CustomValues.contains(std::string(key)); }
    bool TryGetCustomValue(std::string_view key, std::optional<std::string>& value) const;
    void CreateSeenData(int32_t count);
    /// An index beyond the lists grows both with -1 ("never seen") first.
    void ModifySeenData(int32_t index, int32_t rank, int32_t score);
    bool TryAddCalibrationScore(int32_t score);
    TournamentFlags FlagsEnum() const { return static_cast<TournamentFlags>(Flags); }
    bool HasFlag(TournamentFlags mask) const {
        return (Flags & static_cast<uint64_t>(mask)) == static_cast<uint64_t>(mask);
    }
    bool HasFlag(uint64_t mask) const { return (Flags & mask) == mask; }
    void SetFlag(TournamentFlags mask) { Flags |= static_cast<uint64_t>(mask); }

    static constexpr auto Schema = storage::Record<constants::kTournamentsEventProgressDataClassId,
                                                   constants::kTournamentsEventProgressDataContainerId>(
        "TournamentsEventProgressData", storage::ListField<1>(&TournamentsEventProgressData::SeenPlayerRanks),
        storage::ListField<2>(&TournamentsEventProgressData::SeenPlayerScores),
        storage::Field<3>(&TournamentsEventProgressData::VisitedTournamentScreen),
        storage::Field<4>(&TournamentsEventProgressData::VisitedLeaderboards),
        storage::Field<5>(&TournamentsEventProgressData::InitialGamesToCalibrate),
        storage::Field<7>(&TournamentsEventProgressData::CalibrationEventSend),
        storage::Field<8>(&TournamentsEventProgressData::NewTournamentEventSend),
        storage::Field<9>(&TournamentsEventProgressData::FinishEventSend),
        storage::Field<10>(&TournamentsEventProgressData::CustomValues),
        storage::Field<11>(&TournamentsEventProgressData::TournamentId),
        storage::Field<12>(&TournamentsEventProgressData::Flags),
        storage::Field<13>(&TournamentsEventProgressData::GradualLaunchShownValues),
        storage::Field<14>(&TournamentsEventProgressData::CalibrationScoreTotal),
        storage::Field<15>(&TournamentsEventProgressData::CalibrationScoreMax),
        storage::Field<16>(&TournamentsEventProgressData::WasCalibrationFinishedPopupShown));
};

struct SimpleKeyValue {
    std::string Key;
    std::string Value;
};

/// The progress record of older versions, which the game hands over once. Its lists may be missing.
struct TournamentsEventProgress {
    std::optional<std::vector<int32_t>> SeenPlayerRanks = std::vector<int32_t>();
    std::optional<std::vector<int32_t>> SeenPlayerScores = std::vector<int32_t>();
    bool VisitedTournamentScreen = false;
    bool VisitedLeaderboards = false;
    int32_t InitialGamesToCalibrate = 0;
    int32_t PendingScore = 0;
    bool CalibrationEventSend = false;
    bool NewTournamentEventSend = false;
    bool FinishEventSend = false;
    std::optional<std::vector<SimpleKeyValue>> CustomValues = std::vector<SimpleKeyValue>();

    /// A later pair of the same key wins. The pending score has no place in the new record and is dropped.
    TournamentsEventProgressData ToTournamentsEventProgressData() &&;
};

}  // namespace veltrix::tournaments
