#include "liveops/tournaments/migrations/TournamentsLegacyModels.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "core/text/Base64.h"
#include "storage/Serializer.h"

namespace veltrix::tournaments::legacy {

namespace {

template <class T>
void ReadOptional(const Json& json, const char* key, std::optional<T>& value) {
    const auto found = json.find(key);
    if (found == json.end() || found->is_null()) {
        value.reset();
    } else {
        value = found->get<T>();
    }
}

template <class T>
void WriteOptional(Json& json, const char* key, const std::optional<T>& value) {
    if (value) json[key] = *value;
}

template <class T>
bool ParseWhole(const std::string& text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

std::optional<TournamentsResponseTournamentData> Decode(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return storage::DeserializeContainerSafe<TournamentsResponseTournamentData>(core::Base64::Decode(*text));
}

TournamentsSavedGameResultData Converted(int64_t resultId, const std::string& token, TournamentsRequestGameData game,
                                         bool hasServerTimeStamp) {
    return {
        .ResultId = resultId, .Token = token, .Result = {.GameInfo = game, .HasServerTimeStamp = hasServerTimeStamp}};
}

}  // namespace

std::optional<TournamentsRequestGameData> GameInfo::Game() const {
    const auto time = RequestInfo.find("time");
    const auto score = RequestInfo.find("score");
    if (time == RequestInfo.end() || score == RequestInfo.end()) return std::nullopt;
    TournamentsRequestGameData game;
    if (!ParseWhole(time->second, game.Time) || !ParseWhole(score->second, game.Score)) return std::nullopt;
    if (game.Time <= 0 || game.Score < 0) return std::nullopt;
    return game;
}

std::optional<TournamentsResponseData> ToBackendSingleResponseData(const BackendSingleResponse& legacy) {
    try {
        TournamentsResponseData data;
        const std::optional<TournamentsResponseTournamentData> tournament = Decode(legacy.tournament);
        const std::optional<TournamentsResponseTournamentData> result = Decode(legacy.tournament_result);
        if ((legacy.tournament && !tournament) || (legacy.tournament_result && !result)) return std::nullopt;
        data.SetTournament(tournament ? &*tournament : nullptr);
        data.SetTournamentResult(result ? &*result : nullptr);
        data.IsUpdatedFromServer = legacy.IsUpdatedFromServer;
        return data;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::vector<TournamentsSavedGameResultData> ValidResults(const SavedGames& games) {
    std::vector<TournamentsSavedGameResultData> results;
    for (const GameResult& game : games.Results) {
        if (game.ResultId < 1 || game.Token.empty() || !game.Result) continue;
        if (const std::optional<TournamentsRequestGameData> info = game.Result->Game())
            results.push_back(Converted(game.ResultId, game.Token, *info, game.Result->hasServerTimeStamp));
    }
    return results;
}

std::vector<TournamentsSavedGameResultData> ValidResults(const std::vector<TournamentsSavedGameResult>& games) {
    std::vector<TournamentsSavedGameResultData> results;
    for (const TournamentsSavedGameResult& game : games) {
        if (game.Token.empty() || game.ResultId < 1 || !game.Result || !game.Result->GameInfo) continue;
        const TournamentsGameRequest& info = *game.Result->GameInfo;
        if (info.time < 1 || info.score < 0) continue;
        results.push_back(Converted(game.ResultId, game.Token, {.Time = info.time, .Score = info.score},
                                    game.Result->hasServerTimeStamp));
    }
    return results;
}

void from_json(const Json& json, TournamentInfo& value) {
    value.id = json.value("id", std::string());
}

void to_json(Json& json, const TournamentInfo& value) {
    json = Json{{"id", value.id}};
}

void from_json(const Json& json, CachedResources& value) {
    ReadOptional(json, "Resources", value.Resources);
}

void to_json(Json& json, const CachedResources& value) {
    json = Json::object();
    WriteOptional(json, "Resources", value.Resources);
}

void from_json(const Json& json, LastRequestDataOld& value) {
    value.timezone = json.value("timezone", 0);
    value.score_group = json.value("score_group", -1);
    value.serverState = json.value("serverState", std::string());
}

void to_json(Json& json, const LastRequestDataOld& value) {
    json = Json{{"timezone", value.timezone}, {"score_group", value.score_group}, {"serverState", value.serverState}};
}

void from_json(const Json& json, BackendSingleResponse& value) {
    value.application = json.value("application", std::string());
    ReadOptional(json, "tournament", value.tournament);
    ReadOptional(json, "tournament_result", value.tournament_result);
    value.IsUpdatedFromServer = json.value("IsUpdatedFromServer", false);
}

void to_json(Json& json, const BackendSingleResponse& value) {
    json = Json{{"application", value.application}, {"IsUpdatedFromServer", value.IsUpdatedFromServer}};
    WriteOptional(json, "tournament", value.tournament);
    WriteOptional(json, "tournament_result", value.tournament_result);
}

void from_json(const Json& json, SavedGames& value) {
    value.Results.clear();
    for (const Json& item : json.at("Results")) {
        GameResult game{.ResultId = item.at("ResultId").get<int64_t>(), .Token = item.at("Token").get<std::string>()};
        if (const auto result = item.find("Result"); result != item.end() && result->is_object()) {
            game.Result = GameInfo{.RequestInfo = result->value("RequestInfo", std::map<std::string, std::string>()),
                                   .hasServerTimeStamp = result->value("hasServerTimeStamp", false)};
        }
        value.Results.push_back(std::move(game));
    }
}

void to_json(Json& json, const SavedGames& value) {
    Json results = Json::array();
    for (const GameResult& game : value.Results) {
        Json item{{"ResultId", game.ResultId}, {"Token", game.Token}};
        if (game.Result)
            item["Result"] = {{"RequestInfo", game.Result->RequestInfo},
                              {"hasServerTimeStamp", game.Result->hasServerTimeStamp}};
        results.push_back(std::move(item));
    }
    json = Json{{"Results", std::move(results)}};
}

void from_json(const Json& json, TournamentsSavedGameResult& value) {
    value.ResultId = json.at("ResultId").get<int64_t>();
    value.Token = json.at("Token").get<std::string>();
    value.Result.reset();
    if (const auto result = json.find("Result"); result != json.end() && result->is_object()) {
        SavedGameInfo info{.hasServerTimeStamp = result->value("hasServerTimeStamp", false)};
        if (const auto game = result->find("GameInfo"); game != result->end() && game->is_object())
            info.GameInfo = TournamentsGameRequest{game->at("time").get<int64_t>(), game->at("score").get<int32_t>()};
        value.Result = info;
    }
}

void to_json(Json& json, const TournamentsSavedGameResult& value) {
    json = Json{{"ResultId", value.ResultId}, {"Token", value.Token}};
    if (!value.Result) return;
    Json result{{"hasServerTimeStamp", value.Result->hasServerTimeStamp}};
    if (value.Result->GameInfo)
        result["GameInfo"] = {{"time", value.Result->GameInfo->time}, {"score", value.Result->GameInfo->score}};
    json["Result"] = std::move(result);
}

}  // namespace veltrix::tournaments::legacy
