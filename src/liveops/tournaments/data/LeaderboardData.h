#pragma once

#include <memory>
#include <vector>

#include "engine/base/DateTime.h"
#include "liveops/tournaments/data/TournamentsRecords.h"

namespace veltrix::tournaments {

/// One row of one board: the server's entry corrected by the player's results that the server has not counted yet.
class LeaderboardUserData {
public:
    LeaderboardUserData(std::shared_ptr<const TournamentsResponseTournamentLeaderboardData> entry, LeaderboardType type)
        : _response(std::move(entry)), _leaderboardType(type) {}

    const std::string& Name() const { return _response->U; }
    bool IsPlayer() const { return _response->P; }
    uint32_t AvatarId() const { return _response->AvatarId; }
    LeaderboardType Type() const { return _leaderboardType; }
    bool IsMaxLeaderboard() const { return _leaderboardType == LeaderboardType::max_score; }

    int32_t GetActualScore() const;
    int64_t GetActualTime() const;
    /// True when any pending value changed; the caller sorts the board again then.
    bool UpdatePendingScores(const std::vector<TournamentsSavedGameResultData>& results);

    /// The 0-based place the row shows.
    int32_t Pos = 0;

private:
    std::shared_ptr<const TournamentsResponseTournamentLeaderboardData> _response;
    LeaderboardType _leaderboardType;
    int32_t _pendingTotalScore = 0;
    int32_t _pendingMaxScore = 0;
    int64_t _pendingTimeTotal = 0;
    int64_t _pendingTimeMax = 0;
};

/// Higher actual score first; equal non-zero scores by earlier time; then the previous place.
struct LeaderboardUserDataComparer {
    bool operator()(const LeaderboardUserData& a, const LeaderboardUserData& b) const;
};

/// One board with its order.
struct LeaderboardData {
    LeaderboardType type = LeaderboardType::None;
    std::vector<LeaderboardUserData> data;

    void Sort();
    void FillCorrectPos();
};

/// A trophy the player won.
struct AchievementInfo {
    DateTime ClaimedDate;
    TrophyType Medal = TrophyType::None;
    LeaderboardType Type = LeaderboardType::None;
    uint32_t AwardResourceId = 0;
    std::string Id;

    static AchievementInfo Create(const TournamentsResponseTournamentAchievementData& achievement);
};

/// A trophy on offer down to a place.
struct TrophyInfo {
    TrophyType TrophyType = TrophyType::None;
    int32_t MaxPlace = 0;
    uint32_t AwardResourceId = 0;

    static TrophyInfo Create(const TournamentsResponseTournamentTrophyData& trophy);
};

/// An avatar a board offers.
struct TournamentsAvatarInfo {
    uint32_t Id = 0;
    LeaderboardType BoardType = LeaderboardType::None;
    int32_t MaxPlace = 0;
    int32_t MinScore = 0;
    TournamentsAvatarGiveType GiveType = TournamentsAvatarGiveType::None;

    static TournamentsAvatarInfo Create(const TournamentsResponseAvatarData& avatar);
    /// Whether a 0-based place wins it.
    bool IsAvailableFor(int32_t place) const;
};

/// An avatar the player won.
struct TournamentsAchievementAvatarInfo {
    uint32_t Id = 0;
    LeaderboardType BoardType = LeaderboardType::None;
    DateTime ClaimedDate;
    TournamentsAvatarGiveType GiveType = TournamentsAvatarGiveType::None;

    static TournamentsAchievementAvatarInfo Create(const TournamentsResponseAchievementAvatarData& avatar);
    std::string ToString() const;
};

/// The player's place, score and places gained on each board, rebuilt after every change of the boards.
class PlayerEntryData {
public:
    /// Every board must hold the player's row. The gains add up to the previous ones when it has as many boards.
    PlayerEntryData(const std::vector<LeaderboardData>& boards, const PlayerEntryData* previous);

    int32_t Count() const { return static_cast<int32_t>(_ranks.size()); }
    /// -1 for an index outside the boards.
    int32_t GetPlayerRank(int32_t index) const { return At(_ranks, index); }
    int32_t GetPlayerScore(int32_t index) const { return At(_scores, index); }
    int32_t GetRankDelta(int32_t index) const { return At(_deltas, index); }
    void ResetRanksDelta();

private:
    int32_t At(const std::vector<int32_t>& values, int32_t index) const {
        return index >= 0 && index < Count() ? values[static_cast<size_t>(index)] : -1;
    }

    std::vector<int32_t> _ranks;
    std::vector<int32_t> _scores;
    std::vector<int32_t> _deltas;
};

}  // namespace veltrix::tournaments
