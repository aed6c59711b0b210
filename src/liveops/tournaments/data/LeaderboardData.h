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

}  // namespace veltrix::tournaments
