/*
 * Reads the old JSON models of the tournaments, writes them back, and converts what was read into
 * the current records. Each from_json pulls its fields through Read, which looks up the key and
 * passes a found value to ReadValue; that checks the JSON type and goes on into arrays and nested
 * objects, so one wrong value anywhere throws out of the whole read. The To... methods and
 * ValidResults work afterwards on the filled structs and do not throw for bad content: an
 * unreadable award becomes 0 and an invalid game is dropped. No state is kept between calls.
 */
#include "liveops/tournaments/migrations/TournamentsLegacyModels.h"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace veltrix::tournaments::legacy {

namespace {

// Being noreturn, it can end a branch of a function that has to return a value, as the last line
// of Whole does.
[[noreturn]] void Mistyped(std::string_view key) {
    throw std::invalid_argument("legacy value of another type at " + std::string(key));
}

template <class T>
void Read(const Json& json, std::string_view key, T& value);

/// A whole number in the field's range; a fraction or one out of range is a mistyped value, never cut to fit.
template <class T>
T Whole(const Json& json, std::string_view key) {
    // The unsigned test has to come first, because is_number_integer is true for unsigned numbers
    // too and get<int64_t> would wrap the largest of them. For an int32_t field, 3000000000
    // arrives here, exceeds 2147483647 and throws.
    if (json.is_number_unsigned()) {
        const auto number = json.get<uint64_t>();
        if (number > static_cast<uint64_t>(std::numeric_limits<T>::max())) Mistyped(key);
        return static_cast<T>(number);
    }
    if (json.is_number_integer()) {
        const auto number = json.get<int64_t>();
        // in_range compares by mathematical value, so a negative number never passes for a large
        // unsigned one. For an int32_t field, -1 passes and -3000000000 throws.
        if (!std::in_range<T>(number)) Mistyped(key);
        return static_cast<T>(number);
    }
    // The parser keeps 5.0 as a floating-point number, so it ends here as well, although its value
    // is whole.
    Mistyped(key);
}

// Lets ReadValue recognise a vector of whatever element type and take its array branch.
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
void ReadValue(const Json& json, std::string_view key, T& value) {
    // bool has to be tested before the integral branch: is_integral is true for bool, and Whole
    // would then refuse true and false as not being numbers.
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) Mistyped(key);
        value = json.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        value = Whole<T>(json, key);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) Mistyped(key);
        value = json.get<std::string>();
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) Mistyped(key);
        value.clear();
        // emplace_back returns the new element, which is filled in place. A null is not skipped
        // here as it is under a key: a null item fails its type check and throws, and so does the
        // whole list.
        for (const Json& item : json) ReadValue(item, key, value.emplace_back());
    } else {
        if (!json.is_object()) Mistyped(key);
        // Nested structs come back to the from_json overloads below, which call Read again for
        // their own fields.
        from_json(json, value);
    }
}

/// A missing or null key keeps the value.
template <class T>
void Read(const Json& json, std::string_view key, T& value) {
    // find on a value that is not an object just returns end, so without this check a number or a
    // list in place of the object would pass for an object with its keys missing.
    if (!json.is_object()) Mistyped(key);
    const auto found = json.find(std::string(key));
    if (found == json.end() || found->is_null()) return;
    ReadValue(*found, key, value);
}

// The more specialised overload, chosen for optional fields. Unlike the one above, it clears the
// field when the key is missing or null, so nothing from an earlier read survives.
template <class T>
void Read(const Json& json, std::string_view key, std::optional<T>& value) {
    if (!json.is_object()) Mistyped(key);
    const auto found = json.find(std::string(key));
    if (found == json.end() || found->is_null()) {
        value.reset();
        return;
    }
    ReadValue(*found, key, value.emplace());
}

// An empty optional leaves its key out instead of writing null; Read takes both as none.
template <class T>
void WriteOptional(Json& json, const char* key, const std::optional<T>& value) {
    if (value) json[key] = *value;
}

// True only when the entire text is one number in the range of T: "12" passes, while "", " 12",
// "+12" and "12a" fail. For "12a" the value has already been set to 12, so a caller must look at
// the result before using it.
template <class T>
bool ParseWhole(const std::string& text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Shared by both ValidResults overloads, which have checked the id, the token and the game before
// they call it.
TournamentsSavedGameResultData Converted(int64_t resultId, const std::string& token, TournamentsRequestGameData game,
                                         bool hasServerTimeStamp) {
    return {
        .ResultId = resultId, .Token = token, .Result = {.GameInfo = game, .HasServerTimeStamp = hasServerTimeStamp}};
}

}  // namespace

