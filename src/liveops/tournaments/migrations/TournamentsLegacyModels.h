#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "liveops/tournaments/data/TournamentsRecords.h"

// The tournaments' values as older versions kept them in the game's preference store, as JSON, each an object keyed
// by its field names. A missing or null key keeps the default; one of another type, or a number out of its field's
// range, throws, as the store's reading does.
namespace veltrix::tournaments::legacy {

struct TournamentInfo {
    std::string id;
};

struct CachedResources {
    std::optional<std::vector<std::string>> Resources;
};

struct LastRequestDataOld {
    int32_t timezone = 0;
    int32_t score_group = -1;
    std::string serverState;
};

struct ApplicationResponse {
    std::optional<bool> has_max_score;
};

struct TournamentTrophyResponse {
    /// A resource id in decimal.
    std::string award;
    std::string type;
    std::string medal;
    int32_t max_place = 0;
};

struct TournamentInfoResponse {
    std::string name;
    std::string kgas;
    bool is_silent = false;
    int64_t start_time = 0;
    int64_t end_time = 0;
    std::vector<TournamentTrophyResponse> trophies;

    TournamentsResponseTournamentInfoData ToTournamentInfoResponseData(bool hasMaxScore) const;
};

struct TournamentLeaderboardResponse {
    std::string u;
    bool p = false;
    int32_t ms = 0;
    int64_t mt = 0;
    int32_t ts = 0;
    int64_t tt = 0;
};

struct AchievementResponse {
    std::string trophy;
    std::string award;
    std::string type;
    std::string medal;
    bool is_silent = false;
    int64_t claimed_at = 0;
};

struct TournamentResponse {
    std::string uuid;
    std::string status;
    int32_t games_left = 0;
    int32_t timezone = 0;
    int32_t score_group = 0;
    std::optional<TournamentInfoResponse> info;
    std::vector<TournamentLeaderboardResponse> scores;
    std::vector<AchievementResponse> achievements;

    TournamentsResponseTournamentData ToTournamentResponseData(bool hasMaxScore) const;
};

/// The stored answer of the single request, as the server sent it.
struct BackendSingleResponse {
    std::optional<ApplicationResponse> application;
    std::optional<TournamentResponse> tournament;
    std::optional<TournamentResponse> tournament_result;

    /// Not updated from the server: the next answer is.
    TournamentsResponseData ToBackendSingleResponseData() const;
};

/// An award text as a resource id: an unsigned decimal, 0 when it is none.
uint32_t ParseAwardId(const std::string& text);

/// First model of the saved games.
struct GameInfo {
    std::map<std::string, std::string> RequestInfo;
    bool hasServerTimeStamp = false;

    /// Holds "time" above 0 and "score" of 0 or more, both numbers.
    std::optional<TournamentsRequestGameData> Game() const;
};

struct GameResult {
    int64_t ResultId = 0;
    std::string Token;
    std::optional<GameInfo> Result;
};

struct SavedGames {
    std::vector<GameResult> Results;
};

/// Second model of the saved games.
struct TournamentsGameRequest {
    int64_t time = 0;
    int32_t score = 0;

    bool IsValid() const { return time >= 1 && score >= 0; }
};

struct SavedGameInfo {
    std::optional<TournamentsGameRequest> GameInfo;
    bool hasServerTimeStamp = false;
};

struct TournamentsSavedGameResult {
    int64_t ResultId = 0;
    std::string Token;
    std::optional<SavedGameInfo> Result;
};

/// The valid results of each model, converted, in order.
std::vector<TournamentsSavedGameResultData> ValidResults(const SavedGames& games);
std::vector<TournamentsSavedGameResultData> ValidResults(const std::vector<TournamentsSavedGameResult>& games);

void from_json(const Json& json, TournamentInfo& value);
void to_json(Json& json, const TournamentInfo& value);
void from_json(const Json& json, CachedResources& value);
void to_json(Json& json, const CachedResources& value);
void from_json(const Json& json, LastRequestDataOld& value);
void to_json(Json& json, const LastRequestDataOld& value);
void from_json(const Json& json, ApplicationResponse& value);
void to_json(Json& json, const ApplicationResponse& value);
void from_json(const Json& json, TournamentTrophyResponse& value);
void to_json(Json& json, const TournamentTrophyResponse& value);
void from_json(const Json& json, TournamentInfoResponse& value);
void to_json(Json& json, const TournamentInfoResponse& value);
void from_json(const Json& json, TournamentLeaderboardResponse& value);
void to_json(Json& json, const TournamentLeaderboardResponse& value);
void from_json(const Json& json, AchievementResponse& value);
void to_json(Json& json, const AchievementResponse& value);
void from_json(const Json& json, TournamentResponse& value);
void to_json(Json& json, const TournamentResponse& value);
void from_json(const Json& json, BackendSingleResponse& value);
void to_json(Json& json, const BackendSingleResponse& value);
void from_json(const Json& json, SavedGames& value);
void to_json(Json& json, const SavedGames& value);
void from_json(const Json& json, TournamentsSavedGameResult& value);
void to_json(Json& json, const TournamentsSavedGameResult& value);

}  // namespace veltrix::tournaments::legacy
