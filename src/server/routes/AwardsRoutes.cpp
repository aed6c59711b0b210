#include <chrono>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/BuiltInAssets.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/JsonParse.h"
#include "engine/base/Strings.h"
#include "liveops/awards/models/WireModels.h"
#include "server/Backend.h"
#include "server/Caching.h"
#include "storage/Serializer.h"

namespace veltrix::server {

namespace {

using namespace awards;

constexpr std::string_view kCatalogFile = "liveops/awards/catalog.json";
/// A cup's id is its year and month as digits: 202403 is March 2024.
constexpr uint32_t kCupIdScale = 100;
/// An event's award carries a handful of parameters.
constexpr size_t kMaxClaimParams = 32;
/// A post lists the few awards that a session claims or shows: a few kilobytes.
constexpr size_t kMaxBodyBytes = 256 * 1024;

/// Every award that the game can grant: the cups of the months in its range, and the awards that it lists.
class AwardsCatalog {
public:
    explicit AwardsCatalog(const Json& source) : _source(source) {
        for (const Json& award : _source["awards"]) _listed.emplace(award["id"].get<uint32_t>(), &award);
        for (const auto& [legacyId, id] : _source["legacy"].items()) _legacy.emplace(legacyId, id.get<uint32_t>());
    }

    /// Null for an id that no award has, in the language asked for (English when it is not one of the six).
    std::optional<AwardsCatalogResponseAwardModel> Entry(uint32_t id, size_t language) const {
        const Json& cups = _source["cups"];
        const int year = static_cast<int>(id / kCupIdScale);
        const int month = static_cast<int>(id % kCupIdScale);
        if (year >= cups["firstYear"].get<int>() && year <= cups["lastYear"].get<int>() && month >= 1 && month <= 12) {
            AwardsCatalogResponseAwardModel entry{.res = Format(cups["res"].get<std::string>(), month),
                                                  .meta = AwardsCatalogAwardMetaModel{.award_id = id, .type = "dc"}};
            const std::string monthName = cups["months"][language][month - 1].get<std::string>();
            entry.meta->localization["title"] = Format(cups["title"][language].get<std::string>(), monthName, year);
            entry.meta->uiParams["dc_month"] = std::to_string(month);
            entry.meta->uiParams["dc_year"] = std::to_string(year);
            return entry;
        }
        const auto listed = _listed.find(id);
        if (listed == _listed.end()) return std::nullopt;
        const Json& award = *listed->second;
        AwardsCatalogResponseAwardModel entry{
            .res = award["res"].get<std::string>(),
            .meta = AwardsCatalogAwardMetaModel{.award_id = id,
                                                .set_id = award.value("set", 0u),
                                                .weight = award.value<int16_t>("weight", 0),
                                                .type = award["type"].get<std::string>()}};
        entry.meta->localization["title"] = award["title"][language].get<std::string>();
        return entry;
    }

    /// The position of a language among the six, from "de", "de_de" or "de-AT".
    size_t LanguageOf(std::string_view code) const {
        const std::string language = ToLower(code.substr(0, 2));
        const Json& languages = _source["languages"];
        for (size_t i = 0; i < languages.size(); ++i) {
            if (languages[i].get<std::string>() == language) return i;
        }
        return 0;
    }

