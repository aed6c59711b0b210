#include "liveops/tournaments/data/LeaderboardData.h"

#include <algorithm>

#include "liveops/tournaments/backend/Optimize.h"

namespace veltrix::tournaments {

int32_t LeaderboardUserData::GetActualScore() const {
    if (IsMaxLeaderboard()) return std::max(_response->Ms, _pendingMaxScore);
    return _response->Ts + _pendingTotalScore;
}

int64_t LeaderboardUserData::GetActualTime() const {
    if (IsMaxLeaderboard()) return std::max(_response->Mt, _pendingTimeMax);
    return std::max(_response->Tt, _pendingTimeTotal);
}

bool LeaderboardUserData::UpdatePendingScores(const std::vector<TournamentsSavedGameResultData>& results) {
    bool changed = false;
    for (const TournamentsSavedGameResultData& result : results) {
        if (!result.IsValid()) continue;
        const int64_t time = result.Result.GameInfo.Time;
        const int32_t score = result.Result.GameInfo.Score;
        if (_leaderboardType == LeaderboardType::total_score) {
            _pendingTotalScore += score;
            _pendingTimeTotal = time;
            changed = true;
        } else if (_leaderboardType == LeaderboardType::max_score && score > _response->Ms &&
                   score > _pendingMaxScore) {
            _pendingMaxScore = score;
            _pendingTimeMax = time;
            changed = true;
        }
    }
    return changed;
}

bool LeaderboardUserDataComparer::operator()(const LeaderboardUserData& a, const LeaderboardUserData& b) const {
    const int32_t scoreA = a.GetActualScore();
    const int32_t scoreB = b.GetActualScore();
    if (scoreA != scoreB) return scoreA > scoreB;
    if (scoreA != 0 && a.GetActualTime() != b.GetActualTime()) return a.GetActualTime() < b.GetActualTime();
    return a.Pos < b.Pos;
}

void LeaderboardData::Sort() {
    std::ranges::sort(data, LeaderboardUserDataComparer());
    FillCorrectPos();
}

void LeaderboardData::FillCorrectPos() {
    for (size_t i = 0; i < data.size(); ++i) data[i].Pos = static_cast<int32_t>(i);
}

AchievementInfo AchievementInfo::Create(const TournamentsResponseTournamentAchievementData& achievement) {
    return {.ClaimedDate = Optimize::ConvertFromUnixTimestamp(achievement.ClaimedAt),
            .Medal = TournamentsHelper::ParseTrophyType(achievement.Medal),
            .Type = TournamentsHelper::ParseLeaderboardType(achievement.Type),
            .AwardResourceId = achievement.Award,
            .Id = achievement.Trophy};
}

TrophyInfo TrophyInfo::Create(const TournamentsResponseTournamentTrophyData& trophy) {
    return {.TrophyType = TournamentsHelper::ParseTrophyType(trophy.Medal),
            .MaxPlace = trophy.MaxPlace,
            .AwardResourceId = trophy.AwardResourceId};
}

}  // namespace veltrix::tournaments
