/*
 * Turns the server's tournament responses into boards whose player row also counts results the
 * server has not included yet. Rows start in the server's order; TryUpdatePlayerScores adds local
 * results to the player's row, and a true answer means the board has to go through Sort, which
 * orders and renumbers it. PlayerEntryData takes places from the finished order, so it is built
 * after sorting and compared with its predecessor to count places gained. The remaining
 * conversions turn prize records into typed values and group the won ones by board type.
 */
#include "liveops/tournaments/data/LeaderboardData.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/base/Enum.h"
#include "liveops/tournaments/backend/Optimize.h"

namespace veltrix::tournaments {

namespace {

/// Scores are never negative; a total past the int range stays at its top, where a wrapped one would rank last.
int32_t SaturatingSum(int32_t a, int32_t b) {
    // One operand is widened to 64 bits before the addition, so the sum cannot overflow before it
    // is capped: 2147483000 + 1000 gives 2147484000 and comes back as 2147483647.
    return static_cast<int32_t>(std::min<int64_t>(int64_t{a} + b, std::numeric_limits<int32_t>::max()));
}

}  // namespace

// A max board shows the better of the server's and the pending best, while other boards add the
// pending total to the server's. With a server value of 500 and a pending 300, the first shows 500
// and the second 800.
int32_t LeaderboardUserData::GetActualScore() const {
    if (IsMaxLeaderboard()) return std::max(_response->Ms, _pendingMaxScore);
    return SaturatingSum(_response->Ts, _pendingTotalScore);
}

// The later time counts, because the shown score was reached only with the last result behind it.
// A pending time is 0 until a result is accepted, so the server's time stands until then.
int64_t LeaderboardUserData::GetActualTime() const {
    if (IsMaxLeaderboard()) return std::max(_response->Mt, _pendingTimeMax);
    return std::max(_response->Tt, _pendingTimeTotal);
}

// Pending values build up over calls and are not cleared here. On a total board a result passed
// twice therefore counts twice, so hand over each one once; on a max board a repeat changes
// nothing.
bool LeaderboardUserData::UpdatePendingScores(const std::vector<TournamentsSavedGameResultData>& results) {
    bool changed = false;
    for (const TournamentsSavedGameResultData& result : results) {
        if (!result.IsValid()) continue;
        const int64_t time = result.Result.GameInfo.Time;
        const int32_t score = result.Result.GameInfo.Score;
        if (_leaderboardType == LeaderboardType::total_score) {
            _pendingTotalScore = SaturatingSum(_pendingTotalScore, score);
            _pendingTimeTotal = time;
            changed = true;
        } else if (_leaderboardType == LeaderboardType::max_score && score > _response->Ms &&
                   score > _pendingMaxScore) {
            // Both comparisons are strict, so a tie keeps the earlier time, which ranks better.
            // With a server best of 500, results of 500, 700 and 700 at times 10, 20 and 30 leave
            // a pending best of 700 at time 20.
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
    // Rows with a score of 0 skip the time and keep their previous order. Among equal non-zero
    // scores the smaller time goes first.
    if (scoreA != 0 && a.GetActualTime() != b.GetActualTime()) return a.GetActualTime() < b.GetActualTime();
    return a.Pos < b.Pos;
}

// The comparer reads the old Pos as its last tie-break, so renumbering has to wait until the sort
// is done. The sort itself is not stable; distinct Pos values are what keep tied rows in their
// previous order.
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

TournamentsAvatarInfo TournamentsAvatarInfo::Create(const TournamentsResponseAvatarData& avatar) {
    return {.Id = avatar.Id,
            .BoardType = TournamentsHelper::ParseLeaderboardType(avatar.BoardType),
            .MaxPlace = avatar.MaxPlace,
            .MinScore = avatar.MinScore,
            .GiveType = TournamentsHelper::ParseAvatarGiveType(avatar.GiveType)};
}

// The place is 0-based and MaxPlace is a count, hence the strict comparison: a MaxPlace of 3
// accepts places 0, 1 and 2. FirstPlace ignores MaxPlace, and MinScore plays no part in the
// answer.
bool TournamentsAvatarInfo::IsAvailableFor(int32_t place) const {
    switch (GiveType) {
        case TournamentsAvatarGiveType::PrizePlace: return place < MaxPlace;
        case TournamentsAvatarGiveType::FirstPlace: return place == 0;
        default: return false;
    }
}

TournamentsAchievementAvatarInfo TournamentsAchievementAvatarInfo::Create(
    const TournamentsResponseAchievementAvatarData& avatar) {
    return {.Id = avatar.Id,
            .BoardType = TournamentsHelper::ParseLeaderboardType(avatar.BoardType),
            .ClaimedDate = Optimize::ConvertFromUnixTimestamp(avatar.ClaimedAt),
            .GiveType = TournamentsHelper::ParseAvatarGiveType(avatar.GiveType)};
}

std::string TournamentsAchievementAvatarInfo::ToString() const {
    return fmt::format("Id: {}, BoardType: {}, ClaimedDate: {}, GiveType: {}", Id, EnumName(BoardType),
                       ClaimedDate.ToString(), EnumName(GiveType));
}

// Each board adds one element to all three lists, even without a player's row, so that one index
// means the same board in each. A missing row is stored as -1 for both score and rank.
PlayerEntryData::PlayerEntryData(const std::vector<LeaderboardData>& boards, const PlayerEntryData* previous) {
    for (const LeaderboardData& board : boards) {
        const auto player = std::ranges::find_if(board.data, &LeaderboardUserData::IsPlayer);
        const bool found = player != board.data.end();
        _scores.push_back(found ? player->GetActualScore() : -1);
        // The rank is the row's index in the list and not its Pos, so the board has to be in its
        // final order by now.
        _ranks.push_back(found ? static_cast<int32_t>(player - board.data.begin()) : -1);
        _deltas.push_back(0);
    }
    // Boards are matched by index and not by type, so both entries need the same board order.
    // Without a predecessor, or with one that has fewer boards, the gains stay 0.
    if (!previous || previous->Count() < Count()) return;
    for (size_t i = 0; i < _ranks.size(); ++i) {
        // A board without the player's row gains nothing.
        if (_ranks[i] < 0 || previous->_ranks[i] < 0) continue;
        // A smaller rank is better, so climbing counts as positive: an earlier gain of 2 and a
        // move from rank 5 to 3 give 2 + 5 - 3 = 4. Falling from 3 to 5 would give 0 instead.
        _deltas[i] = previous->_deltas[i] + previous->_ranks[i] - _ranks[i];
    }
}

// Ranks and scores stay, so an entry built from this one counts its gains from the present places.
void PlayerEntryData::ResetRanksDelta() {
    std::ranges::fill(_deltas, 0);
}

// ---- TournamentsHelper: boards and prizes ------------------------------------------------------------------------

namespace {

// The old board is dropped first, so an unwanted one ends up empty instead of stale. The result
// only repeats whether the board was wanted: no rows still give a board, with an empty list, and
// true.
bool TryCreateLeaderboard(const std::vector<TournamentsResponseTournamentLeaderboardData>& rows, bool wanted,
                          LeaderboardType type, std::optional<LeaderboardData>& board) {
    board.reset();
    if (!wanted) return false;
    board.emplace().type = type;
    board->data.reserve(rows.size());
    for (const TournamentsResponseTournamentLeaderboardData& row : rows) {
        // Each row gets its own copy of the server's entry, so the board does not depend on the
        // lifetime of the response.
        board->data.emplace_back(std::make_shared<const TournamentsResponseTournamentLeaderboardData>(row), type);
        // Pos has to be set before the first Sort, which falls back on it for ties; this way the
        // server's order decides them.
        board->data.back().Pos = static_cast<int32_t>(board->data.size() - 1);
    }
    return true;
}

}  // namespace

bool TournamentsHelper::TryCreateTotalLeaderboard(const std::vector<TournamentsResponseTournamentLeaderboardData>& rows,
                                                  bool wanted, std::optional<LeaderboardData>& board) {
    return TryCreateLeaderboard(rows, wanted, LeaderboardType::total_score, board);
}

bool TournamentsHelper::TryCreateMaxLeaderboard(const std::vector<TournamentsResponseTournamentLeaderboardData>& rows,
                                                bool wanted, std::optional<LeaderboardData>& board) {
    return TryCreateLeaderboard(rows, wanted, LeaderboardType::max_score, board);
}

// Only the first row marked as the player's is updated, and the board is not reordered here. False
// means that there is no such row or that no result changed it.
bool TournamentsHelper::TryUpdatePlayerScores(LeaderboardData& board,
                                              const std::vector<TournamentsSavedGameResultData>& results) {
    const auto player = std::ranges::find_if(board.data, &LeaderboardUserData::IsPlayer);
    return player != board.data.end() && player->UpdatePendingScores(results);
}

// An empty response gives no list at all, so a returned list has at least one element. The stable
// sort keeps the server's order within a type.
std::optional<std::vector<AchievementInfo>> TournamentsHelper::RetrieveAchievementsFromResponse(
    const std::vector<TournamentsResponseTournamentAchievementData>& items) {
    if (items.empty()) return std::nullopt;
    std::vector<AchievementInfo> achievements;
    for (const auto& item : items) achievements.push_back(AchievementInfo::Create(item));
    std::ranges::stable_sort(achievements, AchievementComparer());
    return achievements;
}

std::optional<std::vector<TournamentsAchievementAvatarInfo>> TournamentsHelper::RetrieveAchievedAvatarsFromResponse(
    const std::vector<TournamentsResponseAchievementAvatarData>& items) {
    if (items.empty()) return std::nullopt;
    std::vector<TournamentsAchievementAvatarInfo> avatars;
    for (const auto& item : items) avatars.push_back(TournamentsAchievementAvatarInfo::Create(item));
    std::ranges::stable_sort(avatars, AchievedAvatarsComparer());
    return avatars;
}

// Only the type is compared, in the order of the enum's values, so trophies of one type count as
// equal.
bool TournamentsHelper::AchievementComparer::operator()(const AchievementInfo& a, const AchievementInfo& b) const {
    return a.Type < b.Type;
}

bool TournamentsHelper::AchievedAvatarsComparer::operator()(const TournamentsAchievementAvatarInfo& a,
                                                            const TournamentsAchievementAvatarInfo& b) const {
    return a.BoardType < b.BoardType;
}

}  // namespace veltrix::tournaments