// The id is returned only after a full parse: "12a" gives 0, not 12, and so does "4294967296", one
// above the uint32_t maximum.
uint32_t ParseAwardId(const std::string& text) {
    uint32_t id = 0;
    return ParseWhole(text, id) ? id : 0;
}

// This model keeps both numbers as text in a map, so they are looked up and parsed here, not while
// the JSON is read. A bad text therefore costs this one game and not the whole list.
std::optional<TournamentsRequestGameData> GameInfo::Game() const {
    const auto time = RequestInfo.find("time");
    const auto score = RequestInfo.find("score");
    if (time == RequestInfo.end() || score == RequestInfo.end()) return std::nullopt;
    TournamentsRequestGameData game;
    if (!ParseWhole(time->second, game.Time) || !ParseWhole(score->second, game.Score)) return std::nullopt;
    // The same limits as TournamentsGameRequest::IsValid: a time of 0 is refused, a score of 0 is
    // kept.
    if (game.Time <= 0 || game.Score < 0) return std::nullopt;
    return game;
}

// The flag comes in as a parameter because the old JSON holds it in the application object, while
// the new record holds it with the tournament's info.
TournamentsResponseTournamentInfoData TournamentInfoResponse::ToTournamentInfoResponseData(bool hasMaxScore) const {
    TournamentsResponseTournamentInfoData data;
    for (const TournamentTrophyResponse& trophy : trophies) {
        data.Trophies.push_back({.AwardResourceId = ParseAwardId(trophy.award),
                                 .Type = trophy.type,
                                 .Medal = trophy.medal,
                                 .MaxPlace = trophy.max_place});
    }
    data.Name = name;
    data.Kgas = kgas;
    data.IsSilent = is_silent;
    data.StartTime = start_time;
    data.EndTime = end_time;
    data.HasMaxScore = hasMaxScore;
    return data;
}

TournamentsResponseTournamentData TournamentResponse::ToTournamentResponseData(bool hasMaxScore) const {
    TournamentsResponseTournamentData data;
    for (const TournamentLeaderboardResponse& entry : scores) {
        data.Scores.push_back(
            {.U = entry.u, .P = entry.p, .Ms = entry.ms, .Mt = entry.mt, .Ts = entry.ts, .Tt = entry.tt});
    }
    for (const AchievementResponse& achievement : achievements) {
        data.Achievements.push_back({.Trophy = achievement.trophy,
                                     .Award = ParseAwardId(achievement.award),
                                     .Type = achievement.type,
                                     .Medal = achievement.medal,
                                     .IsSilent = achievement.is_silent,
                                     .ClaimedAt = achievement.claimed_at});
    }
    // Without info the record's SetInfo is not called. The pointer passed to it refers to a local
    // that ends with this block.
    if (info) {
        const TournamentsResponseTournamentInfoData converted = info->ToTournamentInfoResponseData(hasMaxScore);
        data.SetInfo(&converted);
    }
    data.Uuid = uuid;
    data.Status = status;
    data.GamesLeft = games_left;
    data.TimeZone = timezone;
    data.ScoreGroup = score_group;
    return data;
}

TournamentsResponseData BackendSingleResponse::ToBackendSingleResponseData() const {
    // A missing application object and a missing flag both count as false, and the one answer
    // applies to the tournament and to the result alike.
    const bool hasMaxScore = application && application->has_max_score.value_or(false);
    std::optional<TournamentsResponseTournamentData> converted;
    std::optional<TournamentsResponseTournamentData> result;
    if (tournament) converted = tournament->ToTournamentResponseData(hasMaxScore);
    if (tournament_result) result = tournament_result->ToTournamentResponseData(hasMaxScore);
    TournamentsResponseData data;
    // A null pointer stands for an absent tournament. The optionals above hold the converted
    // values so that the addresses stay valid during both calls.
    data.SetTournament(converted ? &*converted : nullptr);
    data.SetTournamentResult(result ? &*result : nullptr);
    return data;
}

std::vector<TournamentsSavedGameResultData> ValidResults(const SavedGames& games) {
    std::vector<TournamentsSavedGameResultData> results;
    for (const GameResult& game : games.Results) {
        // Ids start at 1, so the default 0 of an unread id is dropped here, as are games without a
        // token or a result.
        if (game.ResultId < 1 || game.Token.empty() || !game.Result) continue;
        if (const std::optional<TournamentsRequestGameData> info = game.Result->Game())
            results.push_back(Converted(game.ResultId, game.Token, *info, game.Result->hasServerTimeStamp));
    }
    return results;
}

