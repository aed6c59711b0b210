/*
 * Turns the server's texts and numbers into enumerations, decides which decoded bodies and stored
 * records are acceptable, and edits the event progress. The `IsValid` checks run from the outside
 * in: a tournament checks its info, which checks its trophies and avatars, and these lean on the
 * parse helpers, so an unknown board type in one trophy makes the whole tournament invalid. The
 * `IsSound` checks test a stored record as a whole and let some values through that `IsValid`
 * refuses.
 */
#include "liveops/tournaments/data/TournamentsRecords.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "liveops/tournaments/TournamentsConstants.h"
#include "liveops/tournaments/data/TournamentsEventProgressData.h"

namespace veltrix::tournaments {

LeaderboardType TournamentsHelper::ParseLeaderboardType(std::string_view text) {
    if (text == "max_score") return LeaderboardType::max_score;
    if (text == "total_score") return LeaderboardType::total_score;
    return LeaderboardType::None;
}

std::string_view TournamentsHelper::LeaderboardTypeName(LeaderboardType type) {
    switch (type) {
        case LeaderboardType::max_score: return "max_score";
        case LeaderboardType::total_score: return "total_score";
        default: return "";
    }
}

TrophyType TournamentsHelper::ParseTrophyType(std::string_view text) {
    if (text == "gold") return TrophyType::Gold;
    if (text == "silver") return TrophyType::Silver;
    if (text == "bronze") return TrophyType::Bronze;
    if (text == "copper") return TrophyType::Copper;
    return TrophyType::None;
}

TournamentsAvatarGiveType TournamentsHelper::ParseAvatarGiveType(int32_t value) {
    // Checked before the cast: 3 becomes MinScore, while 4 gives None rather than a value with no
    // name.
    return IsAvatarGiveTypeValid(value) ? static_cast<TournamentsAvatarGiveType>(value)
                                        : TournamentsAvatarGiveType::None;
}

bool TournamentsResponseTournamentTrophyData::IsValid() const {
    return MaxPlace > 0 && TournamentsHelper::IsLeaderboardTypeValid(Type) &&
           TournamentsHelper::IsTrophyTypeValid(Medal) && AwardResourceId != 0;
}

bool TournamentsResponseAvatarData::IsValid() const {
    return Id != 0 && TournamentsHelper::IsLeaderboardTypeValid(BoardType) && MaxPlace >= 0 && MinScore >= 0 &&
           TournamentsHelper::IsAvatarGiveTypeValid(GiveType);
}

bool TournamentsResponseTournamentInfoData::IsValid() const {
    // The start must come strictly before the end: 100 to 100 is refused. At least one trophy is
    // required, while the avatars may be absent.
    if (Name.empty() || StartTime <= 0 || StartTime >= EndTime || Trophies.empty()) return false;
    for (const auto& trophy : Trophies) {
        if (!trophy.IsValid()) return false;
    }
    for (const auto& avatar : Avatars) {
        if (!avatar.IsValid()) return false;
    }
    return true;
}

bool TournamentsResponseTournamentAchievementData::IsValid() const {
    return !Trophy.empty() && TournamentsHelper::IsLeaderboardTypeValid(Type) &&
           TournamentsHelper::IsTrophyTypeValid(Medal) && ClaimedAt > 0;
}

bool TournamentsResponseAchievementAvatarData::IsValid() const {
    return Id != 0 && TournamentsHelper::IsLeaderboardTypeValid(BoardType) && ClaimedAt > 0 &&
           TournamentsHelper::IsAvatarGiveTypeValid(GiveType);
}

bool TournamentsResponseTournamentData::IsValid() const {
    // Compared without `abs`, which the lowest int overflows.
    if (Uuid.empty() || TimeZone < -12 || TimeZone > 12) return false;
    if (Info() && !Info()->IsValid()) return false;
    // No rows is valid, but once there are rows one must be the player's, marked by `P`. Every row
    // is still checked after the player is found, hence the flag rather than an early return.
    if (Scores.empty()) return true;
    bool hasPlayer = false;
    for (const auto& row : Scores) {
        if (!row.IsValid()) return false;
        hasPlayer = hasPlayer || row.P;
    }
    return hasPlayer;
}

bool TournamentsResponseData::IsForceKill() const {
    // Only the result slot counts: the same status on the current tournament doesn't set this off.
    return TournamentResult() && TournamentResult()->Status == constants::kForceKillStatus;
}

// ---- Progress ----------------------------------------------------------------------------------------------------

namespace {

void RequireKey(std::string_view key) {
    if (key.empty()) throw std::invalid_argument("key");
}

}  // namespace

void TournamentsEventProgressData::TryPopulateSeen() {
    // Ranks without scores get one score of 0 each, so the lists match in length: ranks {3, 5}
    // give scores {0, 0}. Scores already there are left alone.
    if (!SeenPlayerRanks.empty() && SeenPlayerScores.empty()) SeenPlayerScores.assign(SeenPlayerRanks.size(), 0);
}

bool TournamentsEventProgressData::TrySetCustomValue(std::string_view key, std::string_view value) {
    RequireKey(key);
    const auto found = CustomValues.find(std::string(key));
    // False tells the caller that nothing changed. A new key counts as a change even with an empty
    // value.
    if (found != CustomValues.end() && found->second == value) return false;
    CustomValues[std::string(key)] = std::string(value);
    return true;
}

bool TournamentsEventProgressData::TryGetCustomValue(std::string_view key, std::optional<std::string>& value) const {
    RequireKey(key);
    const auto found = CustomValues.find(std::string(key));
    value = found == CustomValues.end() ? std::nullopt : std::optional(found->second);
    return value.has_value();
}

// Callable on an expiring record only, since it moves the values out.
TournamentsEventProgressData TournamentsEventProgress::ToTournamentsEventProgressData() && {
    TournamentsEventProgressData data;
    if (CustomValues) {
        // With a repeated key the last pair wins.
        for (SimpleKeyValue& pair : *CustomValues) data.CustomValues[pair.Key] = std::move(pair.Value);
    }
    data.SeenPlayerRanks = std::move(SeenPlayerRanks).value_or(std::vector<int32_t>());
    data.SeenPlayerScores = std::move(SeenPlayerScores).value_or(std::vector<int32_t>());
    data.VisitedTournamentScreen = VisitedTournamentScreen;
    data.VisitedLeaderboards = VisitedLeaderboards;
    data.InitialGamesToCalibrate = InitialGamesToCalibrate;
    data.CalibrationEventSend = CalibrationEventSend;
    data.NewTournamentEventSend = NewTournamentEventSend;
    data.FinishEventSend = FinishEventSend;
    return data;
}

// Appends without clearing: two calls with 3 leave 6 entries. A count of 0 or less adds nothing.
void TournamentsEventProgressData::CreateSeenData(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        SeenPlayerRanks.push_back(-1);
        SeenPlayerScores.push_back(-1);
    }
}

