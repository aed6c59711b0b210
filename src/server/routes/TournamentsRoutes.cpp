// The tournaments server: tournaments follow each other as the schedule runs them. A player calibrates with their
// first games, then meets rivals whose scores grow at rates of their own, the same for every player of that
// tournament; the ending ranks everyone, grants trophies and leads into the next tournament.
#include <map>
#include <variant>

#include <nlohmann/json.hpp>

#include "core/hashing/Crc32Algorithm.h"
#include "liveops/tournaments/TournamentsSettings.h"
#include "liveops/tournaments/data/TournamentsRecords.h"
#include "server/Backend.h"
#include "storage/Serializer.h"

namespace veltrix::server {

using namespace tournaments;

namespace {

constexpr std::string_view kKind = "tournaments";
constexpr int32_t kCalibrationGames = 3;
/// The largest field of the levels that the game is served (the level plan's "maxField"): a level has no more arrows,
/// and so no more points, than its field has cells.
constexpr int64_t kMaxLevelCells = 35 * 45;
/// The largest factor of the win screen's rewarded video; no income modifier applies to tournaments in this game.
constexpr int64_t kMaxMultiplier = 3;
/// The most points that one game or one extra score may bring.
constexpr int64_t kMaxScore = kMaxLevelCells * kMaxMultiplier;
/// How far ahead of this server's clock a stamp may be: the client stamps with its own reckoning of the server's
/// time, which drifts a little between answers.
const TimeSpan kClockAllowance = TimeSpan::FromMinutes(5);
/// How long after a run's end its games still count: those that a failing connection held back come with the
/// client's retries, which wait at most 5, 15 and then 359 minutes.
const TimeSpan kResultsGrace = TimeSpan::FromMinutes(5 + 15 + 359);
/// A request holds a few hundred games at most: twelve bytes each.
constexpr size_t kMaxRequestBytes = 1024 * 1024;
constexpr int kRivals = 29;
/// How long after the answer the client asks again, at most.
constexpr int64_t kUpdateEverySeconds = 30 * 60;
constexpr std::array<std::string_view, 40> kRivalNames = {
    "Mira",  "Tobias", "Ayla",  "Jonas", "Leila", "Kenji", "Sofia", "Omar",  "Greta", "Iker",
    "Nadia", "Pavel",  "Lucia", "Emre",  "Hana",  "Bruno", "Zoe",   "Farid", "Elin",  "Marco",
    "Yara",  "Dmitri", "Ines",  "Kofi",  "Lotte", "Ravi",  "Alba",  "Sami",  "Vera",  "Hugo",
    "Noor",  "Felix",  "Maya",  "Anton", "Selin", "Luca",  "Ida",   "Karim", "Rosa",  "Theo"};

std::string UuidOf(const Occurrence& run) {
    return "tn-" + std::to_string(run.id);
}

std::optional<Occurrence> RunOf(const Backend& backend, std::string_view uuid) {
    if (!uuid.starts_with("tn-")) return std::nullopt;
    const std::string digits(uuid.substr(3));
    if (digits.empty() || digits.size() > 10 || digits.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    // A state beyond the ids names no run, rather than the one that its lower bits would.
    const uint64_t id = std::stoull(digits);
    if (id > UINT32_MAX) return std::nullopt;
    std::optional<Occurrence> run = backend.schedule.Find(static_cast<uint32_t>(id));
    return run && run->kind == kKind ? run : std::nullopt;
}

std::optional<Occurrence> RunAt(const Backend& backend, DateTime when) {
    for (const Occurrence& run : backend.schedule.Around(kKind, when, TimeSpan::FromDays(4), TimeSpan())) {
        if (run.IsOnAt(when)) return run;
    }
    return std::nullopt;
}

/// A number from the run, the rival and a purpose, the same on every call.
uint32_t Seed(const Occurrence& run, int rival, std::string_view purpose) {
    const std::string key = std::to_string(run.id) + "/" + std::to_string(rival) + "/" + std::string(purpose);
    return core::Crc32Algorithm::Compute(ToBytes(key));
}

struct Standing {
    std::string name;
    bool isPlayer = false;
    int64_t total = 0;
    int64_t totalTime = 0;
    int64_t best = 0;
    int64_t bestTime = 0;
};

/// A rival at `now`: they play in bursts from a start of their own, at a rate of their own, so that some lead early
/// and others overtake late.
Standing Rival(const Occurrence& run, int index, DateTime now) {
    const int64_t start = run.start.ToUnixSeconds();
    const int64_t end = run.end.ToUnixSeconds();
    const int64_t at = std::clamp(now.ToUnixSeconds(), start, end);
    const int64_t length = end - start;
    const double joins = (Seed(run, index, "joins") % 1000) / 1000.0 * 0.5;  // within the first half
    const double rate = 40 + Seed(run, index, "rate") % 260;                 // arrows per day
    const double late = (Seed(run, index, "late") % 1000) / 1000.0;          // how much of it comes late
    const double elapsed = std::max(0.0, double(at - start) / double(length) - joins) / (1 - joins);
    const double curve = (1 - late) * elapsed + late * elapsed * elapsed;
    const auto total = static_cast<int64_t>(rate * curve * double(length) / 86400.0);
    Standing standing{.name = std::string(kRivalNames[(Seed(run, 0, "names") + index) % kRivalNames.size()])};
    if (total <= 0) return standing;
    standing.total = total;
    standing.totalTime = start + static_cast<int64_t>(double(length) * (joins + curve * (1 - joins)));
    standing.best = std::min<int64_t>(
        total, 20 + static_cast<int64_t>(Seed(run, index, "best") % 140 * std::min(1.0, elapsed * 3)));
    standing.bestTime = start + static_cast<int64_t>(double(length) * joins) + 60;
    return standing;
}

struct Entry {
    int32_t games = 0;
    Standing standing;
};

Entry PlayerEntry(Backend& backend, const std::string& kuid, const std::string& uuid) {
    Entry entry{.standing = {.name = "You", .isPlayer = true}};
    const std::optional<SqlRow> row = backend.store.QueryOne(
        "SELECT COALESCE(SUM(1 - extra), 0), COALESCE(SUM(score), 0), COALESCE(MAX(time), 0),"
        " COALESCE(MAX(CASE WHEN extra = 0 THEN score END), 0) FROM games"
        " WHERE kuid = ?1 AND uuid = ?2",
        {kuid, uuid});
    if (!row) return entry;
    entry.games = static_cast<int32_t>(row->Int(0));
    entry.standing.total = row->Int(1);
    entry.standing.totalTime = row->Int(2);
    entry.standing.best = row->Int(3);
    if (const std::optional<SqlRow> best = backend.store.QueryOne(
            "SELECT MIN(time) FROM games WHERE kuid = ?1 AND uuid = ?2 AND score = ?3 AND extra = 0",
            {kuid, uuid, entry.standing.best})) {
        if (std::holds_alternative<int64_t>(best->columns.at(0))) entry.standing.bestTime = best->Int(0);
    }
    return entry;
}

int32_t ToWire(int64_t score) {
    return static_cast<int32_t>(std::clamp<int64_t>(score, 0, INT32_MAX));
}

/// The board by total score, the player's row among the rivals'.
std::vector<Standing> Board(const Occurrence& run, const Standing& player, DateTime now) {
    std::vector<Standing> board;
    for (int i = 0; i < kRivals; ++i) board.push_back(Rival(run, i, now));
    board.push_back(player);
    std::ranges::stable_sort(board, [](const Standing& a, const Standing& b) {
        if (a.total != b.total) return a.total > b.total;
        return a.totalTime < b.totalTime;
    });
    return board;
}

std::vector<uint32_t> Awards(const Occurrence& run) {
    std::vector<uint32_t> awards;
    if (run.data && run.data->contains("awards")) awards = (*run.data)["awards"].get<std::vector<uint32_t>>();
    awards.resize(3, 0);
    return awards;
}

constexpr std::array<std::pair<std::string_view, int32_t>, 3> kMedals = {{{"gold", 1}, {"silver", 3}, {"bronze", 10}}};

TournamentsResponseTournamentInfoData Info(const Occurrence& run) {
    TournamentsResponseTournamentInfoData info{.Name = "Arrow Cup " + std::to_string(run.index + 1),
                                               .Kgas = TournamentsSettings().DefaultBundleDataName,
                                               .StartTime = run.start.ToUnixSeconds(),
                                               .EndTime = run.end.ToUnixSeconds(),
                                               .HasMaxScore = true,
                                               .HasTotalScore = true};
    const std::vector<uint32_t> awards = Awards(run);
    for (size_t i = 0; i < kMedals.size(); ++i) {
        if (awards[i] == 0) continue;
        info.Trophies.push_back({.AwardResourceId = awards[i],
                                 .Type = "total_score",
                                 .Medal = std::string(kMedals[i].first),
                                 .MaxPlace = kMedals[i].second});
    }
    return info;
}

TournamentsResponseTournamentData Tournament(Backend& backend, const Occurrence& run, const std::string& kuid,
                                             DateTime now, int32_t timeZone) {
    const std::string uuid = UuidOf(run);
    const Entry entry = PlayerEntry(backend, kuid, uuid);
    TournamentsResponseTournamentData tournament{.Uuid = uuid,
                                                 .Status = run.IsOnAt(now) ? "active" : "finished",
                                                 .GamesLeft = std::max(0, kCalibrationGames - entry.games),
                                                 .TimeZone = std::clamp(timeZone, -12, 12),
                                                 .ScoreGroup = 1};
    const TournamentsResponseTournamentInfoData info = Info(run);
    tournament.SetInfo(&info);
    if (tournament.GamesLeft > 0) return tournament;  // calibrating: no board yet
    for (const Standing& row : Board(run, entry.standing, now)) {
        // The board ranks by the whole sum; the answer's fields hold 32 bits, so a sum beyond them shows as their
        // largest value rather than wrapping.
        tournament.Scores.push_back({.U = row.name,
                                     .P = row.isPlayer,
                                     .Ms = ToWire(row.best),
                                     .Mt = row.bestTime,
                                     .Ts = ToWire(row.total),
                                     .Tt = row.totalTime});
    }
    return tournament;
}

/// The final standing of an ended tournament, with the trophies that its place won.
TournamentsResponseTournamentData Result(Backend& backend, const Occurrence& run, const std::string& kuid,
                                         int32_t timeZone) {
    TournamentsResponseTournamentData result = Tournament(backend, run, kuid, run.end, timeZone);
    result.Status = "finished";
    const auto player = std::ranges::find_if(result.Scores, [](const auto& row) { return row.P; });
    if (player == result.Scores.end()) return result;
    const auto place = static_cast<int32_t>(player - result.Scores.begin()) + 1;
    for (const TournamentsResponseTournamentTrophyData& trophy : result.Info()->Trophies) {
        if (place > trophy.MaxPlace) continue;
        result.Achievements.push_back({.Trophy = result.Uuid + ":" + trophy.Medal,
                                       .Award = trophy.AwardResourceId,
                                       .Type = trophy.Type,
                                       .Medal = trophy.Medal,
                                       .ClaimedAt = run.end.ToUnixSeconds()});
        break;  // the best medal only
    }
    return result;
}

Response WithTime(Response response, DateTime now) {
    response.headers.Set("X-Quil-Time", std::to_string(now.ToUnixSeconds()));
    return response;
}

/// What a request brings: the player, the tournament that they last accepted, and what they send.
struct Sent {
    std::string kuid;
    std::string state;
    TournamentsRequestData body;
};

/// The request as it came, or the answer that refuses it.
std::variant<Sent, Response> Read(const Request& request, DateTime now) {
    Sent sent{.kuid = request.headers.Get("x-quil-kuid"), .state = request.headers.Get("x-quil-state")};
    if (sent.kuid.empty()) return WithTime(Response::Text("no user", 401), now);
    if (request.body.size() > kMaxRequestBytes) return WithTime(Response::Text("body too large", 413), now);
    std::optional<TournamentsRequestData> body =
        storage::DeserializeContainerSafe<TournamentsRequestData>(request.body);
    if (!body) return WithTime(Response::Text("bad body", 400), now);
    sent.body = std::move(*body);
    return sent;
}

/// The run that a game or an extra score stamped `time` counts for. The stamp is the client's, so it is held against
/// this server's clock: one from after the present names a run that has not been played, and one from a run that
/// ended longer ago than the grace would change places and medals that were already given.
std::optional<Occurrence> RunCounting(const Backend& backend, int64_t time, DateTime now) {
    if (time > (now + kClockAllowance).ToUnixSeconds()) return std::nullopt;
    std::optional<Occurrence> run = RunAt(backend, DateTime::FromUnixSeconds(time));
    if (!run || run->start > now || run->end + kResultsGrace < now) return std::nullopt;
    return run;
}

/// One game or extra score to keep, with the run that it counts for.
struct Item {
    std::string uuid;
    int64_t time = 0;
    int64_t score = 0;
    int64_t extra = 0;
};

/// What the request holds that counts. What does not (a score that no level gives, one outside the runs that take
/// games now) is dropped, and the answer is still a success, so that the client lets it go rather than send it again.
std::vector<Item> Countable(const Backend& backend, const TournamentsRequestData& body, DateTime now) {
    std::vector<Item> items;
    const auto take = [&](const auto& sent, int64_t extra) {
        for (const auto& each : sent) {
            if (!each.IsValid() || each.Score > kMaxScore) continue;
            if (const std::optional<Occurrence> run = RunCounting(backend, each.Time, now)) {
                items.push_back({UuidOf(*run), each.Time, each.Score, extra});
            }
        }
    };
    take(body.Games, 0);
    take(body.ExtraScores, 1);
    return items;
}

/// Keeps the player's settings and what counts of their games and extra scores.
void Keep(Backend& backend, const Sent& sent, DateTime now) {
    const std::vector<Item> items = Countable(backend, sent.body, now);
    const int32_t timeZone = sent.body.TimeZone;
    const int32_t scoreGroup = sent.body.ScoreGroup;
    const std::optional<SqlRow> player =
        backend.store.QueryOne("SELECT time_zone, score_group FROM players WHERE kuid = ?1", {sent.kuid});
    const bool changesPlayer = !player || (timeZone != constants::kDefaultIntValue && timeZone != player->Int(0)) ||
                               (scoreGroup != constants::kDefaultIntValue && scoreGroup != player->Int(1));
    // A request with nothing new writes nothing, so that a database that cannot be written still answers it.
    if (!changesPlayer && items.empty()) return;
    backend.store.Transaction([&] {
        backend.store.Execute(
            "INSERT INTO players (kuid, time_zone, score_group) VALUES (?1, 0, -1) ON CONFLICT (kuid) DO NOTHING",
            {sent.kuid});
        if (timeZone != constants::kDefaultIntValue) {
            backend.store.Execute("UPDATE players SET time_zone = ?2 WHERE kuid = ?1", {sent.kuid, int64_t{timeZone}});
        }
        if (scoreGroup != constants::kDefaultIntValue) {
            backend.store.Execute("UPDATE players SET score_group = ?2 WHERE kuid = ?1",
                                  {sent.kuid, int64_t{scoreGroup}});
        }
        // A client whose answer was lost sends the same games and extra scores again: each counts only as often
        // as this request holds it, however often it comes.
        constexpr std::string_view kCountOnce =
            "INSERT INTO games (kuid, uuid, time, score, extra) SELECT ?1, ?2, ?3, ?4, ?5 WHERE (SELECT COUNT(*)"
            " FROM games WHERE kuid = ?1 AND uuid = ?2 AND time = ?3 AND score = ?4 AND extra = ?5) <= ?6";
        std::map<std::tuple<int64_t, int64_t, int64_t>, int64_t> earlier;
        for (const Item& item : items) {
            backend.store.Execute(kCountOnce, {sent.kuid, item.uuid, item.time, item.score, item.extra,
                                               earlier[{item.extra, item.time, item.score}]++});
        }
    });
}

/// The player's tournament and, once the one they last accepted has ended, its result.
Response Answer(Backend& backend, const Sent& sent, DateTime now) {
    const int32_t timeZone = static_cast<int32_t>(
        backend.store.QueryOne("SELECT time_zone FROM players WHERE kuid = ?1", {sent.kuid})->Int(0));

    // The state is the tournament that the client last accepted: it learns of a new one only with the old one's end.
    TournamentsResponseData answer;
    const std::string& known = sent.state;
    const std::optional<Occurrence> current = RunAt(backend, now);
    std::string state = known;
    if (!known.empty() && (!current || UuidOf(*current) != known)) {
        const std::optional<Occurrence> old = RunOf(backend, known);
        if (!old) {
            TournamentsResponseTournamentData gone{.Uuid = known, .Status = std::string(constants::kForceKillStatus)};
            answer.SetTournamentResult(&gone);
        } else if (old->end <= now) {
            const TournamentsResponseTournamentData result = Result(backend, *old, sent.kuid, timeZone);
            answer.SetTournamentResult(&result);
        }
        if (answer.TournamentResult()) state.clear();
    }
    if (current && (state.empty() || state == UuidOf(*current))) {
        const TournamentsResponseTournamentData tournament = Tournament(backend, *current, sent.kuid, now, timeZone);
        answer.SetTournament(&tournament);
        state = tournament.Uuid;
    } else if (!current && answer.TournamentResult()) {
        state.clear();
    }

    Response response = WithTime(Response::Binary(storage::SerializeContainer(answer)), now);
    if (!state.empty()) response.headers.Set("X-Quil-State", state);
    int64_t next = now.ToUnixSeconds() + kUpdateEverySeconds;
    if (current) next = std::min(next, current->end.ToUnixSeconds() + 5);
    for (const Occurrence& coming : backend.schedule.Around(kKind, now, TimeSpan(), TimeSpan::FromDays(4))) {
        if (coming.start > now) next = std::min(next, coming.start.ToUnixSeconds() + 5);
    }
    response.headers.Set("X-Quil-Update-Time", std::to_string(next));
    return response;
}

Response Exchange(Backend& backend, const Request& request) {
    const DateTime now = DateTime::UtcNow();
    std::variant<Sent, Response> read = Read(request, now);
    if (Response* refused = std::get_if<Response>(&read)) return std::move(*refused);
    const Sent& sent = std::get<Sent>(read);
    Keep(backend, sent, now);
    return Answer(backend, sent, now);
}

}  // namespace

void AddTournamentsRoutes(Backend& backend) {
    backend.store.Migrate("tournaments",
                          {"CREATE TABLE players (kuid TEXT PRIMARY KEY, time_zone INTEGER NOT NULL,"
                           " score_group INTEGER NOT NULL)",
                           "CREATE TABLE games (kuid TEXT NOT NULL, uuid TEXT NOT NULL, time INTEGER NOT NULL,"
                           " score INTEGER NOT NULL, extra INTEGER NOT NULL)",
                           "CREATE INDEX games_by_player ON games (kuid, uuid)"});
    const std::string base(TournamentsServerLink::kBasePath);
    backend.router.Get(base + std::string(constants::kEndPointTimeStamp),
                       [](const Request&) { return WithTime(Response::Status(200), DateTime::UtcNow()); });
    backend.router.Post(base + std::string(constants::kBackendEndpoint),
                        [&backend](const Request& request) { return Exchange(backend, request); });
}

}  // namespace veltrix::server