std::vector<TournamentsSavedGameResultData> ValidResults(const std::vector<TournamentsSavedGameResult>& games) {
    std::vector<TournamentsSavedGameResultData> results;
    for (const TournamentsSavedGameResult& game : games) {
        // The order matters: Result is tested before GameInfo is reached through it, and both
        // before the reference below is taken.
        if (game.Token.empty() || game.ResultId < 1 || !game.Result || !game.Result->GameInfo) continue;
        const TournamentsGameRequest& info = *game.Result->GameInfo;
        if (!info.IsValid()) continue;
        results.push_back(Converted(game.ResultId, game.Token, {.Time = info.time, .Score = info.score},
                                    game.Result->hasServerTimeStamp));
    }
    return results;
}

void from_json(const Json& json, TournamentInfo& value) {
    // Read keeps a field whose key is missing, so the struct is reset first; otherwise a reused
    // object would carry old values over.
    value = {};
    Read(json, "id", value.id);
}

void to_json(Json& json, const TournamentInfo& value) {
    json = Json{{"id", value.id}};
}

// No reset is needed, since the optional overload of Read clears the field itself.
void from_json(const Json& json, CachedResources& value) {
    Read(json, "Resources", value.Resources);
}

void to_json(Json& json, const CachedResources& value) {
    json = Json::object();
    WriteOptional(json, "Resources", value.Resources);
}

void from_json(const Json& json, LastRequestDataOld& value) {
    // The reset brings back the struct's own defaults, so a missing score_group reads as -1, not
    // 0.
    value = {};
    Read(json, "timezone", value.timezone);
    Read(json, "score_group", value.score_group);
    Read(json, "serverState", value.serverState);
}

void to_json(Json& json, const LastRequestDataOld& value) {
    json = Json{{"timezone", value.timezone}, {"score_group", value.score_group}, {"serverState", value.serverState}};
}

void from_json(const Json& json, ApplicationResponse& value) {
    Read(json, "has_max_score", value.has_max_score);
}

void to_json(Json& json, const ApplicationResponse& value) {
    // Starts as an object so that an empty value is written as {} and not as null, which Read
    // would refuse.
    json = Json::object();
    WriteOptional(json, "has_max_score", value.has_max_score);
}

void from_json(const Json& json, TournamentTrophyResponse& value) {
    value = {};
    // The award stays text here and becomes a number only in the conversion, where ParseAwardId
    // turns a bad one into 0. An award stored as a JSON number throws.
    Read(json, "award", value.award);
    Read(json, "type", value.type);
    Read(json, "medal", value.medal);
    Read(json, "max_place", value.max_place);
}

void to_json(Json& json, const TournamentTrophyResponse& value) {
    json = Json{{"award", value.award}, {"type", value.type}, {"medal", value.medal}, {"max_place", value.max_place}};
}

void from_json(const Json& json, TournamentInfoResponse& value) {
    value = {};
    Read(json, "name", value.name);
    Read(json, "kgas", value.kgas);
    Read(json, "is_silent", value.is_silent);
    Read(json, "start_time", value.start_time);
    Read(json, "end_time", value.end_time);
    // A missing list stays empty, but a single mistyped trophy fails the whole info object.
    Read(json, "trophies", value.trophies);
}

void to_json(Json& json, const TournamentInfoResponse& value) {
    json = Json{{"name", value.name},           {"kgas", value.kgas},
                {"is_silent", value.is_silent}, {"start_time", value.start_time},
                {"end_time", value.end_time},   {"trophies", value.trophies}};
}

void from_json(const Json& json, TournamentLeaderboardResponse& value) {
    value = {};
    Read(json, "u", value.u);
    Read(json, "p", value.p);
    Read(json, "ms", value.ms);
    Read(json, "mt", value.mt);
    Read(json, "ts", value.ts);
    Read(json, "tt", value.tt);
}

void to_json(Json& json, const TournamentLeaderboardResponse& value) {
    json = Json{{"u", value.u}, {"p", value.p}, {"ms", value.ms}, {"mt", value.mt}, {"ts", value.ts}, {"tt", value.tt}};
}

void from_json(const Json& json, AchievementResponse& value) {
    // The same pattern as the trophy: reset, then one Read for each key, with the award left as
    // text.
    value = {};
    Read(json, "trophy", value.trophy);
    Read(json, "award", value.award);
    Read(json, "type", value.type);
    Read(json, "medal", value.medal);
    Read(json, "is_silent", value.is_silent);
    Read(json, "claimed_at", value.claimed_at);
}

void to_json(Json& json, const AchievementResponse& value) {
    json = Json{{"trophy", value.trophy}, {"award", value.award},         {"type", value.type},
                {"medal", value.medal},   {"is_silent", value.is_silent}, {"claimed_at", value.claimed_at}};
}