    std::optional<uint32_t> LegacyId(const std::string& legacyId) const {
        const auto found = _legacy.find(legacyId);
        if (found != _legacy.end()) return found->second;
        // Cups were named by month and year, "MMYY".
        const std::optional<int32_t> digits = legacyId.size() == 4 ? ParseInt(legacyId) : std::nullopt;
        if (!digits || *digits < 0) return std::nullopt;
        const uint32_t id = (2000 + *digits % 100) * kCupIdScale + *digits / 100;
        return Entry(id, 0) ? std::optional(id) : std::nullopt;
    }

private:
    Json _source;
    std::map<uint32_t, const Json*> _listed;
    std::map<std::string, uint32_t> _legacy;
};

std::shared_ptr<const AwardsCatalog> LoadCatalog() {
    const std::optional<std::string> text = BuiltInAssets::ReadText(kCatalogFile);
    if (!text) throw std::runtime_error(fmt::format("{} is missing", kCatalogFile));
    return std::make_shared<const AwardsCatalog>(engine::ParseJson(*text));
}

template <class T>
T Decode(const Request& request) {
    if (request.body.size() > kMaxBodyBytes) throw BadRequest("the body is too large");
    return DecodeBody<T>(request);
}

/// The player of a request; awards are kept per KUID.
std::string Player(const Request& request) {
    std::string kuid = request.headers.Get("x-quil-kuid");
    if (kuid.empty()) throw BadRequest("x-quil-kuid is missing");
    return kuid;
}

Response AnswerCatalog(const Backend& backend, const AwardsCatalog& catalog, const Request& request) {
    const auto asked = Decode<AwardsCatalogRequestModel>(request);
    const size_t language = catalog.LanguageOf(request.headers.Get("accept-language"));
    AwardsCatalogResponseModel answer;
    for (const std::string& cdn : Backend::Cdns()) answer.cdn.push_back(cdn + "/");
    for (const uint32_t id : asked.content) {
        const bool repeated = std::any_of(answer.content.begin(), answer.content.end(),
                                          [id](const auto& entry) { return entry.meta->award_id == id; });
        if (repeated) continue;
        std::optional<AwardsCatalogResponseAwardModel> entry = catalog.Entry(id, language);
        if (!entry) continue;
        for (const std::string_view kind : {"thumbnail", "full_screen"}) {
            const std::optional<Content> picture = backend.content.Find(entry->res + "/" + std::string(kind));
            entry->crc.push_back(picture ? picture->crc : 0);
        }
        answer.content.push_back(std::move(*entry));
    }
    return Cached(request, Response::Binary(storage::SerializeContainer(answer)), "x-quil-etag");
}

Response AnswerMigration(const AwardsCatalog& catalog, const Request& request) {
    const auto asked = Decode<AwardsMigrationRequestModel>(request);
    AwardsMigrationResponseModel answer;
    for (const std::string& legacyId : asked.legacy_awards_ids) {
        if (const std::optional<uint32_t> id = catalog.LegacyId(legacyId)) {
            answer.awards.push_back({.award_id = *id, .legacy_award_id = legacyId});
        }
    }
    return Response::Binary(storage::SerializeContainer(answer));
}

/// The player's awards newer than "x-quil-from", or 304. The mark is the newest row's `mark`.
Response AnswerUserAwards(Backend& backend, const Request& request) {
    const std::string kuid = Player(request);
    const int64_t from = ParseInt64(request.headers.Get("x-quil-from")).value_or(0);
    UserAwardsResponseModel answer{.timestamp = from};
    for (const SqlRow& row : backend.store.Query("SELECT mark, id, type, obtained_at, params FROM awards"
                                                 " WHERE kuid = ?1 AND mark > ?2 ORDER BY mark",
                                                 {kuid, from})) {
        answer.timestamp = row.Int(0);
        UserAwardsResponseAwardModel& award = answer.awards.emplace_back(
            UserAwardsResponseAwardModel{.id = static_cast<uint32_t>(row.Int(1)),
                                         .type = row.Text(2),
                                         .obtained_at = static_cast<AwardSeconds>(row.Int(3))});
        if (!row.IsNull(4) && !row.Blob(4).empty()) {
            award.additional_params =
                storage::DeserializeContainer<UserClaimedAwardModel>(row.Blob(4)).additional_params;
        }
    }
    if (from > 0 && answer.awards.empty()) return Response::Status(304);
    return Response::Binary(storage::SerializeContainer(answer));
}

/// The mark of a row written now: microseconds of the system's clock, and above every mark kept. Clients keep the
/// newest mark that they were given, so marks never go back, not even in a database that began again after its file
/// was lost or set aside: a row numbered from 1 there would stay hidden behind a mark of the old one.
int64_t NextMark(Store& store) {
    const int64_t now =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::optional<SqlRow> newest = store.QueryOne("SELECT max(mark) FROM awards");
    return std::max(now, newest && !newest->IsNull(0) ? newest->Int(0) + 1 : 0);
}

/// Keeps the claims of awards that the catalog knows and echoes those that it holds. An award keeps its first time;
/// a claim for it with more parameters than it has replaces them (as the game itself takes a better place), and one
/// with as many or fewer changes nothing, so a claim sent again is kept once. A claim with more parameters than an
/// award can carry is not kept; one made after the present is kept as made now.
Response ReceiveClaims(Backend& backend, const AwardsCatalog& catalog, const Request& request) {
    const std::string kuid = Player(request);
    const auto claims = Decode<UserClaimedAwardsModel>(request);
    const auto now = static_cast<AwardSeconds>(std::max<int64_t>(0, DateTime::UtcNow().ToUnixSeconds()));
    UserClaimedAwardsModel accepted;
    backend.store.Transaction([&] {
        for (UserClaimedAwardModel claim : claims.awards) {
            const std::optional<AwardsCatalogResponseAwardModel> entry = catalog.Entry(claim.id, 0);
            if (!entry || claim.additional_params.size() > kMaxClaimParams) continue;
            claim.obtained_at = std::min(claim.obtained_at, now);
            const UserClaimedAwardModel params{.additional_params = claim.additional_params};
            const SqlValue paramsValue =
                claim.additional_params.empty() ? SqlValue(nullptr) : SqlValue(storage::SerializeContainer(params));
            const auto id = static_cast<int64_t>(claim.id);
            const std::optional<SqlRow> held =
                backend.store.QueryOne("SELECT params FROM awards WHERE kuid = ?1 AND id = ?2", {kuid, id});
            if (!held) {
                backend.store.Execute(
                    "INSERT INTO awards (kuid, id, type, obtained_at, params, mark)"
                    " VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                    {kuid, id, entry->meta->type, static_cast<int64_t>(claim.obtained_at), paramsValue,
                     NextMark(backend.store)});
            } else {
                const size_t heldCount =
                    held->IsNull(0) || held->Blob(0).empty()
                        ? 0
                        : storage::DeserializeContainer<UserClaimedAwardModel>(held->Blob(0)).additional_params.size();
                if (claim.additional_params.size() > heldCount) {
                    backend.store.Execute("UPDATE awards SET params = ?3, mark = ?4 WHERE kuid = ?1 AND id = ?2",
                                          {kuid, id, paramsValue, NextMark(backend.store)});
                }
            }
            accepted.awards.push_back(claim);
        }
    });
    return Response::Binary(storage::SerializeContainer(accepted));
}

}  // namespace

