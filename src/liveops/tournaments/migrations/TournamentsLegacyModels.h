#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "liveops/tournaments/data/TournamentsRecords.h"

// The tournaments' values as older versions kept them in the game's preference store, as JSON. Reading one that does
// not match throws, as the store's reading does.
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

/// The stored answer; its tournaments are the records' containers in Base64, as they came from the server.
struct BackendSingleResponse {
    std::string application;
    std::optional<std::string> tournament;
    std::optional<std::string> tournament_result;
    bool IsUpdatedFromServer = false;
};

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

/// None when either tournament does not decode.
std::optional<TournamentsResponseData> ToBackendSingleResponseData(const BackendSingleResponse& legacy);
/// The valid results of each model, converted, in order.
std::vector<TournamentsSavedGameResultData> ValidResults(const SavedGames& games);
std::vector<TournamentsSavedGameResultData> ValidResults(const std::vector<TournamentsSavedGameResult>& games);

void from_json(const Json& json, TournamentInfo& value);
void to_json(Json& json, const TournamentInfo& value);
void from_json(const Json& json, CachedResources& value);
void to_json(Json& json, const CachedResources& value);
void from_json(const Json& json, LastRequestDataOld& value);
void to_json(Json& json, const LastRequestDataOld& value);
void from_json(const Json& json, BackendSingleResponse& value);
void to_json(Json& json, const BackendSingleResponse& value);
void from_json(const Json& json, SavedGames& value);
void to_json(Json& json, const SavedGames& value);
void from_json(const Json& json, TournamentsSavedGameResult& value);
void to_json(Json& json, const TournamentsSavedGameResult& value);

}  // namespace veltrix::tournaments::legacy