void from_json(const Json& json, TournamentResponse& value) {
    value = {};
    Read(json, "uuid", value.uuid);
    Read(json, "status", value.status);
    Read(json, "games_left", value.games_left);
    Read(json, "timezone", value.timezone);
    Read(json, "score_group", value.score_group);
    // info is optional, so a missing or null one reads as none, and ToTournamentResponseData then
    // leaves the record's info unset.
    Read(json, "info", value.info);
    Read(json, "scores", value.scores);
    Read(json, "achievements", value.achievements);
}

void to_json(Json& json, const TournamentResponse& value) {
    json = Json{{"uuid", value.uuid},
                {"status", value.status},
                {"games_left", value.games_left},
                {"timezone", value.timezone},
                {"score_group", value.score_group},
                {"scores", value.scores},
                {"achievements", value.achievements}};
    // Written apart from the list above so that an absent info leaves no key behind.
    WriteOptional(json, "info", value.info);
}

void from_json(const Json& json, BackendSingleResponse& value) {
    // These three fields are optionals, which Read clears or fills, so nothing of a previous value
    // remains without a reset.
    Read(json, "application", value.application);
    Read(json, "tournament", value.tournament);
    Read(json, "tournament_result", value.tournament_result);
}

void to_json(Json& json, const BackendSingleResponse& value) {
    json = Json::object();
    WriteOptional(json, "application", value.application);
    WriteOptional(json, "tournament", value.tournament);
    WriteOptional(json, "tournament_result", value.tournament_result);
}

// Stricter than the other readers: a missing "Results" throws instead of leaving a default. This
// is how data of the second model, a plain list of games, is refused here, so that
// MigrateSavedGames can go on to try that model.
void from_json(const Json& json, SavedGames& value) {
    value.Results.clear();
    if (!json.is_object()) Mistyped("Results");
    const auto results = json.find("Results");
    if (results == json.end() || !results->is_array()) Mistyped("Results");
    for (const Json& item : *results) {
        // Both keys must be present, but a null under either passes: Read then keeps 0 or the
        // empty string, and ValidResults drops the game.
        if (!item.is_object() || !item.contains("ResultId") || !item.contains("Token")) Mistyped("Results");
        GameResult game;
        Read(item, "ResultId", game.ResultId);
        Read(item, "Token", game.Token);
        // A Result that is missing or is no object leaves the game without one instead of failing
        // the list.
        if (const auto result = item.find("Result"); result != item.end() && result->is_object()) {
            GameInfo info;
            Read(*result, "hasServerTimeStamp", info.hasServerTimeStamp);
            if (const auto request = result->find("RequestInfo"); request != result->end() && !request->is_null()) {
                if (!request->is_object()) Mistyped("RequestInfo");
                // Each entry has to be a string; a number stored as {"time": 5} throws and names
                // "time" as the key.
                for (const auto& [key, text] : request->items()) ReadValue(text, key, info.RequestInfo[key]);
            }
            game.Result = std::move(info);
        }
        value.Results.push_back(std::move(game));
    }
}

void to_json(Json& json, const SavedGames& value) {
    // An explicit array, so that no games are written as [] and not null, which the reader above
    // would refuse.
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
    // Checked before the reset, so a value refused here leaves the target untouched.
    if (!json.is_object() || !json.contains("ResultId") || !json.contains("Token")) Mistyped("ResultId");
    value = {};
    Read(json, "ResultId", value.ResultId);
    Read(json, "Token", value.Token);
    if (const auto result = json.find("Result"); result != json.end() && result->is_object()) {
        SavedGameInfo info;
        Read(*result, "hasServerTimeStamp", info.hasServerTimeStamp);
        // A Result without a GameInfo object still reads, and ValidResults drops that game later.
        // A GameInfo object that lacks time or score throws instead, and with it the list being
        // read.
        if (const auto game = result->find("GameInfo"); game != result->end() && game->is_object()) {
            if (!game->contains("time") || !game->contains("score")) Mistyped("GameInfo");
            TournamentsGameRequest request;
            Read(*game, "time", request.time);
            Read(*game, "score", request.score);
            info.GameInfo = request;
        }
        value.Result = info;
    }
}

void to_json(Json& json, const TournamentsSavedGameResult& value) {
    json = Json{{"ResultId", value.ResultId}, {"Token", value.Token}};
    // A game without a Result gets no "Result" key, which reads back as none.
    if (!value.Result) return;
    Json result{{"hasServerTimeStamp", value.Result->hasServerTimeStamp}};
    if (value.Result->GameInfo)
        result["GameInfo"] = {{"time", value.Result->GameInfo->time}, {"score", value.Result->GameInfo->score}};
    json["Result"] = std::move(result);
}

}  // namespace veltrix::tournaments::legacy