void AddAwardsRoutes(Backend& backend) {
    backend.store.Migrate("awards", {"CREATE TABLE awards (kuid TEXT NOT NULL, id INTEGER NOT NULL, type TEXT NOT NULL,"
                                     " obtained_at INTEGER NOT NULL, params BLOB, UNIQUE (kuid, id))",
                                     // Rows kept before the marks keep their numbers, which clients may hold.
                                     "ALTER TABLE awards ADD COLUMN mark INTEGER NOT NULL DEFAULT 0",
                                     "UPDATE awards SET mark = rowid", "CREATE INDEX awards_by_mark ON awards (mark)"});
    const std::shared_ptr<const AwardsCatalog> catalog = LoadCatalog();
    backend.router.Get("/api/v2/awards",
                       [&backend](const Request& request) { return AnswerUserAwards(backend, request); });
    backend.router.Post("/api/v2/awards", [&backend, catalog](const Request& request) {
        return ReceiveClaims(backend, *catalog, request);
    });
    backend.router.Post("/api/v1/awards", [&backend, catalog](const Request& request) {
        return AnswerCatalog(backend, *catalog, request);
    });
    backend.router.Post("/api/v1/migrate",
                        [catalog](const Request& request) { return AnswerMigration(*catalog, request); });
}

}  // namespace veltrix::server