void TournamentsEventProgressData::ModifySeenData(int32_t index, int32_t rank, int32_t score) {
    if (index < 0) return;
    // An index past the lists' end would write out of bounds: the lists grow to it with unseen entries.
    const auto size = static_cast<size_t>(index) + 1;
    if (SeenPlayerRanks.size() < size) SeenPlayerRanks.resize(size, -1);
    if (SeenPlayerScores.size() < size) SeenPlayerScores.resize(size, -1);
    // A negative rank or score means no news and keeps the old one. On empty lists, index 2, rank
    // 4 and score -1 give ranks {-1, -1, 4} and scores {-1, -1, -1}.
    if (rank >= 0) SeenPlayerRanks[index] = rank;
    if (score >= 0) SeenPlayerScores[index] = score;
}

bool TournamentsEventProgressData::IsSound() const {
    const auto isSeen = [](int32_t value) { return value >= -1; };
    // The games to calibrate are the answer's count as it came, which no write bounds.
    return CalibrationScoreMax <= CalibrationScoreTotal && std::ranges::all_of(SeenPlayerRanks, isSeen) &&
           std::ranges::all_of(SeenPlayerScores, isSeen);
}

bool TournamentsSavedGameResultsData::IsSound() const {
    std::set<int64_t> ids;
    // `insert` reports false for an id already in the set, so ids 1, 2, 2 fail at the third. Time
    // 0 passes here though `IsValid` refuses it.
    return std::ranges::all_of(GameResults, [&](const TournamentsSavedGameResultData& result) {
        const TournamentsRequestGameData& game = result.Result.GameInfo;
        return result.ResultId >= 1 && ids.insert(result.ResultId).second && game.Time >= 0 && game.Score >= 0;
    });
}

bool TournamentsSavedExtraScoresData::IsSound() const {
    return std::ranges::all_of(
        ExtraScores, [](const TournamentsRequestExtraScoreData& score) { return score.Time >= 0 && score.Score >= 0; });
}

bool TournamentsEventProgressData::TryAddCalibrationScore(int32_t score) {
    if (score <= 0) return false;
    // The cast is exact since the score is above 0. From zero, scores 30 and 50 give total 80 and
    // maximum 50, in line with `IsSound`, which wants the maximum within the total.
    CalibrationScoreTotal += static_cast<uint32_t>(score);
    CalibrationScoreMax = std::max(CalibrationScoreMax, static_cast<uint32_t>(score));
    return true;
}

}  // namespace veltrix::tournaments
